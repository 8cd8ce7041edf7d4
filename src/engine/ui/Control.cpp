/*
 * Tells whether a control answers to touches, by its own flag and the canvas groups above it, and
 * whether one at a point would get to it.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a group there counts too.
    for (const GameObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Find<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

bool Control::IsReachableAt(Vec2 point) const {
    return IsActiveAndEnabled() && IsInteractable() && Shared<UiSystem>().ControlAt(point) == this;
}

}  // namespace engine
