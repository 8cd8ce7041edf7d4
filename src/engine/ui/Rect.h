#pragma once

#include <limits>

#include "engine/base/Math.h"

namespace engine {

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }

    Vec2 Sum() const { return {left + right, bottom + top}; }
    Insets operator*(float factor) const { return {left * factor, bottom * factor, right * factor, top * factor}; }
};

/// An upright rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    /// Holds no point, and grows round each one that it includes.
    static Rect Nothing() {
        return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// Whether the two share some area; an edge or a corner alone does not count.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    void Include(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    bool operator==(const Rect&) const = default;
};

/// Points of a rectangle as shares of its size, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

}  // namespace engine
