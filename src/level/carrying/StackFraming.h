#pragma once

#include "core/Game.h"

namespace engine {
class VirtualCamera;
}

namespace level {

class BackpackController;

/// Keeps the goods on the hero's back in the picture, clear of the HUD. While his stack would reach under a piece of
/// the HUD above him or past the top of the screen, the camera that follows him raises its aim, so that he walks lower
/// on the screen; once he stands as low as he may, it pulls back as well. It glides there as the stack grows and back
/// to its usual framing as the stack shrinks. A light load leaves the camera as it is.
class StackFraming final : public Component {
public:
    struct Setup {
        Handle<VirtualCamera> camera;  ///< Follows him; how it stands when this is created is its usual framing.
        Handle<BackpackController> stack;
    };

    explicit StackFraming(Setup setup) : _setup(std::move(setup)) {}

private:
    /// How much higher the camera aims than usual, in metres, and how far it stands from where it aims.
    struct Framing {
        float lift = 0;
        float distance = 0;
    };
    /// The lowest and highest screen heights, in pixels, between which his feet and the top of his stack are kept.
    struct Room {
        float floor = 0;
        float ceiling = 0;
    };

    void OnCreated() override;
    void OnLateFrame() override;

    Room RoomOverColumn(Vec3 feet, Vec3 top) const;
    Framing Needed(Vec3 feet, Vec3 top) const;
    void Apply();

    Setup _setup;
    Vec3 _aimOffset = kZero;
    Vec3 _followDirection = -kForward;  ///< From the point aimed at to the camera.
    Framing _usual;
    Framing _current;
    Framing _target;
};

}  // namespace level
