#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

/// An eye on the world, looking along its object's forward axis. The main camera fills the screen and is moved by the
/// virtual cameras; any other draws a picture for the UI or a `PictureWindow` to show.
///
/// Screen points are pixels from the bottom left and viewport points run from 0 to 1; the z of both is the distance in
/// front of the camera, below 0 for what is behind it.
class Camera final : public Drawable<Camera> {
public:
    struct Setup {
        /// Vertical, in degrees. For the main camera it holds on a 9:16 screen: a narrower one shows the same width,
        /// and a wide one comes a little closer.
        float fieldOfView = 30;
        float nearPlane = 2;
        float farPlane = 300;
        LayerMask cullingMask = kAllLayers;
        std::optional<glm::ivec2> pictureSize;  ///< Draws to a picture of this many pixels instead of the screen.
        /// Draws to a picture as large as the screen, and sees what a screen camera of its field of view would: the
        /// picture that a `PictureWindow` shows where each of its pixels falls on the screen.
        bool screenPicture = false;
        std::optional<Color> background;  ///< In place of the lighting's; may be clear in a picture.
    };

    Camera() = default;
    explicit Camera(Setup setup) : _setup(setup) {}

    /// The screen camera added last. When there is none, one is made in the active scene.
    static Camera& Main();
    static Camera* FindMain();

    LayerMask CullingMask() const { return _setup.cullingMask; }
    void SetCullingMask(LayerMask mask) { _setup.cullingMask = mask; }
    bool Sees(const GameObject& object) const { return object.IsIn(_setup.cullingMask); }
    float FieldOfView() const { return _setup.fieldOfView; }
    void SetFieldOfView(float degrees) { _setup.fieldOfView = degrees; }
    const std::optional<Color>& Background() const { return _setup.background; }
    void SetBackground(std::optional<Color> color) { _setup.background = color; }

    bool DrawsToPicture() const { return _setup.pictureSize.has_value() || _setup.screenPicture; }
    Vec2 PixelSize() const;

    /// How the camera as it now stands puts points of the world on the screen, read once for many points.
    class Projector {
    public:
        Vec3 ToViewport(Vec3 point) const;
        Vec3 ToScreen(Vec3 point) const { return ToViewport(point) * Vec3(_pixels, 1); }

        friend bool operator==(const Projector&, const Projector&) = default;

    private:
        friend class Camera;
        Projector(Vec3 eye, Quat inverseTurn, Vec2 halfExtent, Vec2 pixels)
            : _eye(eye), _inverseTurn(inverseTurn), _halfExtent(halfExtent), _pixels(pixels) {}

        Vec3 _eye;
        Quat _inverseTurn;
        Vec2 _halfExtent;
        Vec2 _pixels;
    };

    Projector Projecting() const;
    Vec3 WorldToViewport(Vec3 point) const { return Projecting().ToViewport(point); }
    Vec3 WorldToScreen(Vec3 point) const { return Projecting().ToScreen(point); }
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    bool IsInView(const Bounds& bounds) const;

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }
    /// Half the width and height of what is seen one unit away.
    Vec2 HalfExtent() const;
    /// The same for a camera on a screen of that many pixels, which sees more than its field of view on a screen
    /// narrower than an upright phone's and less on a wide one.
    static Vec2 ScreenHalfExtent(float fieldOfView, Vec2 pixels);

private:
    void OnAttached() override;

    Setup _setup;
};

}  // namespace engine
