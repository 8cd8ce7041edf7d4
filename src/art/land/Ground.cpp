/*
 * Draws flat ground as coloured polygons stacked in thin layers, where the layer and not the order
 * of the calls decides what covers what. Areas such as lawns and ponds are outlines scaled about
 * zero and then moved to their centre. Paths, creeks and rail beds are bands that follow a line,
 * and each band takes its edges from DirectionAt and Beside. Smoothed prepares such a line, and
 * the spacing it gives also sets how often sleepers, hoof prints and spots occur.
 */
#include "art/land/Ground.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// From the bottom up. Two colours never share a layer, because they would flicker where they overlap.
enum class Layer {
    // The place in this list gives the height: kGroundTop * index / Count. With 14 layers they lie
    // 0.0025 apart, Water at 0.025 and Marks at 0.0325. A new layer squeezes the others closer,
    // but the topmost still stays below kGroundTop.
    Plain,
    DarkMottle,
    LightMottle,
    LawnRim,
    Lawn,
    DarkGrass,
    LightGrass,
    Dirt,
    Bank,
    Shallows,
    Water,
    PathRim,
    Path,
    Marks,
    Count
};

constexpr float kHorizon = 200;
constexpr float kMottlesPerArea = 0.06f;

Place On(Layer layer, Vec2 point = {}) {
    return At(OnGround(point, kGroundTop * float(layer) / float(Layer::Count)));
}

Color RimOfPath(const LandPalette& palette) {
    return Lerp(palette.path, palette.ground, 0.5f);
}

Color Shallows(const LandPalette& palette) {
    return Lerp(palette.water, Rgb(0xC8F4E0), 0.45f);
}

// The furthest reach from zero on either axis, which is half the size only if the outline is
// centred there.
Vec2 ExtentOf(const Outline& outline) {
    Vec2 extent{0};
    for (const Vec2& point : outline) extent = glm::max(extent, glm::abs(point));
    return extent;
}

// Scales each axis on its own, so that both reach `margin` further: an extent of (4, 2) grown by
// 0.3 is scaled by (1.075, 1.15) to (4.3, 2.3). Neither extent may be zero, and a negative margin
// has to be smaller than both, or the outline collapses or flips.
Outline Grown(const Outline& outline, float margin) {
    return Scaled(outline, 1.f + margin / ExtentOf(outline));
}

// Looks from the point before to the point after, which halves the turn at a bend. At either end
// the missing neighbour is replaced by the point itself. The line must not be empty.
Vec2 DirectionAt(const Polyline& line, std::size_t i) {
    const Vec2 span = line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1];
    return Normalized(Vec3(span, 0));
}

/// The point that is `offset` to the right of the line.
Vec2 Beside(const Polyline& line, std::size_t i, float offset) {
    const Vec2 direction = DirectionAt(line, i);
    // Along +z the direction is (0, 1), so a positive offset leads towards +x.
    return line[i] + Vec2(direction.y, -direction.x) * offset;
}

struct Band {
    Color color;
    Layer layer;
    float width;
    float wander = 0.1f;  ///< How far each edge strays.
    float offset = 0;
};

void DrawBand(ModelBuilder& m, const Polyline& line, const Band& band) {
    // Drawn once for the whole band, so that `edge` gives the same point each time it is asked and
    // neighbouring pieces meet without a gap.
    const float phase = m.Rng().Range(0.f, 9.f);
    const auto edge = [&](std::size_t i, float side) {
        const float stray = std::sin(float(i) * 0.6f + phase + side) + 0.5f * std::sin(float(i) * 1.4f + side * 2);
        // `stray` reaches 1.5 at most, so a band 2 wide with a wander of 0.1 has edges 0.85 to
        // 1.15 from its middle. The lower limit of 0 keeps the edges of a narrow band from
        // crossing.
        return Beside(line, i, band.offset + side * std::max(band.width / 2 + band.wander * stray, 0.f));
    };
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        m.Polygon(band.color, {edge(i, 1), edge(i + 1, 1), edge(i + 1, -1), edge(i, -1)}, On(band.layer));
    }
}

void DrawRoundedBand(ModelBuilder& m, const Polyline& line, const Band& band) {
    DrawBand(m, line, band);
    // The discs sit on the ends of the line itself and take no account of `offset`, so a band set
    // to one side goes through DrawBand alone.
    for (const Vec2& end : {line.front(), line.back()}) {
        m.Polygon(band.color, EllipseOutline(Vec2(band.width / 2), 14), On(band.layer, end));
    }
}

Outline HoofPrint() {
    // The gap of the shoe is towards negative y and its toe towards positive y, which becomes +z
    // on the ground, so a yaw by the heading points it forwards.
    return {{0.07f, -0.1f},   {0.13f, 0},      {0.08f, 0.11f}, {-0.08f, 0.11f}, {-0.13f, 0},    {-0.07f, -0.1f},
            {-0.04f, -0.08f}, {-0.07f, 0.01f}, {0, 0.06f},     {0.07f, 0.01f},  {0.04f, -0.08f}};
}

}  // namespace

Polyline Smoothed(const Polyline& points, float step) {
    Polyline line;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        // Tangents as long as the stretch keep the pace even, however unevenly the points are spaced.
        const float length = glm::distance(from, to);
        const int steps = std::max(1, int(std::lround(length / step)));
        const Vec2 leaving = DirectionAt(points, i) * length;
        const Vec2 arriving = DirectionAt(points, i + 1) * length;
        for (int k = 0; k < steps; ++k) {
            const float t = float(k) / float(steps);
            // A cubic Hermite curve that passes through the given points. Each stretch stops one
            // step short of its end, because the next one begins there, so no point is doubled and
            // only the very last is added after the loop.
            line.push_back(Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    line.push_back(points.back());
    return line;
}

void DrawPlain(ModelBuilder& m, const LandPalette& palette, Vec2 min, Vec2 max) {
    const Vec2 low = min - kHorizon;
    const Vec2 high = max + kHorizon;
    m.Polygon(palette.ground, {low, {high.x, low.y}, high, {low.x, high.y}}, On(Layer::Plain));

    const Color dark = Lerp(palette.ground, palette.dirt, 0.36f);
    const Color light = Lerp(palette.ground, palette.path, 0.27f);
    // An area of 40 by 30 gets 72 mottles. Their middles stay between the two corners, not out on
    // the wider plain.
    const int count = int((max.x - min.x) * (max.y - min.y) * kMottlesPerArea);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{m.Rng().Range(min.x, max.x), m.Rng().Range(min.y, max.y)};
        const Outline blob = BlobOutline(m.Rng(), Vec2(1.5f, 1) * m.Rng().Range(0.6f, 2.2f), 18, 0.16f);
        m.Polygon(i % 2 ? dark : light, blob, On(i % 2 ? Layer::DarkMottle : Layer::LightMottle, at));
    }
}

void DrawLawn(ModelBuilder& m, const LandPalette& palette, const Outline& outline, Vec2 center) {
    m.Polygon(Lerp(palette.grass, palette.ground, 0.55f), Grown(outline, 0.3f), On(Layer::LawnRim, center));
    m.Polygon(palette.grass, outline, On(Layer::Lawn, center));

    const Color light = Lerp(palette.grass, kHay, 0.17f);
    const Color dark = Lerp(palette.grass, palette.leaf, 0.24f);
    const Vec2 extent = ExtentOf(outline);
    for (int i = 0; i < int(extent.x * extent.y * 0.45f); ++i) {
        // Holding the middles back by 1.1 leaves room for patches up to about 1.17 in radius: on a
        // lawn reaching 6 along x they stay within 4 of its centre. On a very small lawn the limit
        // is 0 and they gather in the middle.
        const Vec2 at = center + m.Rng().InsideUnitCircle() * glm::max(extent * 0.85f - 1.1f, 0.f);
        const Outline blob = BlobOutline(m.Rng(), Vec2(1.3f, 1) * m.Rng().Range(0.35f, 0.9f), 12);
        m.Polygon(i % 2 ? light : dark, blob, On(i % 2 ? Layer::LightGrass : Layer::DarkGrass, at));
    }
}

void DrawDirt(ModelBuilder& m, Color color, const Outline& outline, Vec2 center) {
    m.Polygon(color, outline, On(Layer::Dirt, center));
}

void DrawPond(ModelBuilder& m, const LandPalette& palette, const Outline& outline, Vec2 center) {
    m.Polygon(palette.path, Grown(outline, 0.4f), On(Layer::Bank, center));
    m.Polygon(Shallows(palette), outline, On(Layer::Shallows, center));
    m.Polygon(palette.water, Grown(outline, -0.45f), On(Layer::Water, center));
    const Vec2 extent = ExtentOf(outline);
    for (int i = 0; i < int(extent.x * extent.y); ++i) {
        Outline lily = EllipseOutline(Vec2(m.Rng().Range(0.16f, 0.28f)), 9);
        // Pulling one corner to the middle cuts the notch out of the leaf.
        lily.front() = {0, 0};
        const Vec2 at = center + m.Rng().InsideUnitCircle() * extent * 0.6f;
        m.Polygon(palette.leaf, lily, On(Layer::Marks, at).Yaw(m.Rng().Range(0.f, 360.f)));
    }
}

void DrawPath(ModelBuilder& m, const LandPalette& palette, const Polyline& line, float width) {
    DrawRoundedBand(m, line, {RimOfPath(palette), Layer::PathRim, width + 0.4f, 0.09f});
    DrawRoundedBand(m, line, {palette.path, Layer::Path, width, 0.09f});
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!m.Rng().Chance(width / 6)) continue;
        const Vec2 at = Beside(line, i, m.Rng().Range(-0.4f, 0.4f) * width);
        m.Polygon(RimOfPath(palette), EllipseOutline(Vec2(1.4f, 1) * m.Rng().Range(0.06f, 0.16f), 7),
                  On(Layer::Marks, at));
    }
}

void DrawRuts(ModelBuilder& m, const LandPalette& palette, const Polyline& line) {
    constexpr std::size_t kTrailLength = 16;
    for (const float side : kSides) DrawBand(m, line, {RimOfPath(palette), Layer::Marks, 0.24f, 0.06f, side * 0.78f});
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Prints cover points 0 to 15, pause from 16 to 47 and return at 48.
        if (i / kTrailLength % 3 != 0) continue;
        const Vec2 at = Beside(line, i, (i % 2 ? 0.16f : -0.16f) + 0.15f * std::sin(float(i) * 0.4f));
        m.Polygon(RimOfPath(palette), HoofPrint(), On(Layer::Marks, at).Yaw(HeadingOf(DirectionAt(line, i))));
    }
}

void DrawCreek(ModelBuilder& m, const LandPalette& palette, const Polyline& line, float width) {
    DrawRoundedBand(m, line, {palette.path, Layer::Bank, width + 0.8f, 0.12f});
    DrawRoundedBand(m, line, {Shallows(palette), Layer::Shallows, width, 0.1f});
    DrawRoundedBand(m, line, {palette.water, Layer::Water, width * 0.65f, 0.1f});
}

void DrawRails(ModelBuilder& m, const Polyline& line) {
    DrawRoundedBand(m, line, {kStoneLight, Layer::Marks, kRailBedWidth, 0.05f});
    for (std::size_t i = 0; i < line.size(); ++i) {
        const float yaw = HeadingOf(DirectionAt(line, i)) + m.Rng().Range(-3.f, 3.f);
        m.Box(kWoodDark, {1.55f, 0.1f, 0.3f}, At(OnGround(line[i], 0.05f)).Yaw(yaw), 0);
        // The last point has a sleeper but no next point to run a rail to.
        if (i + 1 == line.size()) break;
        for (const float side : kSides) {
            const Vec2 from = Beside(line, i, side * kRailGauge / 2);
            const Vec2 to = Beside(line, i + 1, side * kRailGauge / 2);
            // Lowered by half the rail's thickness of 0.11, so that its top lies at kRailHeight.
            // The extra 0.02 of length below closes the joints at bends.
            const Place middle = At(OnGround((from + to) / 2.f, kRailHeight - 0.055f)).Yaw(HeadingOf(to - from));
            m.Box(kIron, {0.11f, 0.11f, glm::distance(from, to) + 0.02f}, middle, 0);
        }
    }
}

// In degrees: +z gives 0 and +x gives 90.
float HeadingOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

}  // namespace art
