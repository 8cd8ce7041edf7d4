/*
 * Draws the two small houses of the ranch's dioramas and daily missions, and the stand with its
 * backdrop. The houses take no arguments and go through KeptModel, while the stand is built for a
 * given variant. Pieces on the diorama house's front are measured from -size.y / 2, so they follow
 * when its size constant changes.
 */
#include "art/buildings/Dioramas.h"

#include "art/Palette.h"
#include "art/buildings/BuildingKit.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/Outlines.h"

namespace art {
namespace {

constexpr Color kCurtain = Rgb(0x8E3B46);
constexpr Color kCurtainDark = Rgb(0x74303C);
constexpr Color kFelt = Rgb(0x5E8F4A);

}  // namespace

ModelRef DioramaHouse() {
    return KeptModel([] {
        return BuildModel("DioramaHouse", [](ModelBuilder& m) {
            const Vec2 size = kDioramaHouseSize;
            // The 0.4 is added to both sides, so the floor of 5.6 by 4.6 shows 0.2 beyond the
            // walls all round.
            DrawPlankFloor(m, size + 0.4f);
            const PlankWall front{.width = size.x, .height = 2.6f, .color = kCream, .gable = 0.9f};
            DrawPlankRoom(m, front, size.y, kWoodDark);
            DrawGableRoof(m, {.width = size.x, .depth = size.y, .rise = 1.3f, .color = kPieRoof, .trim = kCream},
                          At(0, 2.6f, 0));
            // An open doorway, lit from within, and the star of the sheriff over it.
            m.Box(kWoodDark, {1.5f, 2.0f, 0.08f}, At(0, 1.0f, -size.y / 2 - 0.05f), 0.02f);
            // Its face lies at 0.12 before the wall line and that of the dark frame at 0.09, so
            // the glow isn't buried in the frame.
            m.Box(Rgb(0xFFD27A), {1.25f, 1.85f, 0.06f}, At(0, 0.95f, -size.y / 2 - 0.09f), 0.01f);
            m.Extrude(kGold, StarOutline(0.55f, 0.28f), 0.12f, At(0, 3.05f, -size.y / 2 - 0.12f).Pitch(-90));
            for (const float x : {-1.6f, 1.6f}) DrawWindow(m, At(x, 1.4f, -size.y / 2 - 0.04f));
            m.Marker("Entrance", At(0, 0, -size.y / 2 - 1.9f));
        });
    });
}

ModelRef DailyMissionsHouse() {
    return KeptModel([] {
        return BuildModel("DailyMissionsHouse", [](ModelBuilder& m) {
            const Vec2 size = kDailyMissionsHouseSize;
            DrawPlankFloor(m, size + 0.3f);
            for (const float x : {-1.55f, 1.55f}) m.Box(kWoodDark, {0.24f, 2.9f, 0.24f}, At(x, 1.45f, 0), 0.03f);
            m.Box(kWood, {3.1f, 1.7f, 0.16f}, At(0, 1.7f, 0), 0.03f);
            m.Box(kWoodDark, {3.3f, 0.14f, 0.22f}, At(0, 0.82f, 0), 0.02f);
            // The notes of the day's missions, pinned a little askew.
            const float tilts[] = {-6, 4, -3};
            // The notes hang at x = -0.95, 0 and 0.95, the middle one at 1.80 and the others at
            // 1.68. `tilts` needs an entry for each. The roll turns a note about its own middle,
            // so its pin, placed separately at 2.1, doesn't shift with it.
            for (int i = 0; i < 3; ++i) {
                const float x = -0.95f + float(i) * 0.95f;
                m.Box(kCream, {0.72f, 0.9f, 0.04f}, At(x, 1.72f + (i == 1 ? 0.08f : -0.04f), -0.1f).Roll(tilts[i]),
                      0.01f);
                m.Box(kPieRoof, {0.1f, 0.1f, 0.05f}, At(x, 2.1f, -0.13f), 0.02f);
            }
            DrawGableRoof(m, {.width = 3.9f, .depth = 1.3f, .rise = 0.55f, .color = kPieRoof, .trim = kCream},
                          At(0, 2.7f, 0));
            m.Extrude(kGold, StarOutline(0.42f, 0.21f), 0.12f, At(0, 3.05f, -0.72f).Pitch(-90));
            m.Marker("Entrance", At(0, 0, -size.y / 2 - 1.7f));
        });
    });
}

ModelRef DioramaStand(int variant) {
    return BuildModel("DioramaStand", [&](ModelBuilder& m) {
        const float r = kDioramaStandRadius;
        m.Cylinder(kWoodDark, r + 0.25f, 0.25f, At(0, 0, 0), 28);
        m.Cylinder(kWood, r + 0.1f, kDioramaStandTop - 0.3f, At(0, 0.25f, 0), 28);
        m.Cylinder(kWoodLight, r + 0.2f, 0.12f, At(0, kDioramaStandTop - 0.12f, 0), 28);
        // Variants 0, 3, 6 get grass, 1, 4, 7 sand, and the rest felt. A negative remainder
        // matches neither test, so -1 and -2 also give felt.
        const Color top = variant % 3 == 0 ? kGrass : variant % 3 == 1 ? kSand : kFelt;
        m.Polygon(top, BlobOutline(m.Rng(), {r, r}, 28, 0.03f, 0.1f), At(0, kDioramaStandTop + 0.01f, 0));
        // The curtain behind, in folds.
        for (int fold = 0; fold < 44; ++fold) {
            const float x = (float(fold) - 21.5f) * 1.05f;
            m.Box(fold % 2 ? kCurtain : kCurtainDark, {1.1f, 16, 0.3f}, At(x, 8, r + 2.6f + (fold % 2) * 0.2f), 0.1f);
        }
        m.Box(kGold, {47, 0.4f, 0.5f}, At(0, 16, r + 2.4f), 0.1f);
        m.Box(kWoodDark, {90, 0.1f, 90}, At(0, -0.1f, 0), 0);
    });
}

}  // namespace art
