/*
 * Builds the fishing rod, the animator graph that moves it, and the bobber. The graph finds the
 * model by part name: its clips turn "Rod", which holds the whole drawing with "Tip" nested
 * inside, so the tip follows the rod through a cast or a bite. Renaming "Rod" in one place without
 * the other would break that tie.
 */
#include "art/fishing/Fishing.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

namespace art {

constexpr float kRodLength = 2.2f;

ModelRef FishingRodModel() {
    return KeptModel([] {
        return BuildModel("Fishing rod", [](ModelBuilder& m) {
            m.Part("Rod", At(), [&] {
                m.TaperedRod(kWoodDark, {0, 0, -0.16f}, {0, 0, 0.2f}, 0.034f, 0.03f);
                // Starts where the dark grip ends, at z = 0.2, and runs to kRodLength. "Tip" is
                // placed by the same constant, so a new length moves both.
                m.TaperedRod(kWoodLight, {0, 0, 0.2f}, {0, 0, kRodLength}, 0.022f, 0.008f, 5);
                m.Cylinder(kSteel, 0.06f, 0.05f, At(0, -0.07f, 0.05f).Roll(90));
                m.Rod(kInk, {0, -0.07f, 0.05f}, {0, -0.02f, 0.05f}, 0.012f);
                for (const float along : {0.6f, 1.2f, 1.8f}) m.Ring(kSteel, 0.018f, 0.005f, At(0, -0.02f, along), 6, 3);
                // Draws nothing: the empty part is only a named place that moves with the rod.
                m.Part("Tip", At(0, 0, kRodLength), [] {});
            });
        });
    });
}

AnimatorGraphRef FishingRodGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& rod = graph.AddLayer("Base Layer");
        rod.Add("still", Clip::Loop(2).Swing("Rod", {1.5f, 0, 0}));
        // The first and last keys are both kZero, so the rod is back at rest when "still" takes
        // over at the end.
        rod.Add("cast",
                Clip::Once(0.7f).Rotate("Rod", {{0, kZero}, {0.35f, {-25, 0, 0}}, {0.6f, {12, 0, 0}}, {1, kZero}}));
        rod.AddWhile("FishingBiting", "bow", Clip::Loop(0.3f).Rotate("Rod", {14, 0, 0}).Swing("Rod", {5, 0, 0}));
        rod.FromAny("cast").OnTrigger("FishingThrow").Fade(0.05f);
        rod.From("cast", "still").AtEnd();
        // Leaves from any state, so a miss can cut short a cast as well as a bow.
        rod.FromAny("still").OnTrigger("FishingMissed").Fade(0.1f);
        return graph.Build();
    }();
    return built;
}

ModelRef BobberModel() {
    return KeptModel([] {
        return BuildModel("Bobber", [](ModelBuilder& m) {
            m.Sphere(kRed, {0.09f, 0.07f, 0.09f}, At(0, 0.02f, 0), 8);
            m.Dome(kMilk, {0.09f, 0.06f, 0.09f}, At(0, 0.06f, 0));
            m.Rod(kInk, {0, 0.1f, 0}, {0, 0.2f, 0}, 0.01f);
        });
    });
}

}  // namespace art
