#include "level/carrying/StackFigure.h"

#include "engine/ui/UiSystem.h"
#include "level/carrying/BackpackController.h"

namespace level {
namespace {

/// Metres that the stack may grow or shrink before its figure follows, so that goods settling on his back do not
/// have it renamed every frame.
constexpr float kHeightTolerance = 0.05f;

}  // namespace

void StackFigure::OnCreated() {
    _kept = _setup.height;
    Shared<UiSystem>().KeepSignsOff(Object(), _setup.radius, _kept);
}

void StackFigure::OnLateFrame() {
    const float height = SeenHeight();
    if (std::abs(height - _kept) < kHeightTolerance) return;
    _kept = height;
    Shared<UiSystem>().KeepSignsOff(Object(), _setup.radius, _kept);
}

float StackFigure::SeenHeight() const {
    const std::optional<float> top = _setup.stack->SeenTop();
    return top ? std::max(_setup.height, *top - Object().Position().y) : _setup.height;
}

}  // namespace level
