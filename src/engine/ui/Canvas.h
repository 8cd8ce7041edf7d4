#pragma once

#include "engine/ui/UiRect.h"

#include <cstdint>
#include <optional>

namespace engine {

class Camera;

enum class CanvasSpace {
    Screen,
    Upright,       ///< In the world, in its object's x-y plane, read while looking along the object's +z.
    Ground,        ///< In the world, lying face up, with its top towards the object's +z.
    FacingCamera,  ///< In the world, always square to the camera.
};

/// The root of a tree of widgets, drawn parents first and later siblings on top. Disabling it hides them all.
///
/// A screen canvas covers the window. It is scaled as large as it can be while 720 x 1280 units fit into an upright
/// window, or 1440 x 960 into a wide one: a wide window is measured by its height, as a game held sideways is, so
/// the HUD stays as large as on an upright window of that height, and windows built for an upright screen fit
/// themselves in (`ScreenFit`). One as narrow as 4 : 3 is measured by its width instead.
/// A world canvas is turned and shrunk only as it is drawn, so its object keeps an ordinary pose, of scale 1, to move
/// and pop; the world positions of the widgets under it mean nothing.
class Canvas final : public UiRect {
public:
    static constexpr Vec2 kReferenceSize{720, 1280};
    /// At least as wide as the upright size is tall, so that no upright window is drawn any smaller for it, and so
    /// much wider that a window of the upright width, with the close button on its corner, leaves the counters at the
    /// top corners of the HUD clear.
    static constexpr Vec2 kWideReferenceSize{1440, 960};
    /// The shortest side, in pixels, that a window may have, either way round: on a smaller one the HUD's lettering
    /// would be too small to read.
    static constexpr int kSmallestWindowSide = 540;
    /// The least that a screen canvas is scaled by, so that its lettering still reads on a window of the smallest
    /// side and near to square, which would otherwise shrink it further: such a window shows fewer units.
    static constexpr float kSmallestScale = 0.5f;
    /// No way taken off the HUD.
    static constexpr int kNoSide = -1;

    struct Setup {
        CanvasSpace space = CanvasSpace::Screen;
        /// Higher is drawn later and touched first. Screen canvases below 0 also yield touches to world canvases.
        int order = 0;
        // World canvases only:
        Vec2 size{100, 100};
        float unit = 0.01f;  ///< The world length of one canvas unit.
        bool onTop = false;  ///< Never hidden by the scenery.
        /// Facing the camera: slides back wholly inside the screen when its object nears an edge, and shrinks away
        /// there while its object goes on out of sight, so that it is never seen cut off. It keeps off the HUD too,
        /// and off the figures that `UiSystem::KeepSignsOff` names unless it is on one: slid aside where a short way
        /// leads off them, else shrunk into the room left by its object, which it never covers, or away while there
        /// is none. While its object is hidden under the HUD, it is shrunk away too. Unless it is on a figure, it
        /// keeps off the areas named to `UiSystem::KeepSignsOffWhereTheyCan` as well where a short way leads off them,
        /// and else takes the way that covers least of them; it never shrinks for them.
        bool keepsOnScreen = false;
        /// Facing the camera and not keeping on the screen: it never leaves its place, but shrinks towards it rather
        /// than be seen cut off by the screen's edge, over the HUD or over a figure that `UiSystem::KeepSignsOff`
        /// names, and away while too little of it would show or its object has gone through the bottom edge.
        bool givesWay = false;
        /// Where such a sign would be shown smaller, it is shrunk away instead: for lettering that is no longer read
        /// at a smaller size.
        bool keepsItsSize = false;
    };

    explicit Canvas(Setup setup);

    /// Pixels to a unit of the screen canvases.
    static float ScaleFactor();

    bool IsOnScreen() const { return _setup.space == CanvasSpace::Screen; }
    bool IsOnTop() const { return _setup.onTop; }
    /// Measured by its children alone, not by what they hold in turn: what is drawn beyond them may be cut off or
    /// cover the HUD.
    bool KeepsOnScreen() const { return _setup.keepsOnScreen && _setup.space == CanvasSpace::FacingCamera; }
    int Order() const { return _setup.order; }
    void SetOrder(int order) { _setup.order = order; }

    /// From canvas units to the world, or for a screen canvas to pixels.
    Mat4 DrawMatrix(Quat cameraRotation = kNoRotation) const;
    /// The same, as `camera` sees it, slid inside the screen when it keeps there.
    Mat4 DrawMatrix(const Camera& camera) const;
    /// The point of the canvas as drawn, slid and shrunk to keep on the screen, that is seen where `point` would be
    /// seen were it not moved; such as where a bubble's tail must reach to point at its owner.
    Vec2 Unmoved(const Camera& camera, Vec2 point) const;
    /// The pixels that a canvas facing the camera covers in its own place, before it is slid or shrunk to keep on the
    /// screen or off anything: what a screen's piece that means to leave it in sight must keep off. None while it
    /// shows nothing or stands behind the camera.
    std::optional<Rect> SeenInPlace(const Camera& camera) const;

private:
    friend class UiSystem;

    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Where a canvas that keeps on the screen is seen: slid, and shrunk about `middle`, in canvas units unslid.
    struct Placement {
        Vec2 slide{0};
        float scale = 1;
        Vec2 middle{0};
    };
    Placement ScreenPlace(const Camera& camera) const;
    /// Where one that gives way in its place is seen, given what it would cover there.
    Placement GivenWay(const Rect& seen, Vec2 owner, Vec2 foot, const Rect& screen, const std::vector<Rect>& kept,
                       float units) const;
    /// The same, worked out once a frame while neither the camera nor the canvas moves: a sign is asked where it is by
    /// its tail, by its drawing and by every touch, and its choice of side must not be made twice.
    Placement Placed(const Camera& camera) const;

    /// Where a sign that keeps on the screen is aimed at one frame, and how much of a jump it made to get there is
    /// still left to ease away, so that it glides and shrinks when its way off the HUD changes instead of leaping.
    struct Easing {
        std::int64_t frame = -1;
        float scale = 1;
        Vec2 shift{0};
        float scaleLeft = 0;
        Vec2 shiftLeft{0};

        Placement Shown(Vec2 middle) const {
            const float shown = scale + scaleLeft;
            return {.slide = shift + shiftLeft - (1 - shown) * middle, .scale = shown, .middle = middle};
        }
    };
    Easing Eased(const Placement& target, std::int64_t frame) const;
    /// A sign still easing away a jump lags behind its aim, which may rush along an edge as the camera sweeps past its
    /// object; it is slid back inside the screen rather than be seen cut off there.
    Placement OnScreen(const Camera& camera, Placement place) const;

    /// Where its object is seen to stand: on the ground under the sign, or at its holder's feet.
    Vec2 OwnerFoot(const Camera& camera) const;
    /// The pixels taken to show its object: from `tip`, where the sign's point is seen, down to `foot`, below what the
    /// sign itself covers at `seen` when not slid.
    Rect OwnerArea(Vec2 tip, Vec2 foot, const Rect& seen, float margin) const;

    void FitScreen();
    /// What its shown children cover, in canvas units from its object.
    std::optional<Rect> ContentArea() const;

    Setup _setup;
    /// The way a sign that keeps on the screen last took off the HUD, kept while another is not clearly shorter.
    mutable int _slideSide = kNoSide;
    /// Whether it last stayed by its owner, shrunk into the room the HUD leaves, instead of being slid off it.
    mutable bool _isTucked = false;
    /// Whether it last took a way off the areas that it keeps off where it can, which the shortest one led onto.
    mutable bool _isAside = false;
    /// Whether it last had too little room to show.
    mutable bool _isShrunkAway = false;
    struct KeptPlacement {
        std::int64_t frame = -1;
        const Camera* camera = nullptr;
        Mat4 view{0};
        Mat4 canvas{0};
        Placement place;
    };
    mutable KeptPlacement _kept;
    mutable Easing _easing;  ///< This frame's.
    mutable Easing _eased;   ///< The frame before's.
};

/// Fades everything under its object as one, and decides whether any of it can be touched.
class CanvasGroup final : public Widget {
public:
    struct Setup {
        float alpha = 1;
        bool blocksInput = true;   ///< When off, touches pass through as if nothing were there.
        bool interactable = true;  ///< When off, buttons under it still catch touches but do nothing.
    };

    CanvasGroup() = default;
    explicit CanvasGroup(Setup setup) : _setup(setup) {}

    float Alpha() const { return _setup.alpha; }
    void SetAlpha(float alpha) { _setup.alpha = Clamp01(alpha); }
    Tween FadeTo(float alpha, float duration);
    void KillTweens() { Tween::KillAll(*this); }

    bool BlocksInput() const { return _setup.blocksInput; }
    void SetBlocksInput(bool blocks) { _setup.blocksInput = blocks; }
    bool IsInteractable() const { return _setup.interactable; }
    void SetInteractable(bool interactable) { _setup.interactable = interactable; }

private:
    void OnAttached() override;
    void Restyle(UiBrush& brush, const Rect& area) const override;
    bool AdmitsTap(bool /*inside*/) const override { return _setup.blocksInput; }

    Setup _setup;
};

/// Cuts off whatever is drawn or touched outside its object's rectangle.
class RectMask final : public Widget {
private:
    void Restyle(UiBrush& brush, const Rect& area) const override;
    bool AdmitsTap(bool inside) const override { return inside; }
};

}  // namespace engine
