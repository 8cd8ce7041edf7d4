#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Canvas;

/// Where a widget sits in its parent's rectangle, in canvas units: x right, y up.
struct UiPlace {
    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot = anchor::kCenter;  ///< The point that `position` places, and that pops and turns go about.
    Vec2 position{0};              ///< From the anchor.
    Vec2 size{0};                  ///< On top of the span between the anchors.

    /// With its centre `position` away from one point of the parent.
    static UiPlace At(Vec2 anchor, Vec2 position, Vec2 size);
    static UiPlace Centered(Vec2 size, Vec2 position = Vec2(0));
    /// Covers the parent, short of a margin.
    static UiPlace Fill(float margin = 0);
    static UiPlace Fill(const Insets& margins);
    /// As wide as the parent short of `margin` on each side, with its centre `y` above the level `anchorY`.
    static UiPlace Across(float anchorY, float y, float height, float margin = 0);

    /// The same, but `position` places that point instead of the centre.
    UiPlace Pivoted(Vec2 point) const;
};

/// The rectangle of a widget. Its position is simply its object's, so every move, pop and shake of an object works on
/// widgets too; anchors act only when the parent's size changes, and nothing is computed from frame to frame.
/// On a screen canvas an object's world position is its point on the screen, in pixels.
class UiRect : public Widget {
public:
    /// A new child of `parent` with a rectangle.
    static UiRect& Create(GameObject& parent, std::string name, const UiPlace& place);

    UiRect& SetPlace(const UiPlace& place);

    /// In the object's own space, whose origin is the pivot.
    Rect Area() const;
    /// The same, for a caller that knows the parent's area.
    Rect AreaWithin(const Rect& parentArea) const;
    Vec2 Size() const { return Area().Size(); }
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return _pivot; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Tween AnchoredMoveTo(Vec2 position, float duration);
    Tween ResizeTo(Vec2 size, float duration);

    /// Where a point of the rectangle is seen, in pixels; on a world canvas, through the main camera.
    Vec2 ScreenPoint(Vec2 share = anchor::kCenter) const;
    /// The same, for a caller that knows the canvas it is under.
    Vec2 ScreenPoint(const Canvas& canvas, Vec2 share) const;
    /// The upright rectangle between two opposite corners as they are seen, in pixels.
    Rect ScreenArea() const;
    Rect ScreenArea(const Canvas& canvas) const;
    /// For a widget on a screen canvas: a pixel in the rectangle's own space.
    Vec2 FromScreen(Vec2 pixel) const;
    /// For a widget on a screen canvas: puts the pivot on a pixel, or over a point that the main camera sees.
    void MoveToScreen(Vec2 pixel);
    void MoveOver(Vec3 worldPoint);

protected:
    UiRect(Vec2 size) : _extraSize(size) {}

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class GameObject;

    UiRect() = default;

    Rect ParentArea() const;
    Vec2 AnchorPoint(const Rect& parentArea) const;
    void CarryChildren(const Rect& before, const Rect& after);

    Vec2 _anchorMin = anchor::kCenter;
    Vec2 _anchorMax = anchor::kCenter;
    Vec2 _pivot = anchor::kCenter;
    Vec2 _extraSize{0};
};

}  // namespace engine
