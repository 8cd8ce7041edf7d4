/*
 * Builds the overview map and the small models that stand on it. The landscape is layered upward
 * from the sea: the coast's slab rises out of the water, then come the states, their borders, the
 * trails, the mesas and the props, and thin height offsets keep flat layers apart. It is built
 * from the caller's data each time, while the ranch, boulders, cloud and pin take no input and go
 * through KeptModel.
 */
#include "art/map/MapArt.h"

#include "art/Palette.h"
#include "art/buildings/Buildings.h"
#include "art/land/Heights.h"

namespace art {
namespace {

constexpr float kShoreHeight = 0.7f;
constexpr float kStateHeight = 0.03f;
constexpr float kPropScale = 0.7f;
constexpr float kDashSpacing = 1;

void DrawSea(ModelBuilder& m) {
    m.Polygon(kWater, RoundedRectOutline({400, 400}, 1), At(0, -kShoreHeight, 0));
    for (int wave = 0; wave < 260; ++wave) {
        // The waves lie 0.02 above the water, enough to keep the two flat surfaces from
        // flickering.
        const Vec3 place{m.Rng().Range(-60.f, 60.f), 0.02f - kShoreHeight, m.Rng().Range(-45.f, 35.f)};
        m.Polygon(Shade(kWater, 1.18f), EllipseOutline({m.Rng().Range(0.6f, 1.2f), 0.13f}, 6), At(place));
    }
}

void DrawState(ModelBuilder& m, const MapLand::State& state) {
    m.Polygon(state.color, state.border, At(0, kStateHeight, 0));
    // Starting from the last point makes the first rod close the outline, so the border need not
    // repeat its first point. It must hold at least one point, as an empty one has no back().
    Vec2 from = state.border.back();
    for (const Vec2& to : state.border) {
        m.Rod(kCream, OnGround(from), OnGround(to), 0.13f);
        from = to;
    }
}

void DrawTrail(ModelBuilder& m, const Polyline& trail) {
    const Polyline line = Smoothed(trail, kDashSpacing);
    // Each dash takes its heading from the point before it, so the first point gets none. With
    // points 1 apart, a dash 0.55 long leaves a gap of 0.45.
    for (std::size_t n = 1; n < line.size(); ++n) {
        const Place place = At(OnGround(line[n], kStateHeight)).Yaw(HeadingOf(line[n] - line[n - 1]));
        m.Box(kRedDark, {0.24f, 0.06f, 0.55f}, place, 0);
    }
}

}  // namespace

ModelRef MapLandscape(const MapLand& land) {
    return BuildModel("Map", [&](ModelBuilder& m) {
        // The sea draws from the Rng before the mesas and props do, so changing the number of
        // waves also changes their heights and variants.
        DrawSea(m);
        m.Prism(kDirt, kSand, land.coast, kShoreHeight, At(0, -kShoreHeight, 0));
        for (const MapLand::State& state : land.states) DrawState(m, state);
        for (const Polyline& trail : land.trails) DrawTrail(m, trail);
        for (const Vec2& point : land.mesas) {
            DrawLandform(m, {}, Landform::Mesa, point, {kMapMesaRadius, kMapMesaRadius, m.Rng().Range(1.4f, 2.2f)});
        }
        for (const auto& [prop, point] : land.props) {
            m.Stamp(*PropModel(prop, {}, m.Rng().Range(0, 4)), At(OnGround(point)).Scale(kPropScale));
        }
    });
}

ModelRef MapRanch() {
    return KeptModel([] {
        return BuildModel("Ranch", [](ModelBuilder& m) {
            // At 0.06 it lies above a state's surface, which is at 0.03.
            m.Polygon(kPath, BlobOutline(m.Rng(), {3, 1.9f}), At(0, 2 * kStateHeight, 0));
            m.Stamp(*StorageBarn(), At(-0.2f, 0, 0.2f).Scale(0.45f));
            m.Stamp(*PropModel(Prop::Windmill), At(1.9f, 0, 0.4f).Scale(0.45f));
            m.Stamp(*PropModel(Prop::Haystack), At(-2.2f, 0, -0.2f).Scale(0.5f));
        });
    });
}

ModelRef MapBoulders() {
    return KeptModel([] {
        return BuildModel("Boulders", [](ModelBuilder& m) {
            // The count is even and the colours alternate, so no two neighbours match, even where
            // the ring closes. The ring's radius is 2.9, and each boulder's centre is only a third
            // of its size above the ground, which leaves it well sunk.
            m.Around(16, [&](int n) {
                const float size = m.Rng().Range(0.5f, 0.75f);
                m.Rock(n % 2 ? kStone : kStoneLight, Vec3(size), At(0, size / 3, kMapRanchRadius - 0.3f));
            });
        });
    });
}

ModelRef MapCloud() {
    return KeptModel([] {
        return BuildModel("Cloud", [](ModelBuilder& m) {
            m.Sphere(kMilk, {1.7f, 1.4f, 1.5f}, At(0, 1.9f, 0), 12);
            // Neighbouring puffs are about 1.5 apart and at least 1.9 wide, so they merge into one
            // mass around the middle.
            m.Around(7, [&](int) {
                const float size = m.Rng().Range(0.95f, 1.3f);
                m.Sphere(kMilk, {size, size * 0.8f, size}, At(0, 1.4f, 1.7f), 10);
            });
        });
    });
}

ModelRef MapPin() {
    return KeptModel([] {
        return BuildModel("Pin", [](ModelBuilder& m) {
            m.Cone(kRed, 0, 0.48f, 1, At(0, 0.5f, 0), 12);
            m.Sphere(kRed, 0.6f, At(0, 1.25f, 0), 12);
            m.Extrude(kGold, StarOutline(0.36f, 0.16f), 0.12f, At(0, 1.62f, -0.45f).Pitch(42));
        });
    });
}

}  // namespace art
