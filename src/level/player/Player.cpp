/*
 * Moves the hero between his states: on foot, mounted, in a plow car, on a trolley, or walked to a
 * point by his agent. `SetOnFoot` is the switch that the first four share, while a guided walk
 * leaves the agent on and turns off only his own movement. Mounting is kept in two flags:
 * `_isMounted` follows `PlayerMountEvent`, and `_isOnHorse` follows `SetMount`, so they may differ
 * for a while. Changes that take time, such as walking, clearing up and blending the ride
 * animation, run as routines.
 */
#include "level/player/Player.h"

#include "animals/herd/BaseAnimal.h"
#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/UnitSettings.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "level/carrying/BackpackController.h"
#include "level/lasso/LassoCatcher.h"
#include "level/player/PlayerMovement.h"
#include "level/ropes/SimpleRope.h"
#include "level/workers/Seating.h"
#include "platform/Haptics.h"

namespace level {
namespace {

constexpr float kHandsPitch = 0.8f;
constexpr float kRopePitch = 0.6f;
/// The rope swishing off a beast let go, lower than the lasso thrown.
constexpr float kSlackPitch = 0.75f;
constexpr float kArrivalRange = 0.1f;
/// His stride on a plate. Crossing one at his top speed then takes longer than a player takes to lift his finger once
/// he sees that he is on it, also where he crosses it at a slant.
constexpr float kPlateStride = 0.5f;

void Buzz() {
    Shared<platform::Haptics>().Play();
}

}  // namespace

// While the screen is touched, only an object that carries `IServesWalkers` will do; with no
// touch, any will.
bool Player::CanInteract(const GameObject& with) const {
    return !Input::IsTouched() || with.Find<IServesWalkers>();
}

bool Player::IsMoving() const {
    return PlayerMovement::Steering() != kZero;
}

bool Player::CanSow() const {
    const LassoCatcher& lasso = *_setup.lassoCatcher;
    return !lasso.IsCatching() && lasso.CaughtAmount() == 0 && !_isMounted && !IsHolding() && !_farmPlowCar;
}

// The horse's movement is looked for from his parent upwards. Mounted but without a parent, or
// with no movement above it, he still answers with his own, so the result is valid in every state.
const PlayerMovement& Player::Mover() const {
    const GameObject* seat = Object().Parent();
    const PlayerMovement* horse = _isMounted && seat ? seat->FindInParents<PlayerMovement>() : nullptr;
    return horse ? *horse : Movement();
}

float Player::GetAgentSpeed() const {
    return _setup.agent->Speed();
}

const HoldingData& Player::GetHoldingPoint(ResourceType itemType) const {
    return _isMounted ? PointFor(_setup.mountHoldingPoints, itemType) : BaseWorker::GetHoldingPoint(itemType);
}

// Leaves `_isMounted` alone, and plays only the getting on: the getting off is played by
// `OnMountChanged`. Clearing `_isOnHorse` here is what `ClearUp` waits for.
void Player::SetMount(bool mounted, bool right) {
    _isOnHorse = mounted;
    SetOnFoot(!mounted);
    if (mounted) StartRoutine(SetRideAnimator(true, right));
}

bool Player::CanEnterCar() const {
    return !Input::IsTouched() && !_isMounted && !IsHolding();
}

void Player::Enter(IPlowCar& car) {
    _farmPlowCar = car;
    SetOnFoot(false);
    _seating = SitDown(Object(), car.Seat());
    BlendIntoCart(Animator(), true);
    DoPopUp(*_setup.stick, {.target = kOne});
}

void Player::Exit(IPlowCar& car) {
    _seating.Kill();
    Object().SetParent(nullptr);
    Object().SetLocalScale(_initialScale);
    Animator().Object().SetLocalPose(_initialAnimatorPose);
    BlendIntoCart(Animator(), false);
    DoPopDown(*_setup.stick);
    SetOnFoot(true);
    _farmPlowCar = nullptr;
    // Comes last, so that a listener finds him already on foot and without a car, and `CanSow` no
    // longer refuses on the car's account.
    Shared<FieldPlowedEvent>().Invoke(car.ResourceType(), 1);
}

float Player::Stride() const {
    return _platesUnderfoot > 0 ? kPlateStride : 1;
}

// On a guided walk this is the agent's real pace. In a plow car it is the part of the steering
// that points at the car's target: with the target level with him, full steering straight at it
// gives 1, at 60 degrees to it 0.5, and away from it 0 rather than a negative speed.
float Player::GetSpeed() const {
    if (_walk.IsRunning()) return Length(_setup.agent->Velocity());
    if (!_farmPlowCar) return 0;
    const Vec3 ahead = Flat(Normalized(_farmPlowCar->TargetPoint() - Position()));
    return std::max(0.f, glm::dot(ahead, PlayerMovement::Steering()));
}

bool Player::CanCatchBird(const BackpackItem& /*bird*/) const {
    return Backpack().CanAdd() && IsMoving() && !_isMounted;
}

void Player::AddCatchingBird(BackpackItem& bird) {
    _catchingBirds.Add(bird);
}

void Player::RemoveCatchingBird(BackpackItem& bird) {
    _catchingBirds.Remove(&bird);
}

void Player::LetGo() {
    if (!Rope().Follower()) return;
    // Fetched before the rope is freed, while the rope still has its follower. A follower that is
    // no animal is let go with the same sound, but without the event.
    animals::BaseAnimal* animal = Rope().GetAnimal();
    Rope().Free();
    Rope().Unstick();
    Sounds::Play(SoundType::Swish, kSlackPitch);
    if (!animal) return;
    animal->LetGoBy(Object().Get<Collider>());
    if (!_isMounted && !IsHolding()) Shared<PlayerLetGoEvent>().Invoke();
}

void Player::DismountAndClearUp(Action onComplete) {
    StartRoutine(ClearUp(std::move(onComplete)));
}

// Takes back what `ClearUp` hid and paused, and allows catching as well. It does not put him back
// on the horse or return what `LetGo` released.
void Player::ReturnToDefaultState() {
    _setup.lassoCatcher->PauseCatching(false);
    Backpack().Object().SetActive(true);
    HideHoldings(false);
    EnableCatching(true);
}

void Player::EnableCatching(bool enabled) {
    _setup.lassoCatcher->SetCanCatch(enabled);
}

// In the skins house the call is dropped whole: he does not walk and `onComplete` is never called,
// so nothing may wait on it there.
void Player::MoveTo(Vec3 position, Action onComplete) {
    if (_isInSkinsHouse) return;
    StartWalk(position, std::move(onComplete));
}

void Player::WalkInSkinsHouse(Vec3 position, Action onComplete) {
    StartWalk(position, std::move(onComplete));
}

// One walk at a time: a new one stops the walk under way, whose `onComplete` then does not run.
void Player::StartWalk(Vec3 position, Action onComplete) {
    _walk.Stop();
    _walk = StartRoutine(Walk(position, std::move(onComplete)));
}

void Player::Warp(Vec3 position) {
    _setup.agent->Warp(position);
    Backpack().InitSoftBody();
}

void Player::EnterTrolley() {
    SetOnFoot(false);
    // The hold is kept in `_steering` until `ExitTrolley` releases it, so the two calls belong in
    // pairs.
    _steering = Joystick::HoldSteering();
    Shared<PlayerTrolleyRideEvent>().Invoke(true);
}

void Player::ExitTrolley() {
    SetOnFoot(true);
    _steering.Release();
    Backpack().InitSoftBody();
    Shared<PlayerTrolleyRideEvent>().Invoke(false);
}

void Player::OnCreated() {
    BaseWorker::OnCreated();
    // Scale and pose are noted before any seat can change them; `Exit` puts them back.
    _initialScale = Object().LocalScale();
    _initialAnimatorPose = Animator().Object().LocalPose();
    _sower = Object().FindInChildren<ISower>();
    PopDownAtOnce(*_setup.stick);

    Shared<HeroUpgradeEvent>().Subscribe(this, &Player::ApplySpeed);
    Shared<PlayerMountEvent>().Subscribe(this, &Player::OnMountChanged);
    _setup.lassoCatcher->OnCatchingChange.Subscribe(this, &Player::OnCatchingChange);
    ApplySpeed();
}

void Player::OnEnabled() {
    Animator().SetLayerWeight("Base Layer", 1);
    Animator().SetLayerWeight("Legs", 1);
    Animator().SetLayerWeight("FarmCart", 0);
    Animator().SetLayerWeight("Ride", 0);
}

void Player::OnFrame() {
    const bool isSowing = _sower && _sower->IsSowing();
    const bool animatesHimself = _farmPlowCar || _setup.agent->IsEnabled();  // Otherwise the horse or a cut scene does.
    // With his own movement off, this feeds the animator on guided walks and in the car, where the
    // agent is off too and `_farmPlowCar` alone lets it through.
    if (animatesHimself && !Movement().IsEnabled() && !isSowing) Animator().SetFloat("Speed", GetSpeed());

    // Birds that are gone drop out first, or their dead handles would keep the catching animation
    // on.
    _catchingBirds.RemoveIf([](const Handle<BackpackItem>& bird) { return !bird; });
    Animator().SetBool("CatchingBirds", !_catchingBirds.empty());
}

void Player::OnRopeStick(bool sticked) {
    Buzz();
    if (sticked) {
        Sounds::Play(SoundType::Take, kRopePitch);
        if (const animals::BaseAnimal* animal = Rope().GetAnimal()) Sounds::Play(VoiceOf(animal->Type()));
    }
    BaseWorker::OnRopeStick(sticked);
}

void Player::OnGiveToHolder() {
    Sounds::Play(SoundType::Take, kHandsPitch);
    Buzz();
}

void Player::OnGivenToHolder() {
    Buzz();
}

void Player::OnTakeFromHolder() {
    Sounds::Play(SoundType::Drop, kHandsPitch);
    Buzz();
}

void Player::OnTakenFromHolder() {
    Buzz();
}

void Player::ApplySpeed() {
    SaveFile& save = SaveFile::Instance();
    const float speed = AtClamped(_setup.settings->Speed, save.GetProgress(_setup.speedProgress));
    // The bonus comes on top of the speed from the table: 0 leaves it as it is, 100 doubles it.
    _setup.agent->SetSpeed(speed * (1 + save.xpData.PlayerSpeed / 100));
    Buzz();
}

void Player::OnMountChanged(bool mounted) {
    // The old value decides, so a repeated `false` does not play the getting off again.
    const bool wasMounted = std::exchange(_isMounted, mounted);
    if (wasMounted && !mounted) StartRoutine(SetRideAnimator(false, false));
    Buzz();
}

void Player::OnCatchingChange(bool catching) {
    // `CanSow` only keeps sowing from starting during a catch; sowing already under way has to be
    // stopped here.
    if (catching && _sower) _sower->StopSow();
}

void Player::SetOnFoot(bool onFoot) {
    Movement().SetEnabled(onFoot);
    _setup.agent->SetEnabled(onFoot);
    _setup.simpleShadow->SetActive(onFoot);
}

Routine Player::SetRideAnimator(bool riding, bool fromRight) {
    if (riding) {
        Animator().Play(fromRight ? "start_ride_right" : "start_ride_left");
    } else {
        Animator().Play("finish_ride");
        co_await Seconds(_setup.delayAfterDisableRide);
    }
    // The two weights add up to 1 throughout, so one layer takes over as the other fades: a
    // quarter of the way, getting on has Ride at 0.25 and Legs at 0.75, getting off the reverse.
    const auto blend = [this, riding](float t) {
        const float weight = riding ? t : 1 - t;
        Animator().SetLayerWeight("Ride", weight);
        Animator().SetLayerWeight("Legs", 1 - weight);
    };
    Tween::Progress(*this, _setup.jumpDuration, blend).SetEase(Ease::Linear);
}

Routine Player::Walk(Vec3 position, Action onComplete) {
    NavAgent& agent = *_setup.agent;
    Movement().SetEnabled(false);
    agent.ResetPath();
    agent.SetDestination(position);
    Animator().SetFloat("Speed", 1);
    Animator().SetFloat("X", 0);
    Animator().SetFloat("Z", 1);
    // Only distance on the ground counts, so a difference in height does not keep him from
    // arriving. Nothing else ends the wait from within, so the position must be one that the agent
    // can reach.
    co_await Until([&] { return IsInRangeXZ(Position(), position, kArrivalRange); });

    Animator().SetFloat("Z", 0);
    Movement().SetEnabled(true);
    _walk = {};
    agent.ResetPath();
    // Called after `_walk` and the path are cleared, so that it may start the next walk at once;
    // clearing them afterwards would wipe out that new one.
    if (onComplete) onComplete();
}

Routine Player::ClearUp(Action onComplete) {
    if (_isMounted) Shared<PlayerMountEvent>().Invoke(false);
    // Passes at once if he is on foot. Otherwise the rest waits until `SetMount(false)` has put
    // him on the ground, so nothing is hidden while he is still getting off.
    co_await Until([&] { return !_isOnHorse; });
    LetGo();
    _setup.lassoCatcher->PauseCatching(true);
    Backpack().Object().SetActive(false);
    HideHoldings(true);
    if (onComplete) onComplete();
}

}  // namespace level
