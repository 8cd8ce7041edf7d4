#include "art/guides/Guides.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

namespace art {
namespace {

/// Across the dark rim round the yellow, which sets the arrow off against hay, sand and every roof behind it.
constexpr float kRim = 0.1f;
/// Between the two yellow faces, where the rim shows as a dark edge.
constexpr float kBoard = 0.18f;

/// An outline in the arrow's (x, y) as a polygon on its face towards `side` takes it: in the ground's (x, z), before
/// the face is stood up.
Outline OnFace(Outline outline, float side) {
    for (Vec2& point : outline) point.y *= -side;
    return outline;
}

/// A yellow arrow on both faces of a dark board that stands out all round it, with its yellow tip at the origin and
/// its tail towards +y. Its faces are laid edge to edge, not one over another, which the narrow depth that guides are
/// drawn in could not keep apart.
void DrawArrow(ModelBuilder& m) {
    const Outline arrow{{0, 0},          {0.55f, 0.62f},  {0.24f, 0.62f}, {0.24f, 1.15f},
                        {-0.24f, 1.15f}, {-0.24f, 0.62f}, {-0.55f, 0.62f}};
    const Outline rim = Grown(arrow, kRim);
    const std::size_t corners = arrow.size();
    for (const float side : kSides) {
        m.Group(At(0, 0, side * kBoard / 2).Pitch(side * 90), [&] {
            m.Polygon(kSignalYellow, OnFace(arrow, side));
            for (std::size_t i = 0; i < corners; ++i) {
                const std::size_t next = (i + 1) % corners;
                m.Polygon(kWoodDark, OnFace({arrow[i], arrow[next], rim[next], rim[i]}, side));
            }
        });
    }
    // The edge, in a strip along each side of the rim, stood up on that side.
    for (std::size_t i = 0; i < corners; ++i) {
        const Vec2 from = rim[i], to = rim[(i + 1) % corners];
        const Vec2 along = to - from;
        const float facingOut = glm::degrees(std::atan2(-along.y, -along.x));
        const float length = glm::length(along);
        m.Polygon(kWoodDark, {{0, -kBoard / 2}, {-length, -kBoard / 2}, {-length, kBoard / 2}, {0, kBoard / 2}},
                  At(from.x, from.y, 0).Roll(facingOut));
    }
}

}  // namespace

ModelRef PointerModel() {
    return KeptModel([] { return BuildModel("Pointer", DrawArrow); });
}

ModelRef NearMissBarModel() {
    return KeptModel([] {
        return BuildModel("Near miss bar", [](ModelBuilder& m) { m.Box(kOrange, {1, 0.02f, 1}, At(0, 0.01f, 0), 0); });
    });
}

ModelRef CompassArrowModel() {
    return KeptModel([] {
        return BuildModel("Compass arrow", [](ModelBuilder& m) {
            m.Group(At(0, 0, 0.5f).Pitch(-90).Scale(0.8f, 0.8f, 0.7f), [&] { DrawArrow(m); });
        });
    });
}

}  // namespace art
