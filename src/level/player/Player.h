#pragma once

#include "level/carrying/IConsumer.h"
#include "level/player/PlayerRefSO.h"
#include "level/player/PlayerRoles.h"
#include "level/workers/BaseWorker.h"

namespace engine {
class NavAgent;
}

namespace core {
struct PlayerSettingsSO;
}

namespace level {

class LassoCatcher;
class PlayerMovement;
class PlayerRvEffect;

/// The cowboy. He walks where the joystick points, and deals with plates, animals and zones only while standing still,
/// which means that the screen is not touched. The horse, the plow car and cut scenes borrow him and hand him back.
class Player final : public BaseWorker, public IConsumer, public IPlowCarWorker, public IBirdsCatcher {
public:
    struct Setup {
        BaseWorker::Setup base;
        Handle<PlayerMovement> movement;
        Handle<NavAgent> agent;
        float jumpDuration = 0.25f;  ///< Seconds in which he takes or leaves the riding pose.
        float delayAfterDisableRide = 0.1f;
        std::vector<HoldingData> mountHoldingPoints;
        Handle<GameObject> stick;  ///< In his hands while he drives the plow car.
        const PlayerSettingsSO* settings = nullptr;
        std::string speedProgress;
        Handle<BackpackController> backpack;
        Handle<LassoCatcher> lassoCatcher;
        Handle<PlayerRvEffect> rvEffect;
        Handle<GameObject> simpleShadow;  ///< The ring at his feet.
    };

    explicit Player(Setup setup) : BaseWorker(std::move(setup.base)), _setup(std::move(setup)) {}

    bool IsPlayer() const override { return true; }
    bool CanInteract(const GameObject& with) const override;
    bool IsMoving() const;
    bool CanSow() const;
    float GetAgentSpeed() const;
    const HoldingData& GetHoldingPoint(ResourceType itemType) const override;

    BackpackController& Backpack() const override { return *_setup.backpack; }
    PlayerMovement& Movement() const { return *_setup.movement; }
    /// The mover that the joystick drives now: his own, or his horse's once he sits in its saddle.
    const PlayerMovement& Mover() const;
    /// What he walks with. Ask the way for him with its clearance, which is wider than an animal's.
    NavAgent& Agent() const { return *_setup.agent; }
    PlayerRvEffect& RvEffect() const { return *_setup.rvEffect; }

    /// A plate that he steps on shortens his stride until he steps off, so that a finger lifted a moment late still
    /// leaves him on it. Each call to step on is matched by one to step off.
    void StepOnPlate(bool on) { _platesUnderfoot += on ? 1 : -1; }
    /// The share of his speed at which the joystick moves him, on foot or on the horse.
    float Stride() const;

    // Riding

    bool IsMounted() const { return _isMounted; }
    /// The horse takes him off his feet, from its right or its left, or puts him back on them.
    void SetMount(bool mounted, bool right);

    // The plow car

    bool CanEnterCar() const override;
    void Enter(IPlowCar& car) override;
    void Exit(IPlowCar& car) override;
    /// In the car, how hard the joystick points its way; on a scripted walk, his pace.
    float GetSpeed() const override;

    // Birds

    bool CanCatchBird(const BackpackItem& bird) const override;
    GameObject& Transform() const override { return Object(); }
    float BirdsFearLevel() const override { return 1; }
    void AddCatchingBird(BackpackItem& bird) override;
    void RemoveCatchingBird(BackpackItem& bird) override;

    /// Sends the animal on his rope back to its place, where it waits to be taken again.
    void LetGo();

    // Cut scenes

    /// Gets him off the horse, lets his animal go, and hides all that he carries.
    void DismountAndClearUp(Action onComplete);
    void ReturnToDefaultState();
    void EnableCatching(bool enabled);
    /// Walks him there without the joystick. A later walk replaces it, and its callback is then never made. While he is
    /// in the skins house only the house walks him, and any other walk is refused.
    void MoveTo(Vec3 position, Action onComplete = {});
    /// The skins house's own walks, from the start of the way in to the end of the way out.
    void WalkInSkinsHouse(Vec3 position, Action onComplete);
    bool IsInSkinsHouse() const { return _isInSkinsHouse; }
    void SetInSkinsHouse(bool inside) { _isInSkinsHouse = inside; }
    void Warp(Vec3 position);
    void EnterTrolley();
    void ExitTrolley();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    void OnRopeStick(bool sticked) override;
    void OnGiveToHolder() override;
    void OnGivenToHolder() override;
    void OnTakeFromHolder() override;
    void OnTakenFromHolder() override;

    void ApplySpeed();
    void OnMountChanged(bool mounted);
    void OnCatchingChange(bool catching);
    void SetOnFoot(bool onFoot);
    Routine SetRideAnimator(bool riding, bool fromRight);
    void StartWalk(Vec3 position, Action onComplete);
    Routine Walk(Vec3 position, Action onComplete);
    Routine ClearUp(Action onComplete);

    Setup _setup;
    Handle<ISower> _sower;
    Handle<IPlowCar> _farmPlowCar;
    OrderedSet<Handle<BackpackItem>> _catchingBirds;
    Vec3 _initialScale = kOne;
    Pose _initialAnimatorPose;
    RoutineHandle _walk;
    Tween _seating;
    Hold _steering;  ///< While he rides a trolley.
    int _platesUnderfoot = 0;
    bool _isMounted = false;
    bool _isOnHorse = false;  ///< Lasts until he has landed.
    bool _isInSkinsHouse = false;
};

}  // namespace level
