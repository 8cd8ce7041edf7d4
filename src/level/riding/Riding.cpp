/*
 * Takes the player into the saddle, lets him ride, and brings both him and the horse back to the
 * ground and home. Standing beside the horse fills a bar, whose completion runs Mount; the rider
 * jumps to the seat, and only SeatRider turns the horse's steering on. The mount channel's false,
 * which the dismount button sends, starts the rider's jump down and the horse's walk home
 * together. _hasRider ends at that moment, while _canMount returns only once the horse has
 * settled.
 */
#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "level/player/Player.h"
#include "level/player/PlayerMovement.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/riding/DismountButton.h"
#include "level/riding/HorseMount.h"
#include "level/ropes/SimpleRope.h"
#include "level/zones/FillBarInteractable.h"
#include "platform/Haptics.h"

namespace level {
namespace {

/// The animator's "Speed" for a walk.
constexpr float kWalkGait = 0.2f;
constexpr float kHomeRange = 0.25f;
constexpr float kSettleDuration = 0.5f;
/// Degrees in one frame from which a turn on the spot moves the legs.
constexpr float kSteppingTurn = 5;

Player& Rider() {
    return *Shared<PlayerRefSO>().Instance();
}

bool IsPlayerMounted() {
    const Handle<Player> player = Shared<PlayerRefSO>().Instance();
    return player && player->IsMounted();
}

}  // namespace

float HorseMount::GetSpeed() const {
    return _setup.agent->Speed();
}

void HorseMount::OnCreated() {
    _initialPos = Position();
    _initialRot = Object().Rotation();
    // Off until a rider is seated. ShowGait also reads this switch to tell a ridden horse from one
    // that walks by itself.
    _setup.movement->SetEnabled(false);
    Shared<PlayerMountEvent>().Subscribe(this, &HorseMount::OnMountChanged);
    _setup.fillBarInteractable->OnInteractionComplete.Subscribe(this, &HorseMount::Mount);
}

void HorseMount::OnLateFrame() {
    // Checked each frame, because a player who starts to walk may still be inside the trigger,
    // where no exit would cancel the bar.
    if (_setup.fillBarInteractable->IsBusy && !Rider().CanInteract(Object())) CancelMounting();
    if (_setup.agent->IsEnabled()) ShowGait();
}

void HorseMount::OnTriggerStay(Collider& other) {
    if (!_canMount || !Shared<PlayerRefSO>().IsOn(other.Object())) return;
    const Player& player = Rider();
    if (player.IsMounted() || !player.CanInteract(Object()) || player.IsHolding() || player.Rope().Follower()) return;

    FillBarInteractable& bar = *_setup.fillBarInteractable;
    // The trigger reports every stay, so the exchange starts the bar on the first one and leaves a
    // running bar alone.
    if (!std::exchange(bar.IsBusy, true)) bar.StartInteract();
}

void HorseMount::OnTriggerExit(Collider& other) {
    if (Shared<PlayerRefSO>().IsOn(other.Object())) CancelMounting();
}

void HorseMount::CancelMounting() {
    _setup.fillBarInteractable->StopInteract();
    _setup.fillBarInteractable->IsBusy = false;
}

void HorseMount::Mount() {
    Call(_setup.mountProgress);
    Shared<TutorialProgressEvent>().Invoke(_setup.mountTutorial);
    Sounds::Play(SoundType::Hooves);
    _setup.agent->SetSpeed(_setup.rideSpeed);
    _canMount = false;
    // Set before the event below goes out, as OnMountChanged ignores the channel without it and
    // the ride camera would stay off.
    _hasRider = true;

    GameObject& rider = Rider().Object();
    // The side is read before the jump moves him: standing 1 to the horse's right gives a dot
    // product of 1, and 1 to its left gives -1.
    const bool fromRight = glm::dot(Object().Right(), rider.Position() - Position()) > 0;
    Shared<PlayerMountEvent>().Invoke(true);
    Rider().SetMount(true, fromRight);

    const GameObject& seat = *_setup.seatPoint;
    _jump =
        Sequence(*this)
            .Append(rider.JumpTo(seat.Position(), _setup.jumpPower, 1, _setup.jumpDuration).SetEase(_setup.jumpEase))
            .Join(rider.RotateTo(seat.Rotation(), _setup.jumpDuration))
            .SetLate()
            .OnComplete([this] { SeatRider(); });
}

void HorseMount::SeatRider() {
    GameObject& rider = Rider().Object();
    rider.SetParent(_setup.seatPoint.Get());
    // The jump aimed at where the seat was when it began. Zeroing the local pose under the new
    // parent puts him exactly on the seat as it is now.
    rider.SetLocalPosition(kZero);
    rider.SetLocalRotation(kNoRotation);
    _setup.rein->Object().SetActive(true);
    _setup.movement->SetEnabled(true);
}

void HorseMount::OnMountChanged(bool mounted) {
    // Lets only the horse with a rider react, and makes a second false after the dismount
    // harmless.
    if (!_hasRider) return;
    _setup.rideCamera->SetActive(mounted);
    if (!mounted) Dismount();
}

void HorseMount::Dismount() {
    _hasRider = false;
    _setup.movement->SetEnabled(false);
    _setup.rein->Object().SetActive(false);
    _moveRoutine.Stop();
    _moveRoutine = StartRoutine(WalkHome());

    GameObject& rider = Rider().Object();
    const Vec3 dropPoint = _setup.dropPoint->Position();
    const float clearance = Rider().Agent().Clearance();
    // The ray runs over the ground from below the rider to the drop point, with the clearance of
    // his own agent rather than the horse's. If it yields a point, he lands there, otherwise on
    // the drop point.
    const Vec3 landing = Navigation::Raycast(Flat(rider.Position()), dropPoint, clearance).value_or(dropPoint);
    // He may get off while still jumping on; that jump's completion would seat him again.
    _jump.Kill();
    rider.SetParent(nullptr);
    // The saddle rocks, and he must not keep its tilt.
    rider.SetRotation(Object().Rotation());
    rider.SetLocalScale(1);
    _jump = rider.JumpTo(landing, _setup.jumpFromPower, 1, _setup.jumpFromDuration)
                .SetEase(_setup.jumpEase)
                .SetLate()
                .OnComplete([] { Rider().SetMount(false, false); });
}

void HorseMount::ShowGait() {
    const PlayerMovement& movement = *_setup.movement;
    // Ridden, the gait follows the push on the joystick. Alone, it follows the agent's speed but
    // stops at a walk: a speed of 3 shows as 0.2, and 0.1 as 0.1.
    const float gait =
        movement.IsEnabled() ? movement.GetMovementMagnitude() : std::min(Length(_setup.agent->Velocity()), kWalkGait);
    _setup.animator->SetFloat("Speed", gait);
    _setup.rein->SetFloat("Speed", gait);
}

Routine HorseMount::WalkHome() {
    NavAgent& agent = *_setup.agent;
    co_await Seconds(_setup.delayBeforeGoToIdle);
    agent.SetDestination(_initialPos);
    agent.SetSpeed(_setup.walkSpeed);
    // A horse left outside gates that have closed gets as near as it can, and settles from there.
    co_await Until([&] { return IsInRangeXZ(Position(), _initialPos, kHomeRange) || !agent.HasPath(); });

    // With the agent off, SettleAtHome can place the horse directly, and ShowGait no longer
    // overwrites the "Speed" that it sets.
    agent.SetEnabled(false);
    co_await SettleAtHome();
    agent.SetEnabled(true);
    agent.SetSpeed(_setup.rideSpeed);
    _canMount = true;
}

Routine HorseMount::SettleAtHome() {
    for (float t = 0; t < 1; t += Time::Delta() / kSettleDuration) {
        const Quat before = Object().Rotation();
        // Each frame covers the share t of what is still left, not of the whole way, so the horse
        // starts gently and closes in faster as t nears 1.
        Object().SetPositionAndRotation(Lerp(Position(), _initialPos, t), Slerp(before, _initialRot, t));
        // A turn of 6 degrees in this frame shows walking legs, one of 3 leaves them still.
        _setup.animator->SetFloat("Speed", Angle(before, Object().Rotation()) > kSteppingTurn ? kWalkGait : 0);
        co_await NextFrame();
    }
    _setup.animator->SetFloat("Speed", 0);
}

void MountAnimator::OnCreated() {
    Object().Get<Animator>().On("OnStep").Subscribe(this, &MountAnimator::OnStep);
}

void MountAnimator::OnStep() {
    if (IsPlayerMounted()) Shared<platform::Haptics>().Play();
}

void DismountButton::SetActive(bool shown) {
    shown ? DoPopUp(Object()) : DoPopDown(Object());
}

void DismountButton::OnClick() {
    // The button only announces the dismount; the horse that carries him does the rest, and its
    // own handler hides the button.
    if (IsPlayerMounted()) Shared<PlayerMountEvent>().Invoke(false);
}

void DismountButton::OnCreated() {
    PopDownAtOnce(Object());
    Shared<PlayerMountEvent>().Subscribe(this, &DismountButton::OnMountChanged);
}

void DismountButton::OnMountChanged(bool mounted) {
    if (!mounted) return SetActive(false);
    DoPopUp(Object()).SetDelay(_setup.delayToShowButton);
}

}  // namespace level
