/*
 * Draws mesas, buttes and hills and reports where plants may stand on them and what ground they
 * cover. The rocky forms set cliffs into a skirt of scree, while a hill is a single turned
 * surface. Ledges come back in the coordinates of the land, but ground outlines are relative to
 * the landform's centre. In each size, x and z are radii and y is a height.
 */
#include "art/land/Heights.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

Vec2 RadiiOf(Vec3 size) {
    return {size.x, size.z};
}

/// Walls of banded rock with a jagged edge. Returns the edge at their foot, about it.
Outline DrawCliffs(ModelBuilder& m, const LandPalette& land, Vec3 foot, Vec3 size) {
    struct Stratum {
        Color color;
        float share;  ///< Of the height.
        float bottomScale;
        float topScale;
    };
    // From the bottom up. The shares add up to 1, so the walls end at exactly size.y, and a band
    // that starts narrower than the one below ends leaves a ledge.
    const Stratum strata[] = {{land.rockDark, 0.36f, 1, 0.95f},
                              {Lerp(land.rockDark, land.rock, 0.6f), 0.26f, 0.93f, 0.9f},
                              {land.rockLight, 0.07f, 0.88f, 0.88f},
                              {land.rock, 0.22f, 0.89f, 0.85f},
                              {land.rockLight, 0.09f, 0.88f, 0.85f}};

    Outline edge = BlobOutline(m.Rng(), RadiiOf(size), int(10 + size.x * 2.4f), 0.13f, 0.2f);
    // Every third corner is pulled in and the others are left near the edge or pushed out a
    // little, which cuts gullies between the buttresses.
    for (std::size_t i = 0; i < edge.size(); ++i)
        edge[i] *= i % 3 == 1 ? m.Rng().Range(0.8f, 0.9f) : m.Rng().Range(0.97f, 1.08f);

    for (const Stratum& stratum : strata) {
        const Color top =
            &stratum == &strata[std::size(strata) - 1] ? Lerp(land.ground, land.rockLight, 0.35f) : land.rock;
        const float height = stratum.share * size.y;
        // The top is given relative to the bottom of the same prism, hence the division: the
        // second band goes from 0.93 to 0.9, a ratio of about 0.97.
        m.Prism(stratum.color, top, Scaled(edge, Vec2(stratum.bottomScale)), height, At(foot),
                stratum.topScale / stratum.bottomScale);
        foot.y += height;
    }
    return Scaled(edge, Vec2(strata[0].bottomScale));
}

/// Returns its foot, about `center`.
Outline DrawScree(ModelBuilder& m, const LandPalette& land, Vec2 center, Vec3 size, float height) {
    const Outline foot = BlobOutline(m.Rng(), RadiiOf(size) * kLandformFoot, int(10 + size.x * 2), 0.06f, 0.15f);
    const Color color = Lerp(land.dirt, land.rockLight, 0.25f);
    // Narrows from 1.25 to about 0.78 of the radii, which tucks its upper rim into the walls of a
    // mesa.
    m.Prism(color, color, foot, height, At(OnGround(center)), 0.62f);
    return foot;
}

/// A ring of places between two shares of the radii, at the height that `rise` gives for that share.
template <class Rise>
std::vector<Vec3> Ledges(ModelBuilder& m, Vec2 center, Vec3 size, float inner, float outer, Rise rise) {
    std::vector<Vec3> places;
    // A radius of 5 along x gives 10 places, each moved in to its own random share.
    for (const Vec2& edge : EllipseOutline(RadiiOf(size), int(size.x * 2))) {
        const float share = m.Rng().Range(inner, outer);
        places.push_back(OnGround(center + edge * share, rise(share)));
    }
    return places;
}

LandformDrawing DrawMesa(ModelBuilder& m, const LandPalette& land, Vec2 center, Vec3 size) {
    constexpr float kCrownedFrom = 4.4f;
    LandformDrawing drawing;
    drawing.ground.push_back(DrawScree(m, land, center, size, std::min(1.1f, size.y / 4)));
    drawing.ground.push_back(DrawCliffs(m, land, OnGround(center), size));
    m.Polygon(Lerp(land.ground, land.path, 0.25f), BlobOutline(m.Rng(), RadiiOf(size) * 0.48f),
              At(OnGround(center, size.y + 0.02f)));
    // A broad mesa carries a second, smaller tier. It stands on the first, so its foot is not
    // added to the covered ground, and the ledges start at 0.42 to stay around it.
    if (size.x > kCrownedFrom) DrawCliffs(m, land, OnGround(center, size.y), size * Vec3(0.36f, 0.42f, 0.38f));

    const Vec2 spur = center + RadiiOf(size) * Vec2(m.Rng().Range(-0.6f, 0.6f), -0.75f);
    const Vec3 spurSize{m.Rng().Range(0.9f, 1.4f), size.y * m.Rng().Range(0.4f, 0.7f), 1};
    // DrawCliffs returns an outline about the spur's own foot, so it is shifted to be about the
    // mesa's centre like the others.
    drawing.ground.push_back(Moved(DrawCliffs(m, land, OnGround(spur), spurSize), spur - center));
    drawing.ledges = Ledges(m, center, size, 0.42f, 0.6f, [&](float) { return size.y; });
    return drawing;
}

LandformDrawing DrawButte(ModelBuilder& m, const LandPalette& land, Vec2 center, Vec3 size) {
    // The flat top of the scree, which reaches about 0.78 of the radii. The ledges lie on it,
    // between 0.6 and 0.72.
    const float shoulder = size.y * 0.3f;
    LandformDrawing drawing;
    drawing.ground.push_back(DrawScree(m, land, center, size, shoulder));
    drawing.ground.push_back(DrawCliffs(m, land, OnGround(center), size * Vec3(0.55f, 1.45f, 0.6f)));
    for (const float side : kSides) {
        const Vec2 spire = center + RadiiOf(size) * Vec2(side * 0.62f, m.Rng().Range(-0.35f, 0.2f));
        const Vec3 spireSize = size * Vec3(0.24f, m.Rng().Range(0.65f, 1.25f), 0.3f);
        drawing.ground.push_back(Moved(DrawCliffs(m, land, OnGround(spire), spireSize), spire - center));
    }
    drawing.ledges = Ledges(m, center, size, 0.6f, 0.72f, [&](float) { return shoulder; });
    return drawing;
}

LandformDrawing DrawHill(ModelBuilder& m, const LandPalette& land, Vec2 center, Vec3 size) {
    constexpr int kFacets = 13;
    const float height = size.y * 0.5f;
    const auto rise = [&](float share) {
        // Half a cosine wave, lowered a little so that it comes down almost exactly to the ground
        // at the foot. With a size.y of 4 the middle is 1.92 high and the foot about 0.003.
        return height * (1 + std::cos(kPi * share / (kLandformFoot * 1.15f))) / 2 - height * 0.04f;
    };
    std::vector<Vec2> slope;
    for (const float share : {kLandformFoot, 1.f, 0.72f, 0.45f, 0.2f, 0.f}) slope.emplace_back(share, rise(share));
    const Color turf = Lerp(land.grass, land.dryGrass, m.Rng().Range(0.f, 0.45f));
    // The profile's radii are shares, so x and z are scaled by the size, while its heights are
    // already final and y stays at 1.
    m.Lathe(turf, slope, At(OnGround(center)).Scale(size.x, 1, size.z), {.sides = kFacets, .faceted = true});
    // The lathe's corners lie on this ellipse, and a finer one keeps them inside.
    return {Ledges(m, center, size, 0.2f, 0.95f, [&](float share) { return rise(share) - 0.08f; }),
            {EllipseOutline(RadiiOf(size) * kLandformFoot * 1.01f, 4 * kFacets)}};
}

}  // namespace

LandformDrawing DrawLandform(ModelBuilder& m, const LandPalette& palette, Landform form, Vec2 center, Vec3 size) {
    if (form == Landform::Hill) return DrawHill(m, palette, center, size);
    if (form == Landform::Butte) return DrawButte(m, palette, center, size);
    return DrawMesa(m, palette, center, size);
}

}  // namespace art
