/*
 * Turns a two-element content array into integer or float bounds through one shared template,
 * rejecting a minimum above the maximum.
 */
#include "core/common/Ranges.h"

#include "engine/content/Content.h"

namespace core {
namespace {

template <class T>
BaseRange<T> ReadBounds(const ContentNode& node) {
    const auto bounds = node.As<std::vector<T>>();
    // Equal bounds are accepted, so [3, 3] gives a fixed value.
    if (bounds.size() != 2 || bounds[0] > bounds[1]) node.Fail("expected [min, max]");
    return {bounds[0], bounds[1]};
}

}  // namespace

void Read(const ContentNode& node, IntRange& range) {
    range = ReadBounds<int>(node);
}

void Read(const ContentNode& node, FloatRange& range) {
    range = ReadBounds<float>(node);
}

}  // namespace core
