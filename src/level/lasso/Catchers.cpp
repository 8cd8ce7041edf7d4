/*
 * Drives an automatic lasso from the first sight of a target to his release, and adds what the
 * player's own lasso needs. In OnFrame, UpdateStatus brings the loop out or puts it away,
 * ChooseTarget picks someone into _preTarget, and Aim works on him until Catch moves him to
 * _target. The animator's "Thrown" event then leads to OnThrown, and the target's callback to
 * OnCaught, which files him in _caughtList. StopCatching is the common way out of every stage.
 * LassoCatcher extends these steps with a ground canvas and a hold on the joystick.
 */
#include "core/common/Extensions.h"
#include "core/pops/Pops.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Joystick.h"
#include "level/lasso/LassoCatcher.h"
#include "level/lasso/LassoCircle.h"
#include "level/lasso/LassoTarget.h"
#include "level/player/Player.h"
#include "level/player/PlayerMovement.h"
#include "level/riding/HorseMount.h"
#include "level/ropes/SimpleRope.h"

namespace level {
namespace {

constexpr float kRunningPush = 0.3f;
constexpr float kCanvasHeight = 0.2f;

Vec3 PositionOf(const ICatchable& catchable) {
    return catchable.LassoTarget().Position();
}

/// Whether it was somebody, who has since been destroyed.
bool IsGone(const Handle<ICatchable>& catchable) {
    return catchable.Life().HasEnded();
}

Player& Hero() {
    return *Shared<PlayerRefSO>().Instance();
}

}  // namespace

void BaseCatcher::UnCatch(ICatchable& target) {
    // He is removed before the event and AfterRelease, so that CaughtAmount no longer counts him
    // there.
    _caughtList.Remove(&target);
    OnReleaseEvent.Invoke();
    AfterRelease();
}

int BaseCatcher::CaughtAmount() const {
    // Destroyed captives stay in the list until the next catch, so they are subtracted here.
    return Count(_caughtList) - int(std::count_if(_caughtList.begin(), _caughtList.end(), IsGone));
}

void BaseCatcher::SetCanCatch(bool canCatch) {
    _canCatch = canCatch;
    if (!canCatch) {
        // Captives stay in the list while catching is off, which is how the rope pose can be
        // restored when it is allowed again.
        Animator().SetBool("Rope", false);
        StopCatching();
    } else if (CaughtAmount() > 0) {
        Animator().SetBool("Rope", true);
    }
}

void BaseCatcher::PauseCatching(bool paused) {
    for (const Handle<ICatchable>& captive : _caughtList) {
        if (captive) captive->Pause(paused);
    }
}

void BaseCatcher::TryRelease(const std::function<void(ICatchable&)>& onUnstick) {
    // Walks over a copy, because UnCatch removes from _caughtList and may be called while the
    // captives are being let go.
    for (const Handle<ICatchable>& captive : OrderedSet(_caughtList)) {
        if (!captive) continue;
        captive->LassoTarget().UnCaught();
        if (onUnstick) onUnstick(*captive);
    }
}

void BaseCatcher::OnCreated() {
    _setup.stick->SetActive(false);
    _setup.ropePart->SetActive(false);
    Animator().On("Thrown").Subscribe(this, &BaseCatcher::OnThrown);
}

void BaseCatcher::OnFrame() {
    if (IsGone(_target) || IsGone(_preTarget)) StopCatching();
    // During a throw UpdateStatus is skipped, so moving out of range does not call it off.
    if (!_canCatch || _target) return;
    UpdateStatus();
    if (_isCatching) _preTarget ? Aim() : ChooseTarget();
}

void BaseCatcher::StartCatching() {
    OnCatchingChange.Invoke(true);
    _isCatching = true;
    _setup.ropePart->SetActive(true);
    _setup.stick->SetActive(true);
    Animator().SetBool("LassoIdle", true);

    _lasso = Instantiate(_setup.lassoTemplate, _setup.lassoPos.Get()).Get<LassoCircle>();
    _lasso->Init(*this);
    DoPopUp(_lasso->Object());
}

void BaseCatcher::StopCatching() {
    OnCatchingChange.Invoke(false);
    _isCatching = false;
    DropAim();
    // Otherwise one whose throw was called off would stay spoken for.
    if (_target) _target->LassoTarget().OnCatchingProcessEnded();
    _target = nullptr;

    _setup.ropePart->SetActive(false);
    _setup.stick->SetActive(false);
    Animator().SetBool("LassoIdle", false);
    Animator().SetBool("LassoFixed", false);
    // StopCatching also runs when no loop is out, for example from SetCanCatch, so the handle may
    // be empty.
    if (_lasso) std::exchange(_lasso, nullptr)->Object().Destroy();
}

void BaseCatcher::UpdateStatus() {
    const auto isNear = [this](const Handle<ICatchable>& catchable) {
        return IsInRangeXZ(Position(), PositionOf(*catchable), _setup.activationRange);
    };
    const std::vector<Handle<ICatchable>>& catchables = Shared<CatchableListSO>().List();
    const bool anyNear = std::any_of(catchables.begin(), catchables.end(), isNear);

    if (_isCatching && !anyNear) StopCatching();
    // OnCaught puts the loop away after each catch, and it comes out again here if there is room.
    // With a maximum of 3, it stays in once three are held.
    if (!_isCatching && anyNear && CaughtAmount() < _setup.maxAmount) StartCatching();
}

void BaseCatcher::Aim() {
    if (!IsInReach(*_preTarget)) return DropAim();
    // Repeated each frame while he is in reach. Leaving it resets his progress through DropAim.
    _preTarget->LassoTarget().PreCatchProcess([this] { Catch(); });
}

void BaseCatcher::ChooseTarget() {
    for (const Handle<ICatchable>& catchable : Shared<CatchableListSO>().List()) {
        const bool isFree = !catchable->LassoTarget().SomeoneCatchingThis();
        // There is no break, so the last one that fits wins, which is the latest to sign up.
        if (isFree && IsInReach(*catchable) && CanStartCatching(*catchable)) _preTarget = catchable;
    }
    if (_preTarget) _preTarget->LassoTarget().OnCatchingProcessStarted();
}

void BaseCatcher::DropAim() {
    const Handle<ICatchable> aimedAt = std::exchange(_preTarget, nullptr);
    if (!aimedAt) return;
    aimedAt->LassoTarget().ResetPreCatchProcess();
    aimedAt->LassoTarget().OnCatchingProcessEnded();
}

bool BaseCatcher::IsInReach(const ICatchable& catchable) const {
    const Vec3 position = PositionOf(catchable);
    const float cosine = glm::dot(Object().Forward(), Normalized(position - Position()));
    const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
    // Rounding can push the cosine just past 1, where acos gives NaN, or the angle just past 180,
    // hence both limits. A target to the side has cosine 0 and is 90 degrees off; with the angle
    // at 180 every direction passes.
    return std::min(angle, 180.f) <= _setup.angle && IsInRangeXZ(Position(), position, _setup.catchRange);
}

void BaseCatcher::Catch() {
    _target = std::exchange(_preTarget, nullptr);
    Animator().SetBool("LassoIdle", false);
    // Only starts the throwing pose. The loop flies when the animation reaches "Thrown".
    Animator().SetBool("LassoFixed", true);
}

void BaseCatcher::OnThrown() {
    // The event can still arrive after the throw was called off and _target cleared.
    if (!_target) return StopCatching();
    Sounds::Play(SoundType::Swish);
    ICatchable& target = *_target;
    _setup.ropePart->SetActive(false);
    const auto onCaught = [catcher = Handle(this), &target] { catcher->OnCaught(target); };
    target.LassoTarget().Catch(*this, onCaught, *_lasso);

    GameObject& body = GetTransform();
    body.RotateTo(LookRotation(Flat(PositionOf(target) - body.Position())), _setup.rotateDuration);
    AfterLassoThrown();
}

void BaseCatcher::OnCaught(ICatchable& target) {
    _caughtList.RemoveIf(IsGone);
    _caughtList.Add(target);
    // Cleared before StopCatching, which would otherwise treat the new captive as a throw called
    // off.
    _target = nullptr;
    StopCatching();
    Animator().SetBool("Rope", true);
    Sounds::Play(SoundType::Catch);
    OnCaughtEvent.Invoke();
}

bool LassoCatcher::IsRunning() const {
    return Length(PlayerMovement::Steering()) > kRunningPush;
}

bool LassoCatcher::IsMounted() const {
    return Hero().IsMounted();
}

float LassoCatcher::GetSpeed() const {
    return GetTransform().Get<NavAgent>().Speed();
}

void LassoCatcher::OnCreated() {
    BaseCatcher::OnCreated();
    PopDownAtOnce(*_canvas);
}

void LassoCatcher::OnLateFrame() {
    // Placed in the late frame with a fixed rotation, so the canvas follows him but does not turn
    // with him.
    if (IsCatching()) _canvas->SetPositionAndRotation(WithY(Position(), kCanvasHeight), kNoRotation);
}

void LassoCatcher::StartCatching() {
    BaseCatcher::StartCatching();
    DoPopUp(*_canvas);
}

void LassoCatcher::StopCatching() {
    BaseCatcher::StopCatching();
    DoPopDown(*_canvas);
    // Whichever way the catching ends, steering is given back.
    HoldJoystick(false);
}

GameObject& LassoCatcher::GetTransform() const {
    const HorseMount* horse = Object().FindInParents<HorseMount>();
    // On horseback the horse is turned, and the rider with it.
    return horse ? horse->Object() : Hero().Object();
}

void LassoCatcher::AfterRelease() {
    // The rope pose stays while captives remain or someone still follows on the hero's other rope.
    if (CaughtAmount() == 0 && !Hero().Rope().Follower()) Animator().SetBool("Rope", false);
}

void LassoCatcher::HoldJoystick(bool held) {
    // Repeated calls with the same value change nothing, so at most one hold is kept.
    if (held == _steering.IsHolding()) return;
    _steering = held ? Joystick::HoldSteering() : Hold();
}

}  // namespace level
