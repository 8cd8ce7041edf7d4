/*
 * Each tween reads its starting tint when the outer function runs, not when the tween is made;
 * fading touches the alpha alone.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Tween Graphic::TintTo(Color tint, float duration) {
    return Tween::Deferred(
        *this, duration, [this, tint] { return [this, tint, from = _tint](float t) { _tint = Lerp(from, tint, t); }; });
}

Tween Graphic::FadeTo(float alpha, float duration) {
    return Tween::Deferred(*this, duration, [this, alpha] {
        return [this, alpha, from = _tint.a](float t) { _tint.a = Lerp(from, alpha, t); };
    });
}

}  // namespace engine
