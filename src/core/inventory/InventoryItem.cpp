/*
 * Runs a pickup from touch to ownership: the trigger or an outside call starts a routine that
 * moves the item along its curve, and only on arrival is the tool saved and the object destroyed.
 */
#include "core/inventory/InventoryItem.h"

#include "engine/physics/Collider.h"
#include "level/player/PlayerRefSO.h"

namespace core {
namespace {

constexpr float kSwellScale = 2;
constexpr float kSwellDuration = 0.5f;
constexpr Vec3 kPlayersChest{0, 1, 0};

}  // namespace

void InventoryItem::PickUp() {
    if (!_canBePicked) return;

    // Cleared before the flight starts, so touching the player again on the way cannot start a
    // second one.
    _canBePicked = false;
    StartRoutine(FlyTo(Shared<level::PlayerRefSO>().Object()));
}

void InventoryItem::OnCreated() {
    if (InventoryHelper::HasItem(_setup.item)) Object().SetActive(false);
}

void InventoryItem::OnTriggerEnter(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) PickUp();
}

Routine InventoryItem::FlyTo(Handle<GameObject> player) {
    const Vec3 origin = Position();
    Object().SetLocalScale(kOne);
    Object().ScaleTo(kSwellScale, kSwellDuration).SetLoops(2, Loop::BackAndForth);

    for (float time = 0, flown = 0; flown < 1;) {
        time += Time::Delta();
        flown = _setup.pickUpCurve.Evaluate(time);
        // The player's position is read afresh each frame, so the item still arrives when the
        // player moves; the origin stays fixed.
        Object().SetPosition(Lerp(origin, player->Position() + kPlayersChest, flown));
        co_await NextFrame();
    }
    InventoryHelper::PickUpItem(_setup.item);
    Object().Destroy();
}

}  // namespace core
