#pragma once

#include "engine/base/Color.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// What images and texts share: a colour, and the rectangle of their object, which they fill.
class Graphic : public Widget {
public:
    UiRect& Frame() const { return Object().Get<UiRect>(); }

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Alpha() const { return _tint.a; }
    void SetAlpha(float alpha) { _tint.a = alpha; }

    Tween TintTo(Color tint, float duration);
    Tween FadeTo(float alpha, float duration);
    /// Those of the graphic itself, not its object's moves and pops.
    void KillTweens() { Tween::KillAll(*this); }

protected:
    explicit Graphic(Color tint) : _tint(tint) {}

private:
    Color _tint;
};

}  // namespace engine
