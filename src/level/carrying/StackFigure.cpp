#include "level/carrying/StackFigure.h"

#include "engine/ui/UiSystem.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"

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
    const BackpackController& stack = *_setup.stack;
    if (stack.Items().empty() || !stack.DownPoint().IsActive()) return _setup.height;
    const int top = Count(stack.Items()) - 1;
    const BackpackItem* item = stack.Items().back().Get();
    const float topHeight = stack.GetBackpackPosition(top).y + (item ? item->Size().y / 2 : 0);
    return std::max(_setup.height, topHeight - Object().Position().y);
}

}  // namespace level
