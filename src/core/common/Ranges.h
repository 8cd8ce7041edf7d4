#pragma once

#include "core/Game.h"

namespace engine {
class ContentNode;
}

namespace core {

/// Bounds for a value that is drawn anew each time. Content writes it as `[min, max]`.
template <class T>
struct BaseRange {
    T Min{};
    T Max{};

    /// A whole number is never `Max`, unless the bounds are equal; a fraction can be.
    T GetRandom() const { return Rng().Range(Min, Max); }

    bool operator==(const BaseRange&) const = default;
};

using IntRange = BaseRange<int>;
using FloatRange = BaseRange<float>;

void Read(const ContentNode& node, IntRange& range);
void Read(const ContentNode& node, FloatRange& range);

}  // namespace core
