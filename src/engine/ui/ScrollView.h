#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A window onto a longer list, moved by dragging, by a flick or by the mouse wheel. A drag that begins on a button
/// inside it scrolls instead of clicking. Put a `RectMask` beside it to cut off the rest, and a `ScrollCue` in it at
/// each end to show that there is more.
class ScrollView final : public Control {
public:
    struct Setup {
        /// A child with its anchor and pivot on the top edge; when horizontal, on the left edge.
        Handle<UiRect> content;
        bool horizontal = false;
    };

    explicit ScrollView(Setup setup) : _setup(std::move(setup)) {}

    UiRect& Content() const { return *_setup.content; }

    /// Canvas units scrolled from the start of the list, and the most there can be.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    Tween ScrollTo(float offset, float duration);
    /// The offset that brings something in the list as near to the middle as it can come.
    float OffsetOf(const GameObject& item) const;
    bool IsAtEnd() const { return Offset() >= MaxOffset() - 1; }

private:
    friend class UiSystem;

    void OnLateFrame() override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerHeld(Vec2 point) override;
    void OnPointerUp(bool isTap) override;

    void TurnWheel(float notches);
    /// The direction in which the content moves as the offset grows.
    Vec2 Axis() const { return _setup.horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
    void MoveContent(float offset);

    Setup _setup;
    float _grabbedAt = 0;  ///< The finger's place along the axis, less the offset.
    float _speed = 0;
    bool _isDragged = false;
};

/// Shows what it holds, such as a fade and an arrow, at one end of a scroll view while more of the list lies beyond
/// that end, of which a player would otherwise know nothing. It clears as that end comes into view. It stands over
/// the list and lets every touch through to it.
class ScrollCue final : public Widget {
public:
    struct Setup {
        Handle<ScrollView> list;
        bool atStart = false;  ///< The top, or the left of a horizontal list; else the other end.
        float reach = 40;      ///< Canvas units of the list beyond that end from which on it is wholly seen.
    };

    explicit ScrollCue(Setup setup) : _setup(std::move(setup)) {}

    /// How strongly it shows, from 0 with nothing beyond its end to 1.
    float Strength() const;

private:
    /// Of the list beyond its end that still counts as in view, as for `ScrollView::IsAtEnd`.
    static constexpr float kSlack = 1;

    void Restyle(UiBrush& brush, const Rect& area) const override;
    bool AdmitsTap(bool /*inside*/) const override { return false; }

    Setup _setup;
};

}  // namespace engine
