#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The offset from which a camera `distance` away looks down at `pitch` and along the heading `yaw`.
Vec3 OrbitOffset(float pitch, float yaw, float distance);

/// Where the main camera stands, where it looks and how much it takes in.
struct Shot {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    float fieldOfView = 30;
};

/// A way of looking at the scene. Of those that are active and enabled, the one switched on last directs the main
/// camera, which glides over to it; switching it off hands the view back. The first of a scene is cut to at once.
class VirtualCamera final : public Component {
public:
    struct Setup {
        Handle<GameObject> follow;  ///< Without one, the camera stays where its own object is.
        Handle<GameObject> lookAt;  ///< Without one it faces what it follows, or else the way its object does.
        Vec3 followOffset = OrbitOffset(45, -18, 35);  ///< In world axes, like the next.
        Vec3 aimOffset = kZero;                        ///< Shifts the point that is followed and looked at.
        float damping = 0;                             ///< About how many seconds it lags behind its targets.
        float fieldOfView = 30;
        float blendIn = 1;  ///< Seconds; 0 cuts.
        float blendOut = blendIn;
        int priority = 0;  ///< A higher one wins however early it was switched on.
    };

    VirtualCamera() = default;
    explicit VirtualCamera(Setup setup) : _setup(std::move(setup)) {}

    /// Whether the main camera is on its way from one virtual camera to another.
    static bool IsBlending();
    /// The one that directs the main camera, or none.
    static VirtualCamera* Live();
    bool IsLive() const { return Live() == this; }

    /// Follows it and looks at it.
    void SetTarget(Handle<GameObject> target);
    void SetFollow(Handle<GameObject> target) { _setup.follow = std::move(target); }
    void SetLookAt(Handle<GameObject> target) { _setup.lookAt = std::move(target); }
    Vec3 FollowOffset() const { return _setup.followOffset; }
    void SetFollowOffset(Vec3 offset) { _setup.followOffset = offset; }
    Vec3 AimOffset() const { return _setup.aimOffset; }
    void SetAimOffset(Vec3 offset) { _setup.aimOffset = offset; }
    float FieldOfView() const { return _setup.fieldOfView; }
    void SetFieldOfView(float degrees) { _setup.fieldOfView = degrees; }
    /// Catches up with its targets at once, as after a teleport.
    void Snap() { _isSettled = false; }

private:
    friend class CameraDirector;

    int Rank() const override { return rank::kEngine; }
    void OnEnabled() override;
    void OnDisabled() override;

    /// Moves on by that many seconds.
    Shot Frame(float seconds);

    Setup _setup;
    Vec3 _followed = kZero;
    Vec3 _watched = kZero;
    bool _isSettled = false;
};

}  // namespace engine
