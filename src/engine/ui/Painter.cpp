/*
 * Builds shapes as signed distance functions, negative inside, and samples them into pixels. Each
 * operation wraps the distance of its operands in a new function and works out matching bounds.
 * Painter visits only the pixels near those bounds, so bounds that are too small would clip the
 * shape. Colours are blended premultiplied and turned back only when the picture is taken.
 */
#include "engine/ui/Painter.h"

namespace engine {
namespace {

// Throws on an empty list, through at().
Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds{points.at(0), points.at(0)};
    for (Vec2 point : points) bounds.Include(point);
    return bounds;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor covers a segment of no length: t becomes 0 and the result is the distance to that
    // one point.
    const float t = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f));
    return glm::distance(point, from + along * t);
}

float DistanceToLine(Vec2 point, const std::vector<Vec2>& line) {
    // With fewer than two points this stays at the maximum, so such a line paints nothing.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < line.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(point, line[i - 1], line[i]));
    }
    return nearest;
}

/// `loop` ends with its first point.
bool Encloses(const std::vector<Vec2>& loop, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Vec2 a = loop[i - 1];
        const Vec2 b = loop[i];
        // Skips edges that do not cross the point's height, among them level ones, which would
        // divide by zero below. A corner exactly at that height counts as below it, so two edges
        // that meet there are not miscounted.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        // Each crossing to the right of the point flips the answer, so an odd number means inside.
        inside ^= point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    }
    return inside;
}

Vec2 Rotated(Vec2 point, float degrees) {
    const float angle = glm::radians(degrees);
    return Vec2(point.x, point.y) * std::cos(angle) + Vec2(-point.y, point.x) * std::sin(angle);
}

float Perimeter(const Outline& line) {
    float length = 0;
    for (std::size_t i = 0; i < line.size(); ++i) length += glm::distance(line[i], line[(i + 1) % line.size()]);
    return length;
}

// Walks side by side and wraps round past the last corner. On a square of side 10, a distance of
// 25 uses up two sides and ends halfway along the third.
Vec2 PointAlong(const Outline& line, float distance) {
    for (std::size_t i = 0;; ++i) {
        const Vec2 from = line[i % line.size()];
        const Vec2 to = line[(i + 1) % line.size()];
        const float length = glm::distance(from, to);
        if (distance <= length) return Lerp(from, to, InverseLerp(0, length, distance));
        distance -= length;
    }
}

}  // namespace

Figure Figure::Circle(float radius, Vec2 center) {
    // With the corner radius at half the size, the box's straight sides vanish and its distance
    // becomes that from the centre less the radius.
    return Box(Vec2(2 * radius), radius, center);
}

Figure Figure::Box(Vec2 size, float cornerRadius, Vec2 center) {
    return {Rect::Around(center, size), [=](Vec2 point) {
                // Measured from the inner box on whose corners the rounding is centred. For a 10 x
                // 6 box with radius 1, the point (6, 0) gives (2, -2), hence 2 + 0 - 1 = 1
                // outside; the centre gives (-4, -2), hence 0 - 2 - 1 = -3.
                const Vec2 beyond = glm::abs(point - center) - size * 0.5f + cornerRadius;
                const float inside = std::min(std::max(beyond.x, beyond.y), 0.0f);
                return glm::length(glm::max(beyond, Vec2(0))) + inside - cornerRadius;
            }};
}

Figure Figure::Polygon(Outline corners) {
    // Closes the loop, as Encloses needs and so that DistanceToLine sees the last side.
    corners.push_back(corners.at(0));
    return {BoundsOf(corners),
            [=](Vec2 point) { return DistanceToLine(point, corners) * (Encloses(corners, point) ? -1 : 1); }};
}

Figure Figure::Line(std::vector<Vec2> points, float width) {
    return Figure{BoundsOf(points), [=](Vec2 point) { return DistanceToLine(point, points); }}.Grown(width / 2);
}

Figure Figure::Moved(Vec2 offset) const {
    // Captures a copy of the figure, since the result may outlive it: Line and Stroke call Grown
    // on a temporary.
    return {{bounds.min + offset, bounds.max + offset}, [=, *this](Vec2 point) { return distance(point - offset); }};
}

Figure Figure::Turned(float degrees) const {
    // The farthest that a corner of the bounds lies from zero, so the square holds the figure at
    // whatever angle. Bounds from (-3, -4) to (3, 4) give 5.
    const float reach = glm::length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
    return {{Vec2(-reach), Vec2(reach)}, [=, *this](Vec2 point) { return distance(Rotated(point, -degrees)); }};
}

Figure Figure::Grown(float amount) const {
    return {bounds.Inset(Insets::All(-amount)), [=, *this](Vec2 point) { return distance(point) - amount; }};
}

Figure Figure::Stroke(float width) const {
    // Without its sign the distance is zero on the edge and grows both ways; a width of 4 then
    // covers -2 to 2.
    return Figure{bounds, [*this](Vec2 point) { return std::abs(distance(point)); }}.Grown(width / 2);
}

Figure Figure::operator|(const Figure& other) const {
    return {BoundsOf({bounds.min, bounds.max, other.bounds.min, other.bounds.max}),
            [*this, other](Vec2 point) { return std::min(distance(point), other.distance(point)); }};
}

Figure Figure::operator&(const Figure& other) const {
    // Outside a corner where the two edges cross, this is less than the true distance, so growing
    // the result keeps that corner sharp.
    return {bounds.Intersection(other.bounds),
            [*this, other](Vec2 point) { return std::max(distance(point), other.distance(point)); }};
}

Figure Figure::operator-(const Figure& other) const {
    // Negating the distance swaps the other's inside and outside. Taking away never adds area, so
    // the bounds can stay.
    return {bounds, [*this, other](Vec2 point) { return std::max(distance(point), -other.distance(point)); }};
}

Painter::Painter(Vec2 size, float pixelsPerUnit)
    : _pixelsPerUnit(pixelsPerUnit),
      _size(glm::round(size * pixelsPerUnit)),
      _pixels(std::size_t(_size.x) * _size.y, kClear) {}

void Painter::Fill(const Figure& figure, Color color) {
    const Vec2 middle = Vec2(_size) * 0.5f;
    // The margin leaves room for the soft edge, which reaches half a pixel past the figure, and
    // for the rounding to whole pixels. Clamping lets a figure hang over the picture's side.
    const glm::ivec2 first = glm::max(glm::ivec2(figure.bounds.min * _pixelsPerUnit + middle) - 1, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(figure.bounds.max * _pixelsPerUnit + middle) + 2, _size);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f - middle) / _pixelsPerUnit;
            // Cover falls from 1 to 0 across one pixel and is half on the edge itself: at 2 pixels
            // per unit, a point 0.1 outside gets 0.5 - 0.2 = 0.3.
            const float cover = Clamp01(0.5f - figure.distance(point) * _pixelsPerUnit) * color.a;
            // Rows are stored from the top while y points up, so y = 0 lands in the last row.
            Color& pixel = _pixels[std::size_t(_size.y - 1 - y) * _size.x + x];
            pixel = color.WithAlpha(1) * cover + pixel * (1 - cover);
        }
    }
}

void Painter::Fill(const Figure& figure, Color color, Color border, float borderWidth) {
    // The border is a whole larger figure underneath, not a ring, so it shows through a
    // translucent fill.
    Fill(figure.Grown(borderWidth), border);
    Fill(figure, color);
}

void Painter::Dashes(const Outline& line, int count, float share, float width, Color color) {
    constexpr int kPieces = 5;
    const float stretch = Perimeter(line) / float(count);
    for (int dash = 0; dash < count; ++dash) {
        std::vector<Vec2> points;
        // Follows the outline, so a dash can bend round a corner. With a perimeter of 100, 10
        // dashes and a share of 0.6, dash 2 runs from 20 to 26, plus half a width at each round
        // end.
        for (int i = 0; i <= kPieces; ++i) points.push_back(PointAlong(line, (dash + share * i / kPieces) * stretch));
        Fill(Figure::Line(points, width), color);
    }
}

Bitmap Painter::Picture() const {
    Bitmap picture(_size.x, _size.y);
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const Color pixel = _pixels[i];
        // Undoes the premultiplying: (0.5, 0, 0, 0.5) becomes (1, 0, 0, 0.5). Clear pixels are
        // skipped, as they would divide by zero.
        if (pixel.a > 0) picture.pixels[i] = Pack((pixel * (1 / pixel.a)).WithAlpha(pixel.a));
    }
    return picture;
}

}  // namespace engine
