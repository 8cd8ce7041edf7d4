/*
 * Places pointers on a rectangle just inside the screen's edge. BorderPoint turns a viewport
 * position into a point of that rectangle, and ClearAlongBorder slides it round until the
 * pointer's shape overlaps none of the kept areas. The slide works in one dimension: Along turns a
 * point into a distance round the border and At turns it back, so both must count from the same
 * corner in the same direction.
 */
#include "core/widgets/BorderPointers.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace core {
namespace {

bool IsClear(Vec2 at, const Rect& shape, const std::vector<Rect>& kept) {
    const Rect drawn{at + shape.min, at + shape.max};
    return std::ranges::none_of(kept, [&](const Rect& area) { return drawn.Overlaps(area); });
}

/// How far along the border a point of it lies, counted round from its bottom left corner through the bottom right.
float Along(const Rect& border, Vec2 point) {
    // On a border 100 wide and 50 high, the middle of the right side gives 100 + 25 = 125, and At
    // turns 125 back into that point.
    const Vec2 size = border.Size();
    const Vec2 in = glm::clamp(point, border.min, border.max) - border.min;
    const float toBottom = in.y, toRight = size.x - in.x, toTop = size.y - in.y, toLeft = in.x;
    const float nearest = std::min({toBottom, toRight, toTop, toLeft});
    if (nearest == toBottom) return in.x;
    if (nearest == toRight) return size.x + in.y;
    if (nearest == toTop) return size.x + size.y + toRight;
    return 2 * size.x + size.y + toTop;
}

/// The point of the border that lies so far along it, round and round.
Vec2 At(const Rect& border, float along) {
    const Vec2 size = border.Size();
    const float round = 2 * (size.x + size.y);
    // A remainder keeps the sign of its input, so a round is added and the remainder taken again:
    // with a round of 300, -20 becomes 280.
    along = std::fmod(std::fmod(along, round) + round, round);
    if (along < size.x) return border.min + Vec2(along, 0);
    along -= size.x;
    if (along < size.y) return {border.max.x, border.min.y + along};
    along -= size.y;
    if (along < size.x) return {border.max.x - along, border.max.y};
    return {border.min.x, border.max.y - (along - size.x)};
}

}  // namespace

Rect ScreenBorder(Vec2 margin) {
    const Vec2 pixels = margin * Canvas::ScaleFactor();
    return {pixels, Input::ScreenSize() - pixels};
}

Vec2 BorderPoint(Vec3 viewport, const Rect& border) {
    const Vec2 fromCentre = (Vec2(viewport) - 0.5f) * (viewport.z < 0 ? -1.f : 1.f);
    // Dividing by twice the larger offset puts the point on the screen's edge: (0.1, 0.2) from the
    // centre becomes (0.75, 1). The floor avoids dividing by zero at dead centre.
    const float reach = std::max({std::abs(fromCentre.x), std::abs(fromCentre.y), 1e-5f});
    return glm::clamp((fromCentre / (2 * reach) + 0.5f) * Input::ScreenSize(), border.min, border.max);
}

std::optional<Vec2> ClearAlongBorder(Vec2 point, const Rect& shape, const Rect& border, const std::vector<Rect>& kept,
                                     float step) {
    if (IsClear(point, shape, kept)) return point;
    if (border.IsEmpty() || step <= 0) return std::nullopt;
    const float from = Along(border, point);
    // Going half the round both ways covers the whole border.
    const float halfRound = border.Size().x + border.Size().y;
    for (float distance = step; distance <= halfRound; distance += step) {
        for (const float way : {1.f, -1.f}) {
            Vec2 tried = At(border, from + distance * way);
            if (IsClear(tried, shape, kept)) return tried;
        }
    }
    return std::nullopt;
}

}  // namespace core
