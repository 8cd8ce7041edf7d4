#include "engine/ui/ScreenFit.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Where the own space of an object under `canvas` lies in the canvas's, as laid out: the pops and pulses of the
/// objects between them are left out, and only what fits shrank counts.
struct LaidOut {
    Vec2 origin{0};
    float scale = 1;

    LaidOut(const GameObject& object, const Canvas& canvas) {
        for (const GameObject* at = &object; at && at != &canvas.Object(); at = at->Parent()) {
            const ScreenFit* fit = at->Find<ScreenFit>();
            const float fitted = fit ? fit->Fitted() : 1;
            origin = Vec2(at->LocalPosition()) + fitted * origin;
            scale *= fitted;
        }
    }
};

}  // namespace

float ScreenFit::Fitted() const {
    return Object().LocalScale().x;
}

void ScreenFit::Fit() {
    const Canvas* canvas = Object().FindInParents<Canvas>();
    const UiRect* rect = Object().Find<UiRect>();
    const GameObject* parent = Object().Parent();
    if (!canvas || !canvas->IsOnScreen() || !rect || !parent) return;

    // Its full size, measured from its pivot, against the room that the canvas leaves on each side of that point.
    const LaidOut within(*parent, *canvas);
    const Vec2 pivot = within.origin + within.scale * Vec2(Object().LocalPosition());
    const Rect shown = rect->Area().Inset(_setup.overhang * -1);
    const Rect area{shown.min * within.scale, shown.max * within.scale};
    const Rect room = canvas->Area().Inset(Insets::All(kMargin));
    float fitted = _largest;
    const auto limit = [&fitted](float reach, float space) {
        if (reach > 0 && space > 0) fitted = std::min(fitted, space / reach);
    };
    for (const int axis : {0, 1}) {
        limit(-area.min[axis], pivot[axis] - room.min[axis]);
        limit(area.max[axis], room.max[axis] - pivot[axis]);
    }
    Object().SetLocalScale(fitted);
}

}  // namespace engine
