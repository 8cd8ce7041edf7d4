#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ads/rewards/IReward.h"
#include "core/Game.h"

namespace meta {

/// One look of one target: the hero, his horse, the trolley, the hired hands or his house. A skin is known everywhere
/// by its `Name`, which is also the English wording that the player reads.
struct BaseSkinData {
    virtual ~BaseSkinData() = default;

    std::string Name;
    /// The progress key that prices and unlocks it in the skins shop; empty for a skin that is not sold there.
    std::string Progress;
    bool UseInShop = false;
    /// How it is drawn: the name of one of the looks of its target's models.
    std::string Look;
};

struct PlayerSkinData final : BaseSkinData {
    bool IsGirl = false;
    /// The hero's animator trigger fired as he puts it on; empty for "SkinChanged".
    std::string SkinChangedAnimation;
};

struct HorseSkinData final : BaseSkinData {};
struct TrolleySkinData final : BaseSkinData {};
struct PlayerHouseSkinData final : BaseSkinData {};
struct WorkersSkinData final : BaseSkinData {};

/// Five skins that come together, one for each target, such as the reward of a finished diorama. Granting it owns the
/// pack's own name and all five.
struct DioramaSkinData final : BaseSkinData, ads::ISkinReward {
    const PlayerSkinData* PlayerSkin = nullptr;
    const HorseSkinData* HorseSkin = nullptr;
    const TrolleySkinData* TrolleySkin = nullptr;
    const WorkersSkinData* WorkersSkin = nullptr;
    const PlayerHouseSkinData* PlayerHouseSkin = nullptr;

    /// The pack first, then the hero's, the horse's, the trolley's, the workers' and the house's.
    std::vector<const BaseSkinData*> Skins() const override;
};

/// One catalogue of skins, in the order that it lists them.
class SkinsHolder {
public:
    const std::vector<std::unique_ptr<BaseSkinData>>& Skins() const { return _skins; }
    /// The first of that exact name, or none.
    const BaseSkinData* GetSkinByName(std::string_view skinName) const;
    /// The same as a `T`. Throws `std::bad_cast` for one of another kind.
    template <class T>
    const T* GetSkinByName(std::string_view skinName) const {
        const BaseSkinData* found = GetSkinByName(skinName);
        return found ? &dynamic_cast<const T&>(*found) : nullptr;
    }

    void Add(std::unique_ptr<BaseSkinData> skin) { _skins.push_back(std::move(skin)); }

private:
    std::vector<std::unique_ptr<BaseSkinData>> _skins;
};

/// Every catalogue of the game, from `content/skins.yaml`; reached as `Shared<SkinCatalogues>()`. The first skin of
/// each target's list is its default.
struct SkinCatalogues {
    SkinCatalogues();

    SkinsHolder Hero;
    SkinsHolder Horse;
    SkinsHolder Trolley;
    SkinsHolder Workers;
    SkinsHolder House;
    SkinsHolder Packs;
    /// The packs that every player has from the start.
    std::vector<const DioramaSkinData*> OpenedByDefault;

    template <class T>
    static const T& DefaultOf(const SkinsHolder& holder) {
        return dynamic_cast<const T&>(*holder.Skins().front());
    }
};

/// Whether the player owns a skin or a pack of that name.
bool IsSkinOwned(std::string_view skinName);
/// Makes it his, once: the list keeps the order in which they were gained.
void OwnSkin(const std::string& skinName);

}  // namespace meta
