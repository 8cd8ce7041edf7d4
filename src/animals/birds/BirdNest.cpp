/*
 * Takes a bird from a carrier's stack through sitting and laying to its release. BirdNestDrop
 * starts the flight, Load seats the bird, the timer runs in OnLateFrame, and the animation's
 * OnEggRolled event leads to SpawnEgg and, shortly after, ReleaseBird. Incoming, then
 * _currentBird, then the egg on the pile keep CanDropBird false, so a nest serves one bird at a
 * time.
 */
#include "animals/birds/BirdNest.h"

#include "animals/birds/BaseBird.h"
#include "animals/birds/BirdsManager.h"
#include "core/fillbars/FillBar.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/UpgradePlate.h"
#include "level/progress/SimpleProgressCaller.h"

namespace animals {

void BirdNest::Init(BirdsManager& manager) {
    _manager = manager;
    _data = SavedTimer(SaveFile::Instance().birdNests(), _setup.upgradePlate->Progress());
    _setup.nestModel->SetActive(false);
    _setup.nestAnimator->On("OnEggRolled").Subscribe(this, &BirdNest::SpawnEgg);
}

bool BirdNest::Unlocked() const {
    return _setup.upgradePlate->HasUnlocked();
}

void BirdNest::Load(BaseBird& bird) {
    // Cleared in the same call that sets _currentBird, so the nest never looks free in between.
    Incoming = false;
    _currentBird = bird;
    bird.SetNesting(true);
    bird.HideModel(true);
    bird.Object().SetPosition(SeatPoint().Position());
    _setup.nestModel->SetActive(true);
    // Only the length is drawn anew; the elapsed time in the record is left alone, so a sitting
    // that was saved partway goes on from there.
    _cachedNestDuration = GetDuration();
    _setup.progressBar->Init(_cachedNestDuration, true);
}

void BirdNest::OnAttached() {
    _setup.upgradePlate->OnUpgraded.Subscribe(this, &BirdNest::OnUpgraded);
}

void BirdNest::OnLateFrame() {
    // _spawning holds from the end of the sitting until the bird is off. SpawnEgg has zeroed the
    // timer by then, and it must not run again for a bird that is about to leave.
    if (!_currentBird || _spawning) return;
    _data->Duration += Time::Delta();
    _setup.progressBar->SetCurrent(_data->Duration);
    if (_data->Duration >= _cachedNestDuration) OnNestingFinish();
}

void BirdNest::OnUpgraded() {
    ReportBirdBuilding(_setup.upgradePlate->Progress());
    if (_manager) _manager->UpdatePopulation();  // The yard comes with the first nest.
}

void BirdNest::OnNestingFinish() {
    _spawning = true;
    _setup.eggModel->SetActive(true);
    _setup.nestAnimator->SetTrigger("Finish");
    _setup.progressBar->Hide();
}

void BirdNest::SpawnEgg() {
    _setup.eggModel->SetActive(false);
    _data->Duration = 0;
    _currentBird->MarkEggLaid();
    AddItemManual({.from = _setup.eggModel});
    Tween::DelayedCall(*this, _setup.birdDropIn.GetRandom(), [this] { ReleaseBird(); }).SetUnscaled();
}

// The bird jumps to a random point of the drop areas. _spawning and _currentBird are cleared
// together, so no frame counts time for a bird that has gone.
void BirdNest::ReleaseBird() {
    _spawning = false;
    _currentBird->SetNesting(false, RandomPointIn(_setup.birdDropAreas));
    _currentBird->HideModel(false);
    _currentBird = nullptr;
    _setup.nestModel->SetActive(false);
}

void BirdNestDrop::Move(ConsumerData& data) {
    BirdNest& nest = *_setup.birdNest;
    level::BackpackController& stack = data.consumer->Backpack();
    if (!nest.CanDropBird() || !stack.CanTake() || !CanMoveByTimer(data)) return;
    // The cast gives null both when the stack holds no such item and when the item is not a bird.
    auto* bird = dynamic_cast<BaseBird*>(stack.FindTopmost(_setup.resourceType));
    if (!bird) return;

    // Done before the flight, so that the bird cannot be caught and its agent does not interfere
    // on the way.
    bird->SetNesting(true);
    // The callback keeps plain references to the nest and the bird, so both have to outlive the
    // flight.
    bird->Remove(stack, {.position = nest.SeatPoint().Position(),
                         .rotation = nest.SeatPoint().Rotation(),
                         .onFinish = [&nest, bird] { nest.Load(*bird); }});
    // Closes the nest to other carriers during the flight; Load lifts it on arrival.
    nest.Incoming = true;
    CountMove(data, SoundType::Drop);
    stack.RemoveSpaces();
    level::Call(_setup.onTakeProgress);
}

}  // namespace animals
