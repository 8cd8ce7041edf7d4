/*
 * Makes the nests, the incubator and the hatching egg, with the animator graphs for nest and egg.
 * Both nests come from one routine that is told who sits, what is laid and which colours to use.
 * The graphs address parts by name, so "Hen", "Egg", "Shell" and "Top" must match between the
 * drawing code and the clips. A "Finish" trigger starts the laying or the cracking, and an emitted
 * event tells when it has happened.
 */
#include "art/buildings/Poultry.h"

#include "art/animals/Animals.h"
#include "art/goods/Goods.h"

namespace art {
namespace {

constexpr float kDeckHeight = 0.3f;
// The straw lies on the deck, forward of its middle, and the sitter, egg and "Seat" are placed
// from this point.
constexpr Vec3 kStrawAt{0, kDeckHeight, -0.25f};
constexpr float kEggRadius = 0.3f;

void DrawStrawBed(ModelBuilder& m, Color deck) {
    m.Box(deck, {kCoopSize.x, kDeckHeight, kCoopSize.y}, At(0, kDeckHeight / 2, 0));
    m.Group(At(kStrawAt), [&] {
        m.Cylinder(kHayDark, 0.52f, 0.1f, At(0, 0.05f, 0));
        m.Ring(kHay, 0.52f, 0.14f, At(0, 0.12f, 0), 12, 5);
        m.Around(9, [&](int) { m.Rod(kHayDark, {-0.2f, 0.2f, 0.5f}, {0.22f, 0.27f, 0.68f}, 0.025f, 4); });
    });
}

/// Who sits on the nest, and what it lays.
struct Brood {
    // Held by reference, so the model has to outlive the call of DrawNestBox.
    const Model& sitter;
    Good egg;
    Color walls;
    Color roof;
};

void DrawNestBox(ModelBuilder& m, const Brood& brood) {
    constexpr float kWidth = 1.7f;
    constexpr float kHeight = 1.25f;
    constexpr float kRise = 0.55f;
    DrawStrawBed(m, kWoodLight);
    m.Group(At(0, kDeckHeight, 0.68f), [&] {
        DrawPlankRoom(m, {.width = kWidth, .height = kHeight, .color = brood.walls, .gable = kRise}, 0.5f, kCream);
        DrawGableRoof(m, {.width = kWidth, .depth = 0.7f, .rise = kRise, .color = brood.roof}, At(0, kHeight, 0));
        m.Cylinder(kInk, 0.3f, 0.06f, At(0, 0.85f, -0.33f).Pitch(90));
    });
    m.Marker("Seat", At(kStrawAt + kUp * 0.3f).Yaw(180));
    // The part is called "Hen" for the snake as well, so that NestGraph fits both nests. The turn
    // by 180 is inside the part, which leaves the part's own axes, along which the clips move it,
    // in line with the nest's.
    m.Part("Hen", At(kStrawAt), [&] { m.Stamp(brood.sitter, At(0, -0.08f, 0).Yaw(180)); });
    // Starts hidden, and the clips of NestGraph move it without switching it on.
    m.HiddenPart("Egg", At(kStrawAt + kUp * 0.15f), [&] { m.Stamp(*GoodModel(brood.egg)); });
}

void DrawIncubator(ModelBuilder& m) {
    DrawStrawBed(m, kTeal);
    m.Box(kCream, {kCoopSize.x - 0.2f, 0.7f, 0.14f}, At(0, kDeckHeight + 0.35f, 0.75f));
    m.Mirrored([&] { DrawPost(m, 0.9f, At(0.95f, kDeckHeight, 0.75f), kTealDark, 0.2f); });
    m.Tube(kIron, {{0, kDeckHeight, 0.7f}, {0, 1.7f, 0.7f}, {0, 2.15f, 0.35f}, {0, 1.95f, 0}}, 0.05f);
    // The shade spans 1.65 to 1.95, so its top meets the end of the bent arm, and the bulb peeps
    // out below.
    m.Cone(kRed, 0.4f, 0.1f, 0.3f, At(0, 1.8f, 0));
    m.Sphere(kGold, 0.2f, At(0, 1.62f, 0));
    m.Marker("Bed", At(kStrawAt + kUp * 0.1f));
}

void DrawHatchingEgg(ModelBuilder& m) {
    m.Part("Shell", At(), [&] {
        // Rolled upside down at the height of its radius, the lower half touches the ground at 0,
        // the point about which "Shell" rocks.
        m.Dome(kCream, Vec3(kEggRadius), At(0, kEggRadius, 0).Roll(180), 10);
        m.Cylinder(kBurlap, kEggRadius * 0.95f, 0.01f, At(0, kEggRadius, 0));
        // Nested in "Shell", the top rocks along with it until it is thrown off. Its origin is at
        // the seam, and at 1.5 times the radius it makes the whole egg 0.3 + 0.45 = 0.75 high.
        m.Part("Top", At(0, kEggRadius, 0), [&] {
            const Vec3 radii{kEggRadius, kEggRadius * 1.5f, kEggRadius};
            m.Dome(kCream, radii, At(), 10);
            m.Around(5, [&](int turn) { m.Patch(kWoodLight, radii, At(), {0, 0.4f + 0.6f * float(turn % 2), 1}, 11); });
        });
    });
}

}  // namespace

ModelRef NestBox() {
    return KeptModel([] {
        return BuildModel("Nest box", [](ModelBuilder& m) {
            DrawNestBox(m, {.sitter = *TurkeyModel(), .egg = Good::GobblerEgg, .walls = kRed, .roof = kShearingRoof});
        });
    });
}

ModelRef SnakeNest() {
    return KeptModel([] {
        return BuildModel("Snake nest", [](ModelBuilder& m) {
            DrawNestBox(m, {.sitter = *SnakeModel(), .egg = Good::SnakeEgg, .walls = kWoodWarm, .roof = kTealDark});
        });
    });
}

AnimatorGraphRef NestGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& layer = graph.AddLayer("Base Layer");
        layer.Add("sit", Clip::Loop(1.6f).Pulse("Hen", {0.03f, -0.04f, 0.03f}).Swing("Hen", {0, 6, 0}, 0.25f));
        // The sitter squashes until 0.25, leaps to 0.6 at 0.5 and lands at 0.8. The egg starts
        // rolling at 0.4, while the sitter is on its way up, and the event fires at 0.9, when the
        // roll ends.
        layer.Add("lay", Clip::Once(0.9f)
                             .Scale("Hen", {{0, kOne}, {0.25f, {1.2f, 0.75f, 1.2f}}, {0.45f, kOne}})
                             .Move("Hen", {{0.25f, kZero}, {0.5f, kUp * 0.6f}, {0.8f, kZero}})
                             .Move("Egg", {{0.4f, kZero}, {0.65f, {0.4f, 0.25f, -0.3f}}, {0.9f, {0.8f, 0, -0.6f}}})
                             .Emit("OnEggRolled", 0.9f));
        layer.From("sit", "lay").OnTrigger("Finish");
        layer.From("lay", "sit").AtEnd();
        return graph.Build();
    }();
    return built;
}

ModelRef Incubator() {
    return KeptModel([] { return BuildModel("Incubator", DrawIncubator); });
}

ModelRef HatchingEgg() {
    return KeptModel([] { return BuildModel("Hatching egg", DrawHatchingEgg); });
}

AnimatorGraphRef HatchingEggGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& layer = graph.AddLayer("Base Layer");
        // The zero keys for "Top" put the shell back together after a "Reset", since "crack"
        // leaves it lying 0.6 to the side.
        layer.Add("warm", Clip::Loop(1.2f).Swing("Shell", {0, 0, 6}).Move("Top", kZero).Rotate("Top", kZero));
        // Shakes harder than "warm", then throws the top off from 0.7. The event at 0.8 falls
        // while it is in the air. There is no way out at the end, so the egg stays broken until
        // "Reset".
        layer.Add("crack", Clip::Once(1)
                               .Swing("Shell", {0, 0, 16}, 0, 5)
                               .Move("Top", {{0.7f, kZero}, {0.85f, {0.25f, 0.5f, 0}}, {1, {0.6f, 0, 0}}})
                               .Rotate("Top", {{0.7f, kZero}, {1, {0, 0, -40}}})
                               .Emit("OnCrack", 0.8f));
        // Without a fade the egg is whole at once, rather than its top gliding back.
        layer.FromAny("warm").OnTrigger("Reset").Fade(0);
        layer.From("warm", "crack").OnTrigger("Finish");
        return graph.Build();
    }();
    return built;
}

}  // namespace art
