#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class PaintSphere;
class PaintableSurface;
}  // namespace engine

namespace meta {

/// The brush of painting mode. It hovers over the thing being painted a little above the finger, so that the finger
/// does not hide it, and turns to lie square to the face beneath; while the screen is touched it comes down, shakes and
/// its paint ball touches the surface. Pointed beside the thing, it stays where it was.
class PaintBrush final : public Component {
public:
    struct Setup {
        float moveSpeed = 10;  ///< Units a second.
        float offset = 1;      ///< Height above the surface while not touching, and while touching.
        float offsetDown = 1;
        float rotSpeed = 30;            ///< Degrees a second.
        Handle<GameObject> rotatingTr;  ///< What shakes.
        float shakeDuration = 0.5f;
        Vec3 shakeStrength{6, 4, 10};  ///< Degrees.
        int shakeVibrato = 1;
        float returnToInitialRotSpeed = 200;  ///< Degrees a second, once the finger is lifted.
        LayerMask mask = kAllLayers;          ///< What the brush's ray meets.
        Handle<Animator> model;               ///< With the flag "Action".
        Handle<PaintSphere> paintSphere;
        Handle<GameObject> modelTr;
        std::string progressDraw;  ///< Reported once, after a while of painting; may be empty.
        float delayToProgress = 2.5f;
    };

    explicit PaintBrush(Setup setup) : _setup(std::move(setup)) {}

    /// How large the paint ball is across, and the scale of the brush's model.
    void SetSize(float paintSize, float brushSize);
    void SetOffset(float offset, float offsetDown);
    /// Starts over the middle of the surface, square to its front.
    void FaceFrom(PaintableSurface& surface);

    /// Seconds since painting mode began.
    float DrawDuration() const { return _currentDrawDuration; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void FollowTouch(bool touched);
    void ReportProgress();

    Setup _setup;
    Tween _shakeTween;
    float _currentDrawDuration = 0;
};

}  // namespace meta
