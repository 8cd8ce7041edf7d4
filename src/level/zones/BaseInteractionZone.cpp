/*
 * Keeps a list of the carriers inside a trigger and lets them move items one by one. Entering adds
 * an entry and leaving only marks it; the next frame drops marked entries before it serves the
 * rest. Derived zones supply `Move`, which asks `CanMoveByTimer` for the moment and reports a
 * moved item through `CountMove`, so the entry's own timer and count set its pace.
 */
#include "level/zones/BaseInteractionZone.h"

#include "core/sound/Sounds.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"

namespace level {
namespace {

// The first item has no threshold from the curve, so this alone holds it back.
constexpr float kShortestPause = 0.05f;

}  // namespace

void BaseInteractionZone::ManualConsumerExit(Collider& collider) {
    // Marks and does not erase, so a call from inside a `Move` leaves the indices in `OnFrame`
    // valid.
    for (ConsumerData& data : _consumers) {
        if (data.collider == &collider) data.inZone = false;
    }
}

void BaseInteractionZone::OnFrame() {
    if (_consumers.empty()) return;
    // A carrier that is destroyed or hidden inside never walks out.
    std::erase_if(_consumers, [](const ConsumerData& data) {
        return !data.inZone || !data.consumer || !data.collider || !data.collider->IsActiveAndEnabled();
    });

    // A move may switch the zone off, which empties the list: hence the indices and the copies.
    const auto serve = [this](int index) {
        ConsumerData data = _consumers[index];
        Move(data);
        if (index >= Count(_consumers)) return;
        _consumers[index].timer = data.timer;
        _consumers[index].moved = data.moved;
    };
    const int player = PlayerIndex();
    if (player >= 0 && !(_setup.playerTakeOnMouseUp && Input::IsTouched())) serve(player);
    for (int i = 0; i < Count(_consumers); ++i) {
        if (_consumers[i].inZone && !IsPlayer(*_consumers[i].consumer)) serve(i);
    }
}

void BaseInteractionZone::OnTriggerEnter(Collider& other) {
    IConsumer* consumer = other.Object().Find<IConsumer>();
    if (!consumer || _exceptions.Contains(consumer)) return;
    // A collider that enters again gets a fresh entry with timer and count at zero; the old one is
    // marked, so the carrier is not served twice.
    ManualConsumerExit(other);
    _consumers.push_back({.collider = other, .consumer = consumer});
}

bool BaseInteractionZone::CanMoveByTimer(ConsumerData& data) const {
    // The multiplier scales the time, not the threshold: at 2, a wait of 0.16 is over after 0.08
    // seconds.
    data.timer += Time::Delta() * data.consumer->Backpack().DropTakeSpeedMultiplier;
    // With the default curve the second item waits 0.16 seconds, and the seventh, after six moves,
    // `Evaluate(5)` = 0.11.
    const float threshold = data.moved > 0 ? _setup.moveCurve.Evaluate(float(data.moved - 1)) : 0;
    if (data.timer <= kShortestPause || data.timer < threshold) return false;
    // Any surplus is dropped, so a long frame still yields one item.
    data.timer = 0;
    return true;
}

bool BaseInteractionZone::IsPlayer(const IConsumer& consumer) {
    return consumer.Backpack().IsPlayer();
}

void BaseInteractionZone::CountMove(ConsumerData& data, SoundType sound) {
    ++data.moved;
    if (IsPlayer(*data.consumer)) Sounds::Play(sound, Sounds::RunPitch(data.moved));
}

bool BaseInteractionZone::UseUpTopmost(ConsumerData& data, ResourceType type, const GameObject& place) {
    BackpackController& stack = data.consumer->Backpack();
    BackpackItem* item = stack.FindTopmost(type);
    if (!item) return false;
    item->Remove(stack, {.position = place.Position(), .rotation = place.Rotation(), .destroyAtFinish = true});
    CountMove(data, SoundType::Drop);
    stack.RemoveSpaces();
    return true;
}

int BaseInteractionZone::PlayerIndex() const {
    for (int i = 0; i < Count(_consumers); ++i) {
        if (_consumers[i].inZone && _consumers[i].consumer && IsPlayer(*_consumers[i].consumer)) return i;
    }
    return -1;
}

}  // namespace level
