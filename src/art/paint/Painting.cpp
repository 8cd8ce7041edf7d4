/*
 * Builds what the player paints with: a signboard, a group of pots, and a brush with its
 * animation. The board's measures hang on one shared middle height, so it moves as a whole when
 * that changes. The brush's model and its animator graph are tied only by the part name
 * "Bristles", which must be the same in both.
 */
#include "art/paint/Painting.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

namespace art {

using namespace engine;

ModelRef PaintBoard() {
    return KeptModel([] {
        return BuildModel("PaintBoard", [](ModelBuilder& m) {
            constexpr float kHalfWidth = 1.62f;
            // Comes to 3.23. The posts end 0.1 higher and the roof rests just above them, so
            // moving the middle carries both along.
            constexpr float kTop = kPaintBoardMiddle + 1.28f;
            m.Mirrored([&] {
                m.Box(kWoodDark, {0.22f, kTop + 0.1f, 0.22f}, At(kHalfWidth + 0.05f, (kTop + 0.1f) / 2, 0.1f));
                m.Box(kWood, {0.34f, 0.16f, 0.34f}, At(kHalfWidth + 0.05f, 0.08f, 0.1f));
            });
            // The face and its frame.
            m.Box(kCream, {2 * kHalfWidth - 0.1f, 2.5f, 0.12f}, At(0, kPaintBoardMiddle, 0), 0.02f);
            m.Box(kWood, {2 * kHalfWidth + 0.2f, 0.16f, 0.2f}, At(0, kPaintBoardMiddle + 1.3f, 0.02f));
            m.Box(kWood, {2 * kHalfWidth + 0.2f, 0.16f, 0.2f}, At(0, kPaintBoardMiddle - 1.3f, 0.02f));
            m.Mirrored([&] { m.Box(kWood, {0.16f, 2.76f, 0.2f}, At(kHalfWidth - 0.02f, kPaintBoardMiddle, 0.02f)); });
            // A roof of two planks keeps the rain off.
            m.Box(kRedDark, {2 * kHalfWidth + 0.7f, 0.1f, 0.62f}, At(0, kTop + 0.2f, -0.12f).Pitch(-14));
            m.Box(kRed, {2 * kHalfWidth + 0.8f, 0.08f, 0.5f}, At(0, kTop + 0.3f, 0.25f).Pitch(16));
        });
    });
}

ModelRef PaintPots() {
    return KeptModel([] {
        return BuildModel("PaintPots", [](ModelBuilder& m) {
            // Sizes and heights all scale together, so `at` stays the point under the pot's base.
            // The paint is a thin disc level with the rim and slightly narrower than the pot.
            const auto pot = [&](Color paint, Vec3 at, float size) {
                m.Cylinder(kSteel, 0.2f * size, 0.34f * size, At(at + Vec3(0, 0.17f * size, 0)), 12);
                m.Cylinder(paint, 0.18f * size, 0.02f, At(at + Vec3(0, 0.34f * size, 0)), 12);
                m.Ring(kIron, 0.2f * size, 0.02f, At(at + Vec3(0, 0.3f * size, 0)), 12);
            };
            pot(kRed, {0, 0, 0}, 1.2f);
            pot(kBlue, {0.46f, 0, 0.1f}, 1);
            pot(kGold, {0.2f, 0, 0.42f}, 0.9f);
            m.Box(kCream, {0.3f, 0.04f, 0.22f}, At(-0.42f, 0.02f, 0.2f).Yaw(24));
            // The stain's top is at about 0.053, above the rag's 0.04, so that it shows on the
            // cloth.
            m.Box(kRed, {0.12f, 0.045f, 0.1f}, At(-0.46f, 0.03f, 0.18f).Yaw(24));
        });
    });
}

ModelRef PaintBrush() {
    return KeptModel([] {
        return BuildModel("PaintBrush", [](ModelBuilder& m) {
            // Leaning up and to the right, so that it is seen side on from in front of the board.
            const Place lean = At().Roll(-32).Pitch(-12);
            m.Group(lean, [&] {
                // The part's origin is 0.02 up the brush, and the tip is shifted down by the same
                // amount to cancel that. The squash and the swing therefore act about a point near
                // the tip.
                m.Part("Bristles", At(0, 0.02f, 0), [&] {
                    m.Cone(kBrushPaint, 0.05f, 0.1f, 0.1f, At(0, -0.02f, 0), 10);
                    m.Cylinder(kCream, 0.1f, 0.1f, At(0, 0.12f, 0), 10);
                });
                m.Cylinder(kSteel, 0.11f, 0.12f, At(0, 0.24f, 0), 10);
                m.Ring(kIron, 0.112f, 0.02f, At(0, 0.22f, 0), 10);
                m.TaperedRod(kWoodLight, {0, 0.3f, 0}, {0, 0.72f, 0}, 0.06f, 0.045f, 8);
                m.Sphere(kWood, 0.06f, At(0, 0.74f, 0), 8);
                m.Ring(kRed, 0.055f, 0.02f, At(0, 0.56f, 0), 8);
            });
        });
    });
}

AnimatorGraphRef PaintBrushGraph() {
    // Built on the first call, and later calls return the same graph. The language makes this
    // initialisation run once, even if threads call together.
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& brush = graph.AddLayer("Base Layer");
        // The last key repeats the first, here and in the painting clip, so the loops have no
        // jump. The keys run from 0 to 1 in both although the clips last 1.4 and 0.5, as they are
        // shares of the clip.
        brush.Add("idle", Clip::Loop(1.4f).Move("Bristles", {{0, kZero}, {0.5f, {0, 0.01f, 0}}, {1, kZero}}));
        brush.AddWhile("Action", "paint",
                       Clip::Loop(0.5f)
                           .Scale("Bristles", {{0, kOne}, {0.5f, {1.18f, 0.82f, 1.18f}}, {1, kOne}})
                           .Rotate("Bristles", {{0, {0, 0, -6}}, {0.5f, {0, 0, 6}}, {1, {0, 0, -6}}}),
                       0.1f);
        return graph.Build();
    }();
    return built;
}

}  // namespace art
