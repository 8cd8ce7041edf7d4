/*
 * Builds the props used around the hero: the ring, driving stick, hitching rail and lasso pieces,
 * and the animator graph for a trolley's lever. Each model function wraps its drawing in
 * KeptModel, while the graph is held in a function static. Sizes shared with other code, such as
 * kHeroRingRadius and kLassoKnot, are named constants, so the drawings follow when those change.
 */
#include "art/hero/HeroProps.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

namespace art {

ModelRef HeroRing() {
    return KeptModel([] {
        return BuildModel("HeroRing", [](ModelBuilder& m) {
            // A white stripe down the middle of the teal band.
            constexpr float kOuter = kHeroRingRadius + kHeroRingBand / 2, kInner = kHeroRingRadius - kHeroRingBand / 2;
            constexpr float kStripeInset = 0.04f;
            // A flat band, as both points of the profile are at the same height. The stripe lies
            // 0.01 above it and has the same 28 sides, so their edges run parallel.
            m.Lathe(kTeal, {{kOuter, 0}, {kInner, 0}}, At(0, 0.075f, 0), {.sides = 28});
            m.Lathe(kWhite, {{kOuter - kStripeInset, 0}, {kInner + kStripeInset, 0}}, At(0, 0.085f, 0), {.sides = 28});
        });
    });
}

ModelRef DrivingStick() {
    return KeptModel([] {
        return BuildModel("DrivingStick", [](ModelBuilder& m) {
            m.TaperedRod(kWoodDark, {0, -0.05f, -0.05f}, {0, 0.45f, 0.6f}, 0.035f, 0.018f);
            // Starts exactly at the stick's thin end; move both points together.
            m.Tube(kRed, {{0, 0.45f, 0.6f}, {0, 0.42f, 0.75f}, {0, 0.25f, 0.8f}}, 0.02f, 5, 4);
        });
    });
}

ModelRef HitchingRail() {
    return KeptModel([] {
        return BuildModel("HitchingRail", [](ModelBuilder& m) {
            m.Mirrored([&] { m.Box(kWood, {0.2f, 1.15f, 0.2f}, At(0.95f, 0.575f, 0)); });
            m.Rod(kWoodLight, {-1.25f, 0.95f, 0}, {1.25f, 0.95f, 0}, 0.09f);
            m.Box(kRed, {0.5f, 0.42f, 0.22f}, At(0.42f, 0.85f, 0));
            m.Box(kCream, {0.52f, 0.07f, 0.24f}, At(0.42f, 0.72f, 0), 0);
            // Hangs on the left post only, just in front of its face at z = -0.1.
            m.Ring(kGold, 0.12f, 0.03f, At(-0.95f, 0.65f, -0.12f).Pitch(90), 8);
        });
    });
}

ModelRef LassoLoop() {
    return KeptModel([] {
        return BuildModel("LassoLoop", [](ModelBuilder& m) {
            // The radius is the knot's distance from the origin, so the loop still reaches the
            // knot if kLassoKnot is moved within the ring's plane.
            m.Ring(kWood, Length(kLassoKnot), 0.055f, At(), 18, 5);
            m.Sphere(kWoodDark, 0.11f, At(kLassoKnot), 6);
            m.Tube(kWood, {kLassoKnot, {0, -0.22f, -0.3f}, {0, -0.75f, 0}}, 0.04f, 5, 4);
        });
    });
}

ModelRef LassoStem() {
    return KeptModel([] {
        return BuildModel("LassoStem", [](ModelBuilder& m) { m.Rod(kWood, kZero, {0, -0.4f, 0}, 0.04f, 4); });
    });
}

AnimatorGraphRef TrolleyGraph() {
    static const AnimatorGraphRef built = [] {
        // Both clips last 0.7, so they keep in step while blended. At Speed 0 the swing is 0
        // degrees and the lever rests; at 0.5 it is about half of 24.
        const auto pump = [](float degrees) { return Clip::Loop(0.7f).Swing("Lever", {degrees, 0, 0}); };
        AnimatorGraph graph;
        graph.AddLayer("Base Layer").AddBlend("pump", "Speed", {{0, pump(0)}, {1, pump(24)}});
        return graph.Build();
    }();
    return built;
}

}  // namespace art
