#include "economy/mine/GroundOre.h"

#include "core/common/Extensions.h"
#include "core/save/SaveFile.h"
#include "level/carrying/BackpackItem.h"

namespace economy {
namespace {

constexpr float kThrowTime = 0.45f;

}  // namespace

std::vector<GroundOre::Record> GroundOre::Free(ResourceType type, int amount, Vec3 target) {
    std::vector<Record> records;
    for (int n = 0; n < amount; ++n) {
        const Vec2 off = Rng().InsideUnitCircle() * _setup.spread;
        Record record = AddRecord(SaveFile::Instance().mineOre(), {.Type = type});
        record->SetPosition(WithY(target + Vec3(off.x, 0, off.y), _setup.restHeight));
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
    for (const Record& record : SaveFile::Instance().mineOre()) Lay(record, record->GetPosition(), false);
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
