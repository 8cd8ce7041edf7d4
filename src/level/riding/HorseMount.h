#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace level {

class FillBarInteractable;
class PlayerMovement;
class SimpleProgressCaller;

/// The cowboy's horse. Standing still beside it with empty hands and rope puts him in the saddle, and the joystick then
/// steers the horse. When the mount channel says false he jumps down, and it walks back to where it stood at first.
class HorseMount final : public Component {
public:
    struct Setup {
        Handle<PlayerMovement> movement;
        Handle<FillBarInteractable> fillBarInteractable;
        Handle<GameObject> seatPoint;
        Handle<GameObject> dropPoint;  ///< Where the rider lands.
        float jumpPower = 1;
        float jumpFromPower = 1;
        float jumpDuration = 0.5f;
        float jumpFromDuration = 0.5f;
        Ease jumpEase = Ease::InOutSine;
        Handle<NavAgent> agent;
        Handle<Animator> animator;
        Handle<Animator> rein;
        float rideSpeed = 5;
        float walkSpeed = 3;  ///< On the way home.
        float delayBeforeGoToIdle = 0.5f;
        Handle<GameObject> rideCamera;
        std::string mountTutorial;
        Handle<SimpleProgressCaller> mountProgress;
    };

    explicit HorseMount(Setup setup) : _setup(std::move(setup)) {}

    float GetSpeed() const;
    /// At home and without a rider.
    bool CanMount() const { return _canMount; }

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CancelMounting();
    void Mount();
    void SeatRider();
    void OnMountChanged(bool mounted);
    void Dismount();
    void ShowGait();
    Routine WalkHome();
    Routine SettleAtHome();

    Setup _setup;
    Vec3 _initialPos = kZero;
    Quat _initialRot = kNoRotation;
    RoutineHandle _moveRoutine;
    Tween _jump;
    bool _canMount = true;
    bool _hasRider = false;
};

/// Lets the rider feel the hoofbeats. It sits beside the horse's animator.
class MountAnimator final : public Component {
private:
    void OnCreated() override;
    void OnStep();
};

}  // namespace level
