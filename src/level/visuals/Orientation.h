#pragma once

#include "core/Game.h"

namespace level {

/// Faces the same way as the camera, so that something flat stands upright on the screen.
class LookAtCamera final : public Component {
private:
    void OnLateFrame() override;
};

/// Turns towards the camera about one axis only.
class LookAtCameraProjected final : public Component {
public:
    struct Setup {
        Vec3 project = kUp;       ///< The axis it stays upright on; zero for none.
        Vec3 plus = kZero;        ///< A further turn, in degrees.
        float rotationSpeed = 0;  ///< Degrees a second; 0 turns at once.
    };

    explicit LookAtCameraProjected(Setup setup) : _setup(setup) {}

private:
    void OnLateFrame() override;

    Setup _setup;
};

/// Holds one orientation in the world, however its parent turns.
class KeepRotation final : public Component {
public:
    explicit KeepRotation(Vec3 degrees) : _rotationToKeep(Euler(degrees)) {}

private:
    void OnLateFrame() override { Object().SetRotation(_rotationToKeep); }

    Quat _rotationToKeep;
};

}  // namespace level
