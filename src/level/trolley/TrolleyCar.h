#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
}

namespace level {

/// The hand car and its coach: the wheels, the seats, and how people get on and off.
class TrolleyCar final : public Component {
public:
    /// Somebody who rides: the object that moves, and the animator of his figure.
    struct Rider {
        static Rider OfPlayer();
        static Rider Of(Animator& passenger);

        Handle<GameObject> body;
        Handle<Animator> animator;
    };
    struct Setup {
        Handle<Animator> animator;
        std::vector<Handle<GameObject>> seatPoints;  ///< Taken in order.
        std::vector<Handle<GameObject>> wheels;
        Handle<GameObject> enterPoint;  ///< On the ground beside it.
        float passengerMoveSpeed = 2;   ///< Seconds of the walk to that point.
        float changeLayerDuration = 0.25f;
        float afterJumpDelay = 0.5f;
        float jumpStrength = 0.3f;
        float jumpOnDuration = 0.5f;  ///< Seconds for each unit of distance.
        float jumpOffDuration = 0.5f;
        float wheelsSpeedMod = 10;  ///< Degrees a second.
        float wheelsAcceleration = 5;
    };

    explicit TrolleyCar(Setup setup) : _setup(std::move(setup)) {}

    /// Walks up and jumps onto the next seat. It ends as the jump begins, so that the next can set off.
    Routine Board(Rider rider);
    void SeatAtOnce(const Rider& rider);
    Routine JumpOff(Rider rider, Vec3 landing);

    void StartRolling(bool atFullSpeed);
    void StopRolling();
    bool IsMoving() const { return _isMoving; }
    GameObject& EnterPoint() const { return *_setup.enterPoint; }

private:
    void OnFrame() override;

    void TakeNextSeat(const Rider& rider);
    Tween BlendPose(const Rider& rider, bool seated) const;

    Setup _setup;
    int _seatIndex = 0;
    float _wheelsSpeed = 0;
    bool _isMoving = false;
};

}  // namespace level
