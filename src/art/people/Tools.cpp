/*
 * Draws the things that people hold or wear, each as a hidden part of the person's model that a
 * clip can show by name. A table ties each tool to its part name, its place on the body and its
 * drawing function, and `DrawTools` picks the rows for one place at a time. Shapes are set
 * relative to that place, so the builder has to be there already when it is called.
 */
#include <algorithm>

#include "art/people/Outfit.h"
#include "engine/model/ModelBuilder.h"

/// A tool for the hand is drawn about its grip, pointing along +z: ahead while the arm hangs, up when it reaches out.
namespace art {
namespace {

void DrawLassoCoil(ModelBuilder& m) {
    // Three loops of radius 0.168, 0.18 and 0.192, fanned by 9 degrees each so that they read as
    // separate turns. Hung 0.15 below the grip, their tops pass through the hand.
    for (float turn : {-1.0f, 0.0f, 1.0f}) {
        m.Ring(kHay, 0.18f + turn * 0.012f, 0.022f, At(turn * 0.03f, -0.15f, 0).Pitch(90).Yaw(35 + turn * 9), 10, 3);
    }
}

void DrawShovel(ModelBuilder& m) {
    m.Rod(kWoodLight, {0, 0, -0.25f}, {0, 0, 0.55f}, 0.032f);
    m.Rod(kWood, {-0.09f, 0, -0.26f}, {0.09f, 0, -0.26f}, 0.034f);
    // Drawn flat, then pitched by 90 degrees so that its height runs along the shaft, from 0.52 to
    // 0.87. It overlaps the shaft's end at 0.55, leaving no gap.
    const Outline blade{{-0.14f, 0}, {0.14f, 0}, {0.14f, 0.2f}, {0, 0.35f}, {-0.14f, 0.2f}};
    m.Extrude(kSteel, blade, 0.015f, At(0, 0, 0.52f).Pitch(90), 0.015f);
}

/// Held by the end of its haft, the head out along the hand's z, the pick's point forwards.
void DrawPickaxe(ModelBuilder& m) {
    m.TaperedRod(kWoodWarm, {0, 0, -0.2f}, {0, 0, 0.62f}, 0.034f, 0.03f);
    m.Box(kIron, {0.09f, 0.13f, 0.12f}, At(0, 0, 0.6f), 0.02f);
    m.Mirrored([&] {
        m.TaperedTube(kSteel, {{0, 0, 0.6f}, {0, 0.17f, 0.57f}, {0, 0.31f, 0.46f}}, 0.05f, 0.01f, 4, 4);
    });
}

void DrawSeedBag(ModelBuilder& m) {
    // Points are radius, then height: closed at the bottom and open at the top, where the ring
    // covers the rim and the dome fills the mouth. All three share one axis, so move them
    // together.
    m.Lathe(kBurlap, {{0, -0.24f}, {0.16f, -0.2f}, {0.2f, -0.07f}, {0.15f, 0.06f}}, At(0.06f, 0, 0.12f), {.sides = 8});
    m.Ring(kCream, 0.15f, 0.035f, At(0.06f, 0.07f, 0.12f), 8);
    m.Dome(kHayDark, {0.14f, 0.07f, 0.14f}, At(0.06f, 0.06f, 0.12f));
}

void DrawCleaver(ModelBuilder& m) {
    m.Rod(kWoodDark, {0, 0, -0.13f}, {0, 0, 0.17f}, 0.036f);
    m.Box(kSteel, {0.035f, 0.24f, 0.38f}, At(0, -0.08f, 0.35f), 0.015f);
    // The spine is 0.01 thicker than the blade, so it stands out on both sides instead of lying
    // flush with it.
    m.Box(kIron, {0.045f, 0.05f, 0.38f}, At(0, 0.03f, 0.35f), 0);
}

void DrawShears(ModelBuilder& m) {
    m.Mirrored([&] {
        // Mirroring yields "BladeRight" and "BladeLeft", the names that `Shear` swings. The rest
        // angle of 14 exceeds that swing of 13, so each blade moves between 1 and 27 degrees and
        // they never cross.
        m.Part("Blade", At(0, 0, 0.14f).Yaw(14), [&] {
            m.Extrude(kSteel, {{-0.025f, 0}, {0.045f, 0.04f}, {-0.01f, 0.36f}}, 0.025f, At().Pitch(90));
            m.Ring(kRed, 0.06f, 0.022f, At(-0.04f, 0, -0.06f), 8, 3);
        });
    });
}

void DrawHammer(ModelBuilder& m) {
    m.Rod(kWoodLight, {0, 0, -0.12f}, {0, 0, 0.42f}, 0.032f);
    m.Box(kIron, {0.14f, 0.28f, 0.14f}, At(0, 0, 0.42f));
}

void DrawSack(ModelBuilder& m) {
    m.Lathe(kBurlap,
            {{0, -0.46f}, {0.17f, -0.42f}, {0.24f, -0.28f}, {0.17f, -0.11f}, {0.04f, 0}, {0.11f, 0.16f}, {0, 0.13f}},
            At(-0.06f, 0, 0.04f), {.sides = 8});
    // Sits on the front of the bulge: the sack's axis is at z 0.04 and its radius 0.24 at this
    // height, which puts the surface near 0.28.
    m.Group(At(-0.06f, -0.27f, 0.275f), [&] {
        m.Tube(kLeaf,
               {{-0.055f, 0.055f, 0},
                {0, 0.08f, -0.02f},
                {0.05f, 0.04f, 0},
                {-0.05f, -0.04f, 0},
                {0, -0.08f, -0.02f},
                {0.055f, -0.055f, -0.01f}},
               0.02f, 10, 3);
        m.Box(kLeaf, {0.02f, 0.24f, 0.03f}, At(0, 0, -0.01f), 0);
    });
}

void DrawPitchfork(ModelBuilder& m) {
    m.Rod(kWood, {0, 0, -0.5f}, {0, 0, 0.7f}, 0.028f);
    m.Box(kIron, {0.26f, 0.04f, 0.05f}, At(0, 0, 0.7f), 0);
    for (float x : {-0.11f, 0.0f, 0.11f}) m.TaperedRod(kSteel, {x, 0, 0.7f}, {x * 1.1f, 0, 1}, 0.024f, 0.008f, 4);
}

void DrawBonds(ModelBuilder& m) {
    // Flattened to the shape of a chest: 0.41 to the sides but about 0.295 front to back.
    for (float height : {0.63f, 0.7f, 0.77f}) m.Ring(kHay, 0.41f, 0.036f, At(0, height, 0).Scale(1, 1, 0.72f), 10);
}

void DrawRack(ModelBuilder& m) {
    m.Box(kWood, {0.6f, 0.07f, 0.72f}, At(0, 0.56f, -0.62f));
    m.Mirrored([&] { m.Box(kWoodDark, {0.06f, 0.5f, 0.06f}, At(0.2f, 0.75f, -0.29f), 0); });
}

struct ToolModel {
    Tool tool;
    // The name that clips use to show the tool, such as "Shears" in `ShearingGraph`.
    const char* part;
    Grip grip;
    void (*draw)(ModelBuilder&);
};

// A tool without a row here is silently not drawn.
constexpr ToolModel kToolModels[] = {
    {Tool::LassoCoil, "LassoCoil", Grip::LeftHand, DrawLassoCoil},
    {Tool::Shovel, "Shovel", Grip::RightHand, DrawShovel},
    {Tool::SeedBag, "SeedBag", Grip::LeftHand, DrawSeedBag},
    {Tool::Cleaver, "Cleaver", Grip::RightHand, DrawCleaver},
    {Tool::Shears, "Shears", Grip::RightHand, DrawShears},
    {Tool::Hammer, "Hammer", Grip::RightHand, DrawHammer},
    {Tool::Sack, "Sack", Grip::LeftHand, DrawSack},
    {Tool::Pitchfork, "Pitchfork", Grip::RightHand, DrawPitchfork},
    {Tool::Bonds, "Bonds", Grip::Torso, DrawBonds},
    {Tool::Rack, "Rack", Grip::Back, DrawRack},
    {Tool::Pickaxe, "Pickaxe", Grip::RightHand, DrawPickaxe},
};

}  // namespace

void DrawTools(ModelBuilder& m, const std::vector<Tool>& tools, Grip grip) {
    for (const ToolModel& model : kToolModels) {
        // Goes through the table and not the list, so a tool listed twice is drawn once. For a
        // shovel and a lasso coil, `Grip::RightHand` yields the shovel alone; an empty list yields
        // nothing.
        if (model.grip != grip || std::find(tools.begin(), tools.end(), model.tool) == tools.end()) continue;
        m.HiddenPart(model.part, At(), [&] { model.draw(m); });
    }
}

}  // namespace art
