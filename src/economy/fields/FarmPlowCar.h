#pragma once

#include "core/common/Ranges.h"
#include "level/player/PlayerRoles.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace level {
class FillBarInteractable;
class SimpleProgressCaller;
}  // namespace level

namespace progression {
class TutorialManualActivator;
}

namespace economy {

class GardenGrid;

/// The plow that waits at one end of its field. Whoever stands by it while the field is empty takes the seat and drives
/// it straight to the other end, where it lets him off and turns round. Its object has the trigger. Nothing of a ride
/// is saved but the cells it has plowed, so a ride that closing the game cut short is finished when the ranch loads.
class FarmPlowCar final : public Component, public level::IPlowCar {
public:
    struct End {
        Handle<GameObject> point;    ///< Where a ride towards this end is over.
        Handle<GameObject> parking;  ///< Where the car then waits.
    };
    struct Setup {
        Handle<GardenGrid> garden;
        End start;
        End end;
        Handle<GameObject> enterPoint;
        Handle<GameObject> enterMarker;  ///< Shown while the field can be plowed.
        Handle<GameObject> seat;
        Handle<level::FillBarInteractable> fillBarInteractable;
        std::vector<Handle<Animator>> animators;  ///< Each is told the "Speed".
        Handle<Text> percent;
        Handle<GameObject> showOnFirstTime;
        float moveSpeed = 2;
        float acceleration = 0.5f;
        float deceleration = 2;
        float distanceToExit = 0.1f;
        float delayBeforeMove = 0.25f;
        // Each of these is optional.
        Handle<progression::TutorialManualActivator> manualActivator;  ///< When it is parked again.
        std::string usePlowCarTutor;
        Handle<level::SimpleProgressCaller> onRideProgress;
        Handle<level::SimpleProgressCaller> onRideDoneProgress;
    };

    explicit FarmPlowCar(Setup setup) : _setup(std::move(setup)) {}

    GameObject& Seat() const override { return *_setup.seat; }
    Vec3 TargetPoint() const override { return _targetPoint; }
    core::ResourceType ResourceType() const override;

    GardenGrid& Garden() const { return *_setup.garden; }
    Vec3 EnterPos() const { return _setup.enterPoint->Position(); }
    bool IsUsing() const { return _isIn; }
    bool IsWorkerPlayer() const { return _worker && _worker->IsPlayer(); }

    Event<> OnEnter;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsNearerStart() const;
    void Enter();
    Routine Ride();
    void Drive();
    void Exit();
    Routine Park();
    void FinishRideCutShort();
    void Animate(float speed);

    Setup _setup;
    Handle<level::IPlowCarWorker> _worker;  ///< After a ride, until he has walked off.
    RoutineHandle _motion;
    Vec3 _targetPoint = kZero;
    float _currentSpeed = 0;
    bool _isIn = false;
};

/// The car's blades: during a ride they plow the cells within their volume, one at a time.
class CarPlower final : public Component {
public:
    struct Setup {
        Handle<FarmPlowCar> car;
        Bounds blades;  ///< In its object's space.
        FloatRange plowRate{0.03f, 0.06f};
    };

    explicit CarPlower(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnFrame() override;

    Setup _setup;
    double _nextPlowTime = 0;
    int _counter = 0;
};

}  // namespace economy
