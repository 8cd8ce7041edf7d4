/*
 * Builds the house in four looks, the staked-out site for it, and a bin with the animation of its
 * lid. The half sizes and the porch edge are shared by the house and the stakes, so both follow a
 * change of the house's size. A look picks a row of colours, and the drawing helpers then add the
 * same joints whichever row it is. A joint's vector is its pivot, while what is drawn inside it
 * stays in the coordinates of the whole model.
 */
#include "art/buildings/Homestead.h"

#include <cmath>

#include "art/buildings/BuildingKit.h"

namespace art {
namespace {

constexpr float kHalfWidth = kHomesteadSize.x / 2;
constexpr float kHalfDepth = kHomesteadSize.y / 2;
// The front faces -z, so the porch edge lies at -1.7 - 1.4 = -3.1.
constexpr float kPorchEdge = -kHalfDepth - kPorchDepth;
constexpr float kFooting = 0.22f;
constexpr float kWallHeight = 2.5f;
constexpr float kRise = 1.45f;
constexpr Color kBinPaint = Rgb(0x5FA39A);
constexpr Color kDoorwayShadow = Rgb(0x3A2418);

/// The colours of one look of the house, and what stands in its front door's place.
struct Style {
    Color walls;
    Color roof;
    Color roofTrim;
    // Colours the curtain instead where `hasDoorway` is set.
    Color door;
    bool hasDoorway;  ///< An open doorway with a curtain drawn aside, rather than a door.
};

/// By `HouseLook`.
constexpr Style kStyles[] = {
    {Rgb(0xF6DC9A), kOrange, kCream, kRed, false},
    {Rgb(0xB7774A), kCactus, kCream, kWoodDark, false},
    {Rgb(0xE7B48C), kRedDark, Rgb(0xF3D6B4), kTeal, true},
    {kBlueLight, kBlueDark, kMilk, kGold, true},
};

/// A dark opening in a frame, with a striped curtain tied back to one side.
void DrawDoorway(ModelBuilder& m, Color curtain, const Place& place) {
    m.Group(place, [&] {
        m.Box(kWoodDark, {1.16f, 1.9f, 0.12f}, At(0, 0.95f, 0));
        // At 0.16 deep against the frame's 0.12, the shadow stands 0.02 proud of it; otherwise the
        // frame would cover it and no opening would show.
        m.Box(kDoorwayShadow, {0.9f, 1.74f, 0.16f}, At(0, 0.87f, 0), 0);
        m.Box(kCream, {1.3f, 0.14f, 0.2f}, At(0, 1.92f, 0), 0);
        // Stripes 0.09 wide in steps of 0.09 touch without overlapping, from the curtain's colour
        // through cream and back.
        for (int stripe = 0; stripe < 3; ++stripe) {
            m.Box(stripe % 2 ? kCream : curtain, {0.09f, 1.5f, 0.06f}, At(-0.38f + 0.09f * float(stripe), 1.02f, -0.1f),
                  0);
        }
        m.Sphere(kGold, 0.06f, At(-0.3f, 0.95f, -0.14f), 5);
    });
}

void DrawWalls(ModelBuilder& m, const Style& style) {
    const Color kWalls = style.walls;
    // The two ends differ just in name and z. The rise goes into the wall as its gable, and the
    // corner posts belong to the end walls, not to the side walls.
    const auto gableEnd = [&](std::string_view name, float z) {
        m.Joint(name, {0, 1, z}, [&] {
            DrawPlankWall(m, {kHomesteadSize.x, kWallHeight, kWalls, kRise}, At(0, 0, z));
            m.Mirrored([&] { DrawPost(m, kWallHeight, At(kHalfWidth, 0, z), kCream); });
        });
    };
    gableEnd("FrontWall", -kHalfDepth);
    gableEnd("BackWall", kHalfDepth);
    m.Mirrored([&] {
        m.Joint("Wall", {kHalfWidth, 1, 0}, [&] {
            // The wall's width is the house's depth, and the yaw of 90 runs it along z. Its window
            // shares the joint and comes with the wall, unlike the front windows, which are joints
            // of their own.
            DrawPlankWall(m, {kHomesteadSize.y, kWallHeight, kWalls}, At(kHalfWidth, 0, 0).Yaw(90));
            DrawWindow(m, At(kHalfWidth + 0.06f, 1.4f, 0).Yaw(-90));
        });
        m.Joint("Window", {1.5f, 1.3f, -kHalfDepth}, [&] { DrawWindow(m, At(1.5f, 1.3f, -kHalfDepth - 0.06f)); });
    });
    // A door and a doorway go into the same joint at the same place, which keeps the pieces alike
    // between looks. The round ornament above belongs to it too and moves with it.
    m.Joint("Door", {0, 1, 0.1f - kHalfDepth}, [&] {
        if (style.hasDoorway) {
            DrawDoorway(m, style.door, At(0, 0, -kHalfDepth - 0.04f));
        } else {
            DrawDoor(m, style.door, At(0, 0, -kHalfDepth - 0.04f));
        }
        m.Ring(kGold, 0.26f, 0.07f, At(0, 2.95f, -kHalfDepth - 0.1f).Pitch(90), 10);
        m.Cylinder(kBlueLight, 0.24f, 0.06f, At(0, 2.95f, -kHalfDepth - 0.08f).Pitch(90));
    });
}

void DrawRoof(ModelBuilder& m, const Style& style) {
    constexpr float kRidge = kWallHeight + kRise + 0.08f;
    const float slope = glm::degrees(std::atan2(kRise, kHalfWidth));
    // The slope's length is the hypotenuse of rise and half width, about 2.80, plus 0.45 that
    // overhangs at the eaves. Along z the roof sticks out 0.3 beyond either gable.
    const Vec2 size{std::hypot(kRise, kHalfWidth) + 0.45f, kHomesteadSize.y + 0.6f};
    m.Mirrored([&] {
        m.Joint("Roof", {1.2f, 3.3f, kHalfDepth}, [&] {
            // Hung from the ridge at 4.03 and tilted down by about 31 degrees, the angle of the
            // gable, so roof and wall tops stay parallel. Mirroring supplies the other slope.
            DrawRoofSlope(m, style.roof, style.roofTrim, size, At(0, kRidge, 0).Roll(-slope));
            m.Box(style.roofTrim, {0.16f, 0.24f, size.y + 0.26f}, At(0.08f, kRidge + 0.13f, 0), 0);
        });
    });
    m.Joint("Chimney", {1.4f, 3.6f, kHalfDepth + 0.2f}, [&] { DrawChimney(m, 1.7f, At(1.4f, 2.9f, 0.7f)); });
}

void DrawPorch(ModelBuilder& m) {
    constexpr float kMiddle = kPorchEdge + kPorchDepth / 2;
    m.Joint("Porch", {0, 0, kPorchEdge}, [&] {
        DrawPlankFloor(m, {kHomesteadSize.x, kPorchDepth}, At(0, 0, kMiddle));
    });
    m.Mirrored([&] {
        m.Joint("Railing", {1.6f, 0.5f, kPorchEdge}, [&] {
            // The innermost posts at 0.85 on either side leave the way to the door open.
            for (const float x : {0.85f, 1.35f, 1.85f, 2.3f})
                DrawPost(m, 0.75f, At(x, 0, kPorchEdge + 0.1f), kCream, 0.13f);
            m.Box(kWood, {1.7f, 0.1f, 0.2f}, At(1.58f, 0.78f, kPorchEdge + 0.1f));
            DrawLantern(m, At(2.3f, 1.05f, kPorchEdge + 0.1f));
        });
    });
}

}  // namespace

ModelRef Homestead(HouseLook look) {
    return KeptModel(
        [&] {
            // The look is used as an index, so the rows of `kStyles` must keep the order of the
            // enum, and a new look needs a row of its own.
            const Style& style = kStyles[int(look)];
            // The plain look would otherwise be called "Homestead Homestead".
            return BuildModel(
                look == HouseLook::Homestead ? "Homestead" : "Homestead " + NameOf(look), [&](ModelBuilder& m) {
                    m.Box(kStone, {kHomesteadSize.x + 0.3f, kFooting, kHomesteadSize.y + 0.3f}, At(0, kFooting / 2, 0));
                    DrawPlankFloor(m, kHomesteadSize - 0.3f, At(0, kFooting, 0));
                    DrawPorch(m);
                    DrawWalls(m, style);
                    DrawRoof(m, style);
                });
        },
        NameOf(look));
}

ModelRef HomesteadStakes() {
    return KeptModel([] {
        return BuildModel("HomesteadStakes", [](ModelBuilder& m) {
            constexpr float kX = kHalfWidth + 0.5f;
            constexpr float kBack = kHalfDepth + 0.5f;
            m.Mirrored([&] {
                for (const float z : {kPorchEdge, kBack}) {
                    DrawPost(m, 0.9f, At(kX, 0, z), kWoodLight, 0.14f);
                    m.Box(kRed, {0.3f, 0.18f, 0.03f}, At(kX + 0.2f, 0.78f, z), 0);
                }
                // Cords run along both sides and the back, leaving the front open. The back cord
                // spans the full width and so is drawn once, after the mirrored block.
                m.Rod(kCream, {kX, 0.6f, kPorchEdge}, {kX, 0.6f, kBack}, 0.03f, 4);
            });
            m.Rod(kCream, {-kX, 0.6f, kBack}, {kX, 0.6f, kBack}, 0.03f, 4);
        });
    });
}

ModelRef TrashBin() {
    return KeptModel([] {
        return BuildModel("TrashBin", [](ModelBuilder& m) {
            constexpr float kTop = 1.15f;
            m.Cone(kBinPaint, 0.46f, 0.56f, kTop, At(0, kTop / 2, 0), 12);
            m.Cylinder(kCoal, 0.5f, 0.02f, At(0, kTop + 0.01f, 0), 12);
            // The rings follow the taper: the bin widens by 0.1 over 1.15, and the formula gives
            // radii of about 0.477 near the foot and 0.564 near the rim.
            for (const float y : {0.08f, kTop - 0.04f}) m.Ring(kSteel, 0.47f + y * 0.085f, 0.05f, At(0, y, 0));
            m.Around(8, [&](int) { m.Rod(Shade(kBinPaint, 0.78f), {0, 0.28f, 0.475f}, {0, 0.92f, 0.53f}, 0.04f, 4); });
            // The pivot is on the rim at the back, so the lid tips up over that edge instead of
            // turning about its middle.
            m.Joint("Lid", {0, kTop, 0.56f}, [&] {
                m.Cylinder(kSteel, 0.62f, 0.09f, At(0, kTop + 0.07f, 0), 12);
                m.Dome(kSteel, {0.52f, 0.18f, 0.52f}, At(0, kTop + 0.11f, 0), 12);
                m.Ring(kIron, 0.14f, 0.035f, At(0, kTop + 0.3f, 0).Pitch(90), 8);
            });
            m.Marker("Mouth", At(0, kTop, 0));
        });
    });
}

AnimatorGraphRef TrashBinGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& lid = graph.AddLayer("Base Layer");
        lid.Add("closed", Clip::Loop(1).Rotate("Lid", kZero));
        // This state holds while "Open" is set. The lid is turned by 100 degrees, past upright,
        // with a slight sway of 4 added.
        lid.AddWhile("Open", "open", Clip::Loop(1.2f).Rotate("Lid", {100, 0, 0}).Swing("Lid", {4, 0, 0}));
        return graph.Build();
    }();
    return built;
}

}  // namespace art
