/*
 * Hatches an egg with a saved timer followed by an animation. MoveToWarehouse takes the egg and
 * draws a hatching time, OnLateFrame counts it down the record, and OnFinish starts the animation
 * whose OnCrack event spawns the chick and clears the pile. Between those last two _spawning is
 * set, and the egg is still on the pile.
 */
#include "animals/birds/BirdIncubator.h"

#include "animals/birds/BirdsManager.h"
#include "core/events/Channels.h"
#include "core/fillbars/FillBar.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/UpgradePlate.h"
#include "level/progress/SimpleProgressCaller.h"

namespace animals {
namespace {

constexpr float kWarningTime = 2;

}  // namespace

void BirdIncubator::Init(BirdsManager& manager) {
    _birdsManager = manager;
    _data = SavedTimer(SaveFile::Instance().birdIncubators(), _setup.upgradePlate->Progress());
}

bool BirdIncubator::IsBusy() const {
    return _spawning || (_data && _data->Duration > 0) || CanTake();
}

bool BirdIncubator::MoveToWarehouse(level::IConsumer& consumer) {
    level::BackpackController& stack = consumer.Backpack();
    level::BackpackItem* egg = stack.FindTopmost(Type());
    if (!egg || !_birdsManager) return false;
    // Only the player is turned away at the cap; an egg brought by another carrier goes in.
    if (stack.IsPlayer() && _birdsManager->HasMaxBirdsReached()) {
        WarnOfLimit();
        return false;
    }

    // The egg is listed at once, while it is still flying; OnItemDropped merely brings up the
    // model when it arrives.
    _itemList.emplace_back(egg);
    // The last hatching may still have its delayed pop-down pending, which would hide the model of
    // this new egg.
    _hideTween.Kill();
    StartHatching();
    egg->Remove(stack, {.position = GetNextPosition(),
                        .rotation = GetDropRotation(),
                        .disableAtFinish = true,
                        .onFinish = [this] { OnItemDropped(); }});
    CountArrival();
    Shared<IncubatorFedEvent>().Invoke(ResourcePair{Type(), _birdsManager->Type()}, 1);
    stack.RemoveSpaces();
    OnItemAdded.Invoke();
    return true;
}

void BirdIncubator::OnAttached() {
    _setup.upgradePlate->OnUpgraded.Subscribe(this, [this] { ReportBirdBuilding(_setup.upgradePlate->Progress()); });
}

void BirdIncubator::OnCreated() {
    PopDownAtOnce(*_setup.limitWarning);
    _setup.animator->On("OnCrack").Subscribe(this, &BirdIncubator::OnCrack);
}

// An egg that is already on the pile at the start gets its model instead of the item and a newly
// drawn duration. The time it has already spent stays in the record.
void BirdIncubator::OnFirstFrame() {
    Warehouse::OnFirstFrame();
    EggModel().SetActive(CanTake());
    if (!CanTake()) return;
    TopItem().Object().SetActive(false);
    StartHatching();
}

void BirdIncubator::OnLateFrame() {
    // Without the _spawning check the timer would stay past its end and call OnFinish again every
    // frame until the shell cracks.
    if (!_data || !CanTake() || _spawning) return;
    _data->Duration += Time::Delta();
    _setup.progressBar->SetCurrent(_data->Duration);
    if (_data->Duration >= _cachedDuration) OnFinish();
}

void BirdIncubator::WarnOfLimit() {
    // The sequence lasts through the warning and its pop-down, so repeated attempts meanwhile do
    // not restart it.
    if (_limitTween.IsActive()) return;
    DoPopUp(*_setup.limitWarning);
    _limitTween = Sequence(*this)
                      .AppendInterval(kWarningTime)
                      .AppendCallback([this] { DoPopDown(*_setup.limitWarning); })
                      .AppendInterval(kPopDuration);
}

void BirdIncubator::StartHatching() {
    // Drawn once per egg and kept, because GetDuration() gives another value on each call and the
    // bar needs a fixed end.
    _cachedDuration = GetDuration();
    _setup.progressBar->Init(_cachedDuration, true);
}

void BirdIncubator::OnItemDropped() {
    _setup.animator->SetTrigger("Reset");
    EggModel().SetActive(true);
    DoPopUp(EggModel());
    level::Call(_setup.onTakeProgress);
}

void BirdIncubator::OnFinish() {
    _spawning = true;
    _setup.progressBar->Hide();
    _setup.animator->SetTrigger("Finish");
}

// The chick appears where the model stands. The timer goes back to zero here, so the next egg
// starts from the beginning, and only now does the item leave the pile and get destroyed.
void BirdIncubator::OnCrack() {
    Sounds::Play(HatchingOf(_birdsManager->Type()));
    _birdsManager->SpawnChild(EggModel().Position());
    _spawning = false;
    _data->Duration = 0;
    RemoveFromWarehouse().Object().Destroy();
    // Leaves the cracked egg in view for a moment. The handle is kept so that a new egg can cancel
    // this.
    _hideTween = Tween::DelayedCall(*this, _setup.hideEggIn.GetRandom(), [this] { DoPopDown(EggModel()); });
    _hideTween.SetUnscaled();
}

GameObject& BirdIncubator::EggModel() const {
    return _setup.animator->Object();
}

}  // namespace animals
