/*
 * Runs a pit through Active, Digging, DugUp and Hidden, then back to Active. OnFrame looks at one
 * state per frame: it starts a dig for a digger in the trigger, cancels one that can't go on, or
 * checks whether a wait is over. A finished dig arrives instead through the digger's
 * DiggingCompleted event. ChangeState writes each new state to the save, and LoadOrCreateData
 * reads it back before the model and the glint are set up.
 */
#include "economy/pits/Pit.h"

#include "core/analytics/Analytics.h"
#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/inventory/InventoryHelper.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/tuning/DiggingSettings.h"
#include "economy/pits/Digger.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "level/progress/SimpleProgressCaller.h"
#include "platform/RoundTripTime.h"
#include "platform/WallClock.h"
#include "progression/quests/QuestTargets.h"

namespace economy {
namespace {

using platform::DateTime;
using platform::WallClock;

// A number read from the save is checked against this list, so a new state must be added here or
// it will load as Active.
constexpr PitState kKnownStates[] = {PitState::Active, PitState::Digging, PitState::DugUp, PitState::Hidden};

}  // namespace

// The three parts are built from _setup, so it must stay declared before them. The spawner keeps
// references to the settings and to this pit.
Pit::Pit(Setup setup)
    : _setup(std::move(setup)),
      _pitAnimator(_setup.animator),
      _pitRenderer(_setup.renderer, _setup.pitStartMaterial, _setup.pitEndMaterial),
      _rewardSpawner(*_setup.settings, _setup.goldenNuggetTemplate, *this) {}

Bounds Pit::Bounds() const {
    return _setup.renderer->WorldBounds();
}

void Pit::AlignDiggerToDigPosition(IDigger& digger) const {
    GameObject& body = digger.Transform();
    // The middle is taken at the digger's own height, which keeps the step level. With the pit at
    // (0, 0, 0), the digger at (3, 1, 0) and a distance of 1.5, he goes to (1.5, 1, 0) and faces
    // (-1, 0, 0).
    const Vec3 center = WithY(Position(), body.Position().y);
    const Vec3 direction = Normalized(body.Position() - center);
    body.MoveTo(center + direction * _setup.settings->DistanceFromCenter, _setup.settings->MoveDuration);
    body.RotateTo(LookRotation(-direction), _setup.settings->MoveDuration);
}

void Pit::ImitateDigging() {
    SetShining(false);
    ChangeState(PitState::DugUp);
    _pitAnimator.CompleteDigging();
}

void Pit::OnCreated() {
    if (!_setup.digQuest.empty()) {
        Shared<progression::QuestTargets>().SetTargetTransformByCondition(Object(), _setup.digQuest);
    }
    // The state must be known before Init, which picks the look from it, and that may happen much
    // later, when the shovel is picked up.
    LoadOrCreateData();
    _pitAnimator.MaterialMustBeChanged().Subscribe(this, &Pit::SetDugUpMaterial);
    if (InventoryHelper::HasItem(InventoryItemsFlags::Shovel)) return Init();

    Object().SetActive(false);
    InventoryHelper::ItemPicked().Subscribe(this, &Pit::OnItemPicked);
}

// _isShining keeps what was last asked for, so the effect starts again when the object is enabled.
void Pit::OnEnabled() {
    if (_isShining) _setup.shining->Play();
}

void Pit::OnFrame() {
    if (_state == PitState::Active) {
        StartFirstDigger();
    } else if (_state == PitState::Digging) {
        // The handle is empty if the digger is gone; a digger who walks off or picks something up
        // fails CanDig. Both put the pit back to Active.
        if (!_activeDigger || !_activeDigger->CanDig()) CancelDigging();
    } else if (_state == PitState::DugUp) {
        HideWhenDue();
    } else if (SecondsInState() >= _setup.settings->FromHiddenToActiveTime) {
        Activate();
    }
}

void Pit::OnTriggerEnter(Collider& other) {
    if (auto* digger = other.Object().Find<IDigger>()) _diggersInRange.Add(digger);
}

void Pit::OnTriggerExit(Collider& other) {
    if (auto* digger = other.Object().Find<IDigger>()) _diggersInRange.Remove(digger);
}

void Pit::LoadOrCreateData() {
    const PitSaveData& saved = *RecordAt(SaveFile::Instance().pitsData().PitsData, _setup.id);
    const std::optional<DateTime> since =
        platform::ParseRoundTrip(saved.StateActivationTime, Shared<WallClock>().UtcOffset());
    // A new record and a damaged one both start afresh.
    if (!since || !Contains(kKnownStates, saved.State)) return ChangeState(PitState::Active);

    // A dig can't be resumed after loading, since its digger isn't saved, so the pit is offered
    // again.
    _state = saved.State == PitState::Digging ? PitState::Active : saved.State;
    _stateActivationTime = *since;
    SetDugUpMaterial();
}

void Pit::ChangeState(PitState newState, double overTime) {
    const WallClock& clock = Shared<WallClock>();
    const DateTime now = clock.UtcNow();
    _state = newState;
    _stateActivationTime = now - std::chrono::round<DateTime::Duration>(std::chrono::duration<double>(overTime));
    *RecordAt(SaveFile::Instance().pitsData().PitsData, _setup.id) = {newState,
                                                                      platform::RoundTripText(now, clock.UtcOffset())};
}

double Pit::SecondsInState() const {
    return Shared<WallClock>().UtcNow().SecondsSince(_stateActivationTime);
}

void Pit::OnItemPicked(InventoryItemsFlags item) {
    if (item != InventoryItemsFlags::Shovel) return;
    InventoryHelper::ItemPicked().Unsubscribe(this, &Pit::OnItemPicked);
    Init();
    if (IsActive()) DoPopUp(Object());
}

void Pit::Init() {
    Object().SetActive(true);
    if (_state == PitState::DugUp) {
        _pitAnimator.CompleteDigging();
    } else if (_state == PitState::Hidden) {
        DoPopDown(Object());
    } else {
        SetShining(true);
    }
}

void Pit::Activate() {
    ChangeState(PitState::Active);
    DoPulse(Object());
    SetShining(true);
    _pitAnimator.CancelDigging();
    _pitRenderer.UseActiveMaterial();
}

void Pit::HideWhenDue() {
    // Negative while the wait still runs: with a wait of 60 seconds, 45 gone give -15 and nothing
    // happens, while 75 give 15 and the pit hides.
    const double overTime = SecondsInState() - _setup.settings->FromDugUpToHiddenTime;
    if (overTime < 0) return;
    ChangeState(PitState::Hidden, overTime);
    DoPopDown(Object());
}

void Pit::SetShining(bool shining) {
    _isShining = shining;
    _setup.shining->SetPlaying(shining);
}

// The state is checked because the animation's event may come after a cancel; the ground then
// keeps its untouched look. Loading uses the same check to darken only a dug-up pit.
void Pit::SetDugUpMaterial() {
    if (_state == PitState::DugUp || _state == PitState::Digging) _pitRenderer.UseDugUpMaterial();
}

void Pit::StartFirstDigger() {
    // Diggers are tried in the set's order and the first one able to dig gets the pit. One who
    // can't yet stays in the set and is asked again next frame.
    for (const Handle<IDigger>& digger : _diggersInRange) {
        if (digger && digger->CanDig()) return StartDigging(*digger);
    }
}

void Pit::StartDigging(IDigger& digger) {
    ChangeState(PitState::Digging);
    _pitAnimator.StartDigging();
    InventoryHelper::OnItemUsed(InventoryItemsFlags::Shovel);
    _activeDigger = digger;
    digger.StartDig();
    AlignDiggerToDigPosition(digger);
    digger.DiggingCompleted().Subscribe(this, &Pit::OnDiggingCompleted);
}

// The glint needs no restart here: only ImitateDigging puts it out, and a cancelled dig hasn't got
// that far.
void Pit::CancelDigging() {
    ChangeState(PitState::Active);
    _pitAnimator.CancelDigging();
    ReleaseDigger();
    _pitRenderer.UseActiveMaterial();
}

void Pit::ReleaseDigger() {
    const Handle<IDigger> digger = std::exchange(_activeDigger, {});
    if (!digger) return;
    // The event comes at the end of every run of the animation, so a subscription left behind
    // would make the digger's next dig complete this pit too.
    digger->DiggingCompleted().Unsubscribe(this, &Pit::OnDiggingCompleted);
    digger->StopDig();
}

void Pit::OnDiggingCompleted() {
    Analytics::Design("Pit_dug_up", "index", std::to_string(Object().SiblingIndex()));
    ++SaveFile::Instance().pitsData().DugUpCount;
    // The state leaves Digging before the digger is let go.
    ImitateDigging();
    ReleaseDigger();
    _rewardSpawner.SpawnReward();
    level::Call(_setup.simpleProgressCaller);
    Shared<PitDugEvent>().Invoke(1);
}

}  // namespace economy
