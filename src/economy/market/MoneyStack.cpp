/*
 * Keeps the market's takings in the save and shows them as banknotes that the player picks up by
 * standing in the trigger. Money is reserved, then released, and only the released part is
 * credited. The sum changes at once, while separate routines drop the banknotes or hand them over
 * at the pace that CanMove sets.
 */
#include "economy/market/MoneyStack.h"

#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "level/money/MoneyItem.h"
#include "level/player/PlayerRefSO.h"
#include "level/progress/SimpleProgressCaller.h"

namespace economy {
namespace {

constexpr float kShortestPause = 0.05f;
constexpr float kDropJumpTime = 0.25f;
constexpr float kRestoreJumpTime = 0.01f;
constexpr float kPitchMod = 30;

}  // namespace

int MoneyStack::SavedStack() const {
    return SaveFile::Instance().moneyStack();
}

void MoneyStack::SetSavedStack(int amount) {
    SaveFile::Instance().moneyStack() = amount;
}

void MoneyStack::Add(int amount, int visualAmount, Handle<GameObject> from) {
    Reserve(amount);
    Release(amount, visualAmount, std::move(from));
}

void MoneyStack::Reserve(int amount) {
    SetSavedStack(SavedStack() + amount);
    // This count is not saved, so after a reload the whole saved sum can be collected.
    _reserved += amount;
}

void MoneyStack::Release(int amount, int visualAmount, Handle<GameObject> from) {
    _reserved -= amount;
    StartRoutine(DropBanknotes(visualAmount, std::move(from)));
}

void MoneyStack::GiveToPlayer() {
    // With 100 saved and 30 reserved, the player gets 70 and 30 stay in the save.
    if (const int amount = SavedStack() - _reserved; amount > 0) {
        SetSavedStack(_reserved);
        Shared<MoneySO>().Add(amount);
        Sounds::Play(SoundType::Money);
        level::Call(_setup.onTakeProgress);  // Last, since a finished quest may save.
    }
    // Only one hand-over runs at a time, though this is called on every frame while the player
    // stands here.
    if (!_routine.IsRunning() && CanTake()) _routine = StartRoutine(HandOverBanknotes());
}

void MoneyStack::OnFrame() {
    if (_playerIn) GiveToPlayer();
}

void MoneyStack::OnTriggerEnter(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) _playerIn = true;
}

void MoneyStack::OnTriggerExit(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) _playerIn = false;
}

void MoneyStack::LoadItems() {
    // One banknote stands for one unit of money until the pile is full: 40 saved with room for 25
    // shows 25.
    const int banknotes = std::min(SavedStack(), GetCapacity());
    for (int i = 0; i < banknotes; ++i) AddItemManual({.item = NewItem(PositionOf(i)), .jumpTime = kRestoreJumpTime});
}

bool MoneyStack::CanMove(float& timer, int moved) const {
    timer += Time::Delta() * _setup.takeDuration;
    // The first banknote waits only for the shortest pause; the second reads the curve at 0, which
    // is 0.1 by default. A takeDuration of 2 halves these waits.
    const float required = moved == 0 ? 0 : _setup.moveCurve.Evaluate(float(moved - 1));
    if (timer <= kShortestPause || timer < required) return false;
    timer = 0;
    return true;
}

Routine MoneyStack::DropBanknotes(int count, Handle<GameObject> from) {
    float timer = 0;
    for (int moved = 0; moved < count; ++moved) {
        co_await Until([&] { return CanMove(timer, moved); });
        // The giver may be gone after the wait, and then the banknote starts from the pile itself.
        const Vec3 origin = from ? from->Position() : Position();
        AddItemManual({.item = NewItem(origin), .jumpTime = kDropJumpTime, .destroyIfMax = true});
    }
}

Routine MoneyStack::HandOverBanknotes() {
    float timer = 0;
    for (int moved = 0; CanTake();) {
        co_await Until([&] { return CanMove(timer, moved); });
        if (!CanTake()) break;  // The last one may have been on its way to vanishing.

        RemoveFromWarehouse().Object().Get<level::MoneyItem>().FlyToPlayer(Sounds::RunPitch(++moved, kPitchMod));
        co_await NextFrame();
    }
}

}  // namespace economy
