#pragma once

#include <memory>

#include "core/Game.h"
#include "core/kinds/ResourceType.h"

namespace core {
struct GroundItemSaveData;
}

namespace level {
class BackpackItem;
struct HarvestListSO;
}  // namespace level

namespace economy {

/// The ore that lies about the mine. Each piece keeps a record in the save from the moment it is broken out until it is
/// picked up, so that a restart puts it back where it lay; pieces freed but still in the air come down where they were
/// bound. A piece only ever lies where the hero can stand, so that none is lost in the rock beside a wall: a spot
/// thrown beyond the floor is moved onto its nearest point, and so is one that an older save left there.
class GroundOre final : public Component {
public:
    struct Setup {
        /// Makes a loose item of a kind that can be picked up from the ground once told so.
        std::function<level::BackpackItem&(ResourceType, Vec3)> makeItem;
        std::shared_ptr<level::HarvestListSO> harvest;  ///< Where the items that it makes are listed.
        float spread = 1.1f;      ///< How far round the point that they are thrown to the pieces land.
        float restHeight = 0.2f;  ///< Of an item's middle, lying on the ground.
        float clearance = 0;      ///< The hero's, whose walkable ground the pieces keep to.
    };

    using Record = std::shared_ptr<core::GroundItemSaveData>;

    explicit GroundOre(Setup setup) : _setup(std::move(setup)) {}

    /// Records `amount` pieces of ore bound for the ground round `target`; `Throw` then brings them out.
    std::vector<Record> Free(ResourceType type, int amount, Vec3 target);
    /// The pieces fly out from `from` to where their records say.
    void Throw(const std::vector<Record>& records, Vec3 from);

    int CountLying() const { return Count(_lying); }
    const std::shared_ptr<level::HarvestListSO>& Harvest() const { return _setup.harvest; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    level::BackpackItem& Lay(const Record& record, Vec3 from, bool thrown);
    /// The nearest point to `spot` where the hero can stand, at the height at which a piece lies.
    Vec3 OnFloor(Vec3 spot) const;

    Setup _setup;
    std::vector<Handle<level::BackpackItem>> _lying;
    /// Laid from the save, until the first frame has seen that each lies on the floor.
    std::vector<std::pair<Record, Handle<level::BackpackItem>>> _loaded;
};

}  // namespace economy
