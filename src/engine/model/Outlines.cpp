/*
 * Makes closed outlines, reshapes and measures them, and cuts them into triangles. The last point
 * joins the first without repeating it. Ellipses, rounded rectangles and blobs run anticlockwise
 * in (x, y), stars and hearts clockwise; `Grown` and `Triangulate` take either, as they first ask
 * `SignedArea` which way the points go.
 */
#include "engine/model/Outlines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/base/Random.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float AngleOf(int step, int steps) {
    return 2 * kPi * float(step) / float(steps);
}

/// Whether the corner at `b` is convex and holds none of the points that remain.
bool IsEar(const Outline& outline, const std::vector<std::uint32_t>& remaining, Vec2 a, Vec2 b, Vec2 c) {
    // Expects an anticlockwise outline, where a corner that bends inwards or runs straight gives 0
    // or less.
    if (Cross(b - a, c - b) <= 0) return false;
    return std::none_of(remaining.begin(), remaining.end(), [&](std::uint32_t index) {
        const Vec2 p = outline[index];
        // Compared by position, not index, so that another point lying exactly on a corner does
        // not block the ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Outline EllipseOutline(Vec2 radii, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float angle = AngleOf(i, points);
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radii);
    }
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int tips) {
    Outline outline;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = AngleOf(i, tips * 2);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

Outline HeartOutline(float halfWidth) {
    constexpr int kPoints = 24;
    Outline outline;
    for (int i = 0; i < kPoints; ++i) {
        const float t = AngleOf(i, kPoints);
        // At t = 0 this is 5, the notch, and halfway round it is -17, the tip: the heart reaches
        // from 0.31 to -1.06 half widths on its axis.
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back(Vec2(std::pow(std::sin(t), 3.0f), y / 16) * halfWidth);
    }
    return outline;
}

Outline RoundedRectOutline(Vec2 size, float cornerRadius, int pointsPerCorner) {
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // Each corner spans a quarter turn with both ends included: 3 points give 2 steps, at 0, 45
    // and 90 degrees, and the next corner starts at 90 again round its own centre. Even 1 point
    // per corner yields 2. The radius must not exceed half the shorter side, or the centres change
    // places.
    const int steps = std::max(pointsPerCorner - 1, 1);
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = kCorners[corner] * (size * 0.5f - cornerRadius);
        for (int i = 0; i <= steps; ++i) {
            const float angle = AngleOf(corner * steps + i, 4 * steps);
            outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * cornerRadius);
        }
    }
    return outline;
}

Outline BlobOutline(Random& random, Vec2 radii, int points, float wobble, float squareness) {
    // Braces evaluate from left to right, so the same random state gives the same blob.
    const Vec3 phase{random.Range(0.0f, 2 * kPi), random.Range(0.0f, 2 * kPi), random.Range(0.0f, 2 * kPi)};
    const float ripples = points > 40 ? 9 : 5;
    // The power works on the absolute value, as a negative base with a fractional exponent gives
    // NaN, and the sign is put back. A squareness of 0 leaves an ellipse; 0.5 moves 0.71 out to
    // 0.84, towards the corners.
    const auto square = [&](float value) { return std::copysign(std::pow(std::abs(value), 1 - squareness), value); };
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float t = AngleOf(i, points);
        // Whole numbers of waves per turn let the end meet the start. The swell stays within 1.65,
        // so a wobble of 0.1 changes the radius by at most 16.5%.
        const float swell = 0.6f * std::sin(2 * t + phase.x) + 0.6f * std::sin(3 * t + phase.y) +
                            0.45f * std::sin(ripples * t + phase.z);
        outline.push_back(Vec2(square(std::cos(t)), square(std::sin(t))) * radii * (1 + wobble * swell));
    }
    return outline;
}

Outline Scaled(Outline outline, Vec2 factors) {
    for (Vec2& point : outline) point *= factors;
    return outline;
}

Outline Moved(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

Outline Grown(const Outline& outline, float by) {
    const float turn = SignedArea(outline) < 0 ? -1.f : 1.f;  // Outwards is to the right of an anticlockwise walk.
    const auto outwards = [turn](Vec2 from, Vec2 to) {
        const Vec2 along = glm::normalize(to - from);
        return Vec2(along.y, -along.x) * turn;
    };
    const std::size_t count = outline.size();
    Outline grown;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = outwards(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = outwards(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + the dot product moves both edges out by exactly `by`: at a right angle
        // (1, 0) and (0, 1) give a shift of (by, by). Sharp corners shoot out further, and one
        // that folds straight back would divide by 0. Neighbouring points must differ, as an edge
        // without length has no direction.
        grown.push_back(outline[i] + (before + after) * (by / (1 + glm::dot(before, after))));
    }
    return grown;
}

// The shoelace sum: positive for anticlockwise outlines, 0 for an empty one.
float SignedArea(const Outline& outline) {
    float doubled = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) doubled += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return doubled / 2;
}

// Gives 0 inside, and infinity for an outline without points.
float DistanceTo(const Outline& outline, Vec2 point) {
    float nearest = std::numeric_limits<float>::infinity();
    bool inside = false;
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
        const Vec2 from = outline[previous];
        const Vec2 side = outline[i] - from;
        const float length = glm::dot(side, side);
        // `length` is the squared length, and 0 where two neighbouring points coincide.
        const float along = length > 0 ? Clamp01(glm::dot(point - from, side) / length) : 0;
        nearest = std::min(nearest, glm::distance(point, from + side * along));
        // Counts the edges crossed on the way to +x; an odd number means inside. The first test
        // also rules out level edges, so it must come before the division by `side.y`.
        if ((from.y > point.y) != (outline[i].y > point.y) && point.x < from.x + side.x * (point.y - from.y) / side.y) {
            inside = !inside;
        }
    }
    return inside ? 0 : nearest;
}

// Cuts off one ear at a time, giving n - 2 anticlockwise triangles for n points, as indices into
// the outline as passed. Fewer than 3 points give none.
std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (SignedArea(outline) < 0) std::reverse(remaining.begin(), remaining.end());

    std::vector<std::uint32_t> triangles;
    std::size_t corner = 0;
    std::size_t misses = 0;
    while (remaining.size() >= 3) {
        const std::size_t count = remaining.size();
        corner %= count;
        const std::uint32_t a = remaining[(corner + count - 1) % count];
        const std::uint32_t b = remaining[corner];
        const std::uint32_t c = remaining[(corner + 1) % count];
        // After a whole round without an ear only slivers are left, and any corner will do.
        if (misses < count && !IsEar(outline, remaining, outline[a], outline[b], outline[c])) {
            ++misses;
        } else {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + std::ptrdiff_t(corner));
            misses = 0;
        }
        // After a cut, `corner` already stands at the next point, so this skips it and spreads the
        // cuts instead of fanning them from one point: a regular hexagon loses 0, 2 and 4 before
        // its last triangle.
        ++corner;
    }
    return triangles;
}

}  // namespace engine
