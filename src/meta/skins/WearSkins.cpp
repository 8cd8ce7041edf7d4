/*
 * Sorts a mixed list of skins by their real type and hands each name to the changer of its target.
 */
#include "meta/skins/WearSkins.h"

#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"
#include "meta/skins/PlayerSkinChanger.h"
#include "meta/skins/SkinChanger.h"

namespace meta {
namespace {

template <class Changer>
void Wear(const BaseSkinData& skin) {
    // With no such changer registered the skin is passed over, and the saved name stays as it was.
    if (const Handle<Changer> changer = Shared<BaseRefSO<Changer>>().Instance()) changer->Change(skin.Name);
}

}  // namespace

void WearSkins(const std::vector<const BaseSkinData*>& skins) {
    for (const BaseSkinData* skin : skins) {
        // The kinds are separate final types, so at most one branch matches. A pack matches none,
        // and neither does a null entry, so the result of `DioramaSkinData::Skins()` can be passed
        // whole.
        if (dynamic_cast<const PlayerSkinData*>(skin)) {
            if (const Handle<level::Player> hero = Shared<level::PlayerRefSO>().Instance()) {
                if (auto* changer = hero->Object().Find<PlayerSkinChanger>()) changer->TryWear(skin->Name);
            }
        } else if (dynamic_cast<const HorseSkinData*>(skin)) {
            Wear<HorseSkinChanger>(*skin);
        } else if (dynamic_cast<const TrolleySkinData*>(skin)) {
            Wear<TrolleySkinChanger>(*skin);
        } else if (dynamic_cast<const WorkersSkinData*>(skin)) {
            Wear<WorkerSkinChanger>(*skin);
        } else if (dynamic_cast<const PlayerHouseSkinData*>(skin)) {
            Wear<PlayerHouseSkinChanger>(*skin);
        }
    }
}

}  // namespace meta
