#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A window onto a longer list, moved by dragging, by a flick or by the mouse wheel. A drag that begins on a button
/// inside it scrolls instead of clicking. Put a `RectMask` beside it to cut off the rest.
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

}  // namespace engine
