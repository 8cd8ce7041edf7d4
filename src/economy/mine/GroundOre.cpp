#include "economy/mine/GroundOre.h"

#include "core/common/Extensions.h"
#include "core/save/SaveFile.h"
#include "engine/navigation/Navigation.h"
#include "level/carrying/BackpackItem.h"

namespace economy {
namespace {

constexpr float kThrowTime = 0.45f;
/// How far a spot off the floor may be from the floor's edge; no wall of the mine is thicker.
constexpr float kFloorSearch = 4;
/// Nearer to its point on the floor than this, a piece lies on it.
constexpr float kOnFloor = 0.01f;

}  // namespace

std::vector<GroundOre::Record> GroundOre::Free(ResourceType type, int amount, Vec3 target) {
    std::vector<Record> records;
    for (int n = 0; n < amount; ++n) {
        const Vec2 off = Rng().InsideUnitCircle() * _setup.spread;
        Record record = AddRecord(SaveFile::Instance().mineOre(), {.Type = type});
        record->SetPosition(OnFloor(target + Vec3(off.x, 0, off.y)));
        records.push_back(std::move(record));
    }
    return records;
}

void GroundOre::Throw(const std::vector<Record>& records, Vec3 from) {
    for (const Record& record : records) {
        // Picked up by then, or brought back by a load.
        if (std::ranges::find(SaveFile::Instance().mineOre(), record) == SaveFile::Instance().mineOre().end()) continue;
        Lay(record, from, true);
    }
}

void GroundOre::OnCreated() {
    for (const Record& record : SaveFile::Instance().mineOre()) {
        _loaded.emplace_back(record, Lay(record, record->GetPosition(), false));
    }
}

void GroundOre::OnFirstFrame() {
    // Every wall's way stands open or shut by now, so the floor is known.
    for (const auto& [record, item] : std::exchange(_loaded, {})) {
        const Vec3 floor = OnFloor(record->GetPosition());
        if (!item || !item->CanTakeFromGround() || DistanceXZ(floor, record->GetPosition()) < kOnFloor) continue;
        record->SetPosition(floor);
        item->Object().SetPosition(floor);
    }
}

Vec3 GroundOre::OnFloor(Vec3 spot) const {
    const std::optional<Vec3> floor = Navigation::SamplePosition(spot, kFloorSearch, _setup.clearance);
    return WithY(floor.value_or(spot), _setup.restHeight);
}

level::BackpackItem& GroundOre::Lay(const Record& record, Vec3 from, bool thrown) {
    level::BackpackItem& item = _setup.makeItem(record->Type, from);
    std::erase_if(_lying, [](const Handle<level::BackpackItem>& lying) { return !lying; });
    _lying.emplace_back(item);
    // From the moment it is taken its count belongs to the stack that takes it.
    item.OnPickedUp.Subscribe(this, [record] { std::erase(SaveFile::Instance().mineOre(), record); });
    item.SetSkipAnimatedDrop();
    if (!thrown) {
        item.SetCanTakeFromGround();
        return item;
    }
    const Quat turn = Yaw(Rng().Range(0.f, 360.f));
    item.JumpDropTo(record->GetPosition(), turn, kThrowTime, [&item] { item.SetCanTakeFromGround(); });
    return item;
}

}  // namespace economy
