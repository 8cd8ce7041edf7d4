/*
 * Draws a two-storey house with its door leaf, a room open at the front like a stage, and the
 * pieces that furnish it. The public functions take no arguments, and each wraps its build in
 * KeptModel. House and door both take their measure from kSkinsDoorway, which keeps the leaves
 * fitting the opening. Boxes are placed by their middle and cylinders by their foot, which is why
 * many heights below add half a box.
 */
#include "art/buildings/SkinsHouse.h"

#include "art/Palette.h"
#include "art/buildings/BuildingKit.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/Outlines.h"

namespace art {
namespace {

constexpr Color kWallpaper = Rgb(0xF3D7B0);
constexpr Color kWallStripe = Rgb(0xE8C295);
constexpr Color kVelvet = Rgb(0x8E3B46);
constexpr Color kVelvetDark = Rgb(0x74303C);
constexpr Color kRug = Rgb(0xB5474A);
constexpr Color kRugBorder = Rgb(0xF2C46A);
constexpr Color kMirror = Rgb(0xBFE4F2);
constexpr Color kIvory = Rgb(0xFFF8E8);
constexpr Color kEbony = Rgb(0x6A3A2C);
constexpr Color kMansion = Rgb(0xF4E2C0);
constexpr Color kMansionTrim = Rgb(0xFFFBF0);
constexpr Color kDoorway = Rgb(0x2A1A14);

// From the top of the 0.24 base, the upper floor begins at 2.84 and the main roof at 5.44.
constexpr float kStoreyHeight = 2.6f;

void DrawBalustrade(ModelBuilder& m, float width, const Place& place) {
    m.Group(place, [&] {
        m.Box(kMansionTrim, {width, 0.12f, 0.22f}, At(0, 0.95f, 0));
        m.Box(kMansionTrim, {width, 0.1f, 0.2f}, At(0, 0.08f, 0), 0);
        // Counts the gaps, not the posts, so the loop runs one further to set a post at both ends.
        // A width of 7.1 gives 16 gaps of 0.44 and 17 posts. The width must be at least 0.42,
        // because the count is also the divisor below.
        const int posts = int(width / 0.42f);
        for (int i = 0; i <= posts; ++i) {
            const float x = -width / 2 + width * float(i) / float(posts);
            m.Cylinder(kMansionTrim, 0.06f, 0.85f, At(x, 0.1f, 0), 6);
        }
    });
}

/// A column of the porch, with its base and its head.
void DrawColumn(ModelBuilder& m, float height, const Place& place) {
    m.Group(place, [&] {
        m.Box(kMansionTrim, {0.42f, 0.2f, 0.42f}, At(0, 0.1f, 0));
        // The base and the head take 0.2 each, so the whole column comes to exactly the height
        // asked for: at 2.6 the shaft is 2.2 long.
        m.Cylinder(kMansionTrim, 0.15f, height - 0.4f, At(0, 0.2f, 0), 10);
        m.Box(kMansionTrim, {0.44f, 0.2f, 0.44f}, At(0, height - 0.1f, 0));
    });
}

}  // namespace

ModelRef MainHouse() {
    return KeptModel([] {
        return BuildModel("MainHouse", [](ModelBuilder& m) {
            const Vec2 size = kMainHouseSize;
            // The front wall's z, -2.3. Subtracting from it moves a piece out towards the porch,
            // adding moves it into the house.
            const float front = -size.y / 2;
            m.Box(kStone, {size.x + 0.3f, 0.24f, size.y + 0.3f}, At(0, 0.12f, 0));
            DrawPlankFloor(m, {size.x + 0.4f, kMainHousePorch}, At(0, 0.24f, front - kMainHousePorch / 2));
            // Two storeys of walls; the ground floor's front leaves the doorway open.
            const float doorHalf = kSkinsDoorway.x / 2 + 0.15f;
            // With the doorway 1.5 wide, doorHalf is 0.9 and this is 3.4 - 0.9 = 2.5, so the wall
            // on either side is centred at x = 2.15.
            const float side = (size.x / 2 - doorHalf);
            m.Mirrored([&] {
                m.Box(kMansion, {side, kStoreyHeight, 0.2f}, At(doorHalf + side / 2, 0.24f + kStoreyHeight / 2, front));
                DrawWindow(m, At(doorHalf + side / 2, 1.35f, front - 0.08f));
                DrawWindow(m, At(doorHalf + side / 2, 1.35f + kStoreyHeight, front - 0.08f));
                m.Box(kMansion, {0.2f, 2 * kStoreyHeight, size.y}, At(size.x / 2, 0.24f + kStoreyHeight, 0));
            });
            // Fills the wall from the top of the door frame to the upper floor: 2.6 - 2.1 - 0.24 =
            // 0.26 high, from y = 2.58 to 2.84. The 0.24 is the height of the frame's upper beam,
            // so the two change together, and the doorway must stay more than that much lower than
            // the storey.
            m.Box(kMansion, {2 * doorHalf, kStoreyHeight - kSkinsDoorway.y - 0.24f, 0.2f},
                  At(0, 0.24f + (kStoreyHeight + kSkinsDoorway.y) / 2 + 0.12f, front));
            m.Box(kMansion, {size.x, kStoreyHeight, 0.2f}, At(0, 0.24f + kStoreyHeight * 1.5f, front));
            m.Box(kMansion, {size.x, 2 * kStoreyHeight, 0.2f}, At(0, 0.24f + kStoreyHeight, size.y / 2));
            DrawWindow(m, At(0, 1.35f + kStoreyHeight, front - 0.08f));
            // The doorway's frame and the dark behind it, which the room's picture covers.
            m.Box(kWoodDark, {kSkinsDoorway.x + 0.36f, 0.24f, 0.3f},
                  At(0, 0.24f + kSkinsDoorway.y + 0.12f, front - 0.02f));
            // The jambs reach from x = 0.75 to 0.93 while the wall begins at 0.9, so they cover
            // its edge and leave no gap.
            m.Mirrored([&] {
                m.Box(kWoodDark, {0.18f, kSkinsDoorway.y, 0.3f},
                      At(kSkinsDoorway.x / 2 + 0.09f, 0.24f + kSkinsDoorway.y / 2, front - 0.02f));
            });
            // Set 0.6 behind the front wall, so the opening has some depth before the dark begins.
            m.Box(kDoorway, {kSkinsDoorway.x, kSkinsDoorway.y, 0.1f}, At(0, 0.24f + kSkinsDoorway.y / 2, front + 0.6f),
                  0);
            // The porch's roof is the balcony of the upper floor.
            m.Box(kMansionTrim, {size.x + 0.5f, 0.22f, kMainHousePorch + 0.3f},
                  At(0, 0.24f + kStoreyHeight, front - kMainHousePorch / 2));
            DrawBalustrade(m, size.x + 0.3f, At(0, 0.46f + kStoreyHeight, front - kMainHousePorch - 0.05f));
            // The inner pair stands at x = 1.1 after the factor 0.97. Its bases reach in to 0.89,
            // which keeps them clear of the doorway's half width of 0.75.
            for (const float x : {-size.x / 2, -size.x / 6, size.x / 6, size.x / 2}) {
                DrawColumn(m, kStoreyHeight, At(x * 0.97f, 0.24f, front - kMainHousePorch + 0.1f));
            }
            DrawGableRoof(m,
                          {.width = size.x, .depth = size.y, .rise = 1.45f, .color = kSlateRoof, .trim = kMansionTrim},
                          At(0, 0.24f + 2 * kStoreyHeight, 0));
            // A golden hanger over the doorway says what is sold within.
            m.Group(At(0, 0.24f + kStoreyHeight - 0.2f, front - 0.2f), [&] {
                // The board hangs just before the door frame, and the golden rods lie at z = -0.06
                // because the board's own face is at -0.04.
                m.Box(kVelvet, {1.6f, 0.42f, 0.08f}, At(0, 0, 0));
                m.Rod(kGold, {-0.45f, -0.08f, -0.06f}, {0, 0.12f, -0.06f}, 0.035f);
                m.Rod(kGold, {0.45f, -0.08f, -0.06f}, {0, 0.12f, -0.06f}, 0.035f);
                m.Rod(kGold, {-0.45f, -0.08f, -0.06f}, {0.45f, -0.08f, -0.06f}, 0.035f);
                m.Ring(kGold, 0.06f, 0.02f, At(0, 0.16f, -0.06f).Pitch(90), 8);
            });
        });
    });
}

ModelRef MainHouseDoor() {
    return KeptModel([] {
        return BuildModel("MainHouseDoor", [](ModelBuilder& m) {
            const float width = kSkinsDoorway.x / 2;
            // The leaf is 0.04 smaller than half the doorway each way and centred in it, which
            // leaves a gap of 0.02 along all four edges. The hinge stays at x = 0, so the leaf
            // must not be centred on the origin.
            m.Box(kVelvetDark, {width - 0.04f, kSkinsDoorway.y - 0.04f, 0.08f}, At(width / 2, kSkinsDoorway.y / 2, 0));
            // The two bands are 0.02 thicker than the leaf, so they stand out by 0.01 on both
            // faces.
            m.Box(kGold, {width - 0.3f, 0.06f, 0.1f}, At(width / 2, kSkinsDoorway.y * 0.72f, 0), 0);
            m.Box(kGold, {width - 0.3f, 0.06f, 0.1f}, At(width / 2, kSkinsDoorway.y * 0.28f, 0), 0);
            m.Sphere(kGold, 0.06f, At(width - 0.14f, kSkinsDoorway.y * 0.48f, -0.07f), 5);
        });
    });
}

ModelRef SkinsRoom() {
    return KeptModel([] {
        return BuildModel("SkinsRoom", [](ModelBuilder& m) {
            const Vec2 size = kSkinsRoomSize;
            constexpr float kHeight = 5;
            DrawPlankFloor(m, size);
            // Wallpaper in stripes on the back and the two sides.
            m.Box(kWallpaper, {size.x, kHeight, 0.2f}, At(0, kHeight / 2, size.y / 2));
            // One stripe for each unit of the room's width: the first is at x = -6, the last at x
            // = 6. A room of another width needs another count.
            for (int i = 0; i < 13; ++i) {
                m.Box(kWallStripe, {0.3f, kHeight - 0.6f, 0.04f},
                      At(-size.x / 2 + 0.5f + float(i), kHeight / 2, size.y / 2 - 0.11f), 0);
            }
            m.Mirrored([&] {
                m.Box(kWallpaper, {0.2f, kHeight, size.y}, At(size.x / 2, kHeight / 2, 0));
                // Velvet curtains at the open front, drawn aside.
                m.Box(kVelvet, {1.2f, kHeight, 0.3f}, At(size.x / 2 - 0.6f, kHeight / 2, -size.y / 2 + 0.2f), 0.1f);
                m.Box(kGold, {1.25f, 0.12f, 0.34f}, At(size.x / 2 - 0.6f, kHeight * 0.45f, -size.y / 2 + 0.2f), 0);
            });
            m.Box(kWoodDark, {size.x, 0.3f, 0.3f}, At(0, 0.15f, size.y / 2 - 0.1f));
            // A runner of red carpet from the doorway to the stand, which is what the doorway shows from outside.
            m.Box(kRugBorder, {2.3f, 0.03f, 5.6f}, At(0, 0.085f, -size.y / 2 + 2.8f), 0);
            m.Box(kRug, {2.0f, 0.04f, 5.6f}, At(0, 0.095f, -size.y / 2 + 2.8f), 0);
            // A rug under the stand, and a great mirror behind it.
            m.Box(kRugBorder, {5.4f, 0.03f, 4.2f}, At(0, 0.09f, 0.6f), 0);
            m.Box(kRug, {5.0f, 0.04f, 3.8f}, At(0, 0.1f, 0.6f), 0);
            m.Box(kGold, {2.6f, 3.4f, 0.1f}, At(0, 2.2f, size.y / 2 - 0.16f));
            // The glass stands 0.04 before the golden board and is 0.3 smaller each way, so the
            // board shows as a frame 0.15 wide.
            m.Box(kMirror, {2.3f, 3.1f, 0.1f}, At(0, 2.2f, size.y / 2 - 0.2f), 0);
            // Lamps on the walls.
            for (const float x : {-2.4f, 2.4f}) {
                m.Cylinder(kGold, 0.08f, 0.5f, At(x, 2.8f, size.y / 2 - 0.2f), 6);
                m.Sphere(Rgb(0xFFE7A0), 0.2f, At(x, 3.35f, size.y / 2 - 0.25f), 8);
            }
            // Rails of clothes along the side walls.
            m.Mirrored([&] {
                // The rail's underside is at 2.2 - 0.05 = 2.15, just where the coats' tops are
                // (1.6 + 0.55), so they seem to hang from it.
                m.Rod(kGold, {size.x / 2 - 0.6f, 2.2f, -1.5f}, {size.x / 2 - 0.6f, 2.2f, 3.5f}, 0.05f);
                const Color coats[] = {kRed, kDenim, kCactus, kGold, kPlum, kTeal, kOrange};
                // The count must match the list of colours. The last coat is at z = 3, still
                // within the rail's end at 3.5.
                for (int i = 0; i < 7; ++i) {
                    m.Box(coats[i], {0.34f, 1.1f, 0.5f}, At(size.x / 2 - 0.6f, 1.6f, -1.2f + 0.7f * float(i)), 0.08f);
                }
            });
        });
    });
}

ModelRef DisplayStand() {
    return KeptModel([] {
        return BuildModel("DisplayStand", [](ModelBuilder& m) {
            m.Cylinder(kGold, 1.05f, 0.08f, At(0, 0, 0), 24);
            // Starts 0.02 inside the golden disc so that no gap shows, and its smaller radius
            // leaves a rim of 0.05. What stands on it stands at y = 0.24.
            m.Cylinder(kVelvet, 1.0f, 0.18f, At(0, 0.06f, 0), 24);
        });
    });
}

ModelRef DressRoom() {
    return KeptModel([] {
        return BuildModel("DressRoom", [](ModelBuilder& m) {
            // A folding screen of three leaves, with a gown thrown over it.
            for (int i = -1; i <= 1; ++i) {
                const float yaw = float(i) * 25;
                // The absolute value sets both outer leaves back to the same z of -0.15, while the
                // sign of i turns them opposite ways. Their spacing of 0.62 is less than a leaf's
                // width of 0.66, which closes the joints.
                m.Group(At(float(i) * 0.62f, 0, std::abs(float(i)) * -0.15f).Yaw(yaw), [&] {
                    m.Box(kWoodDark, {0.66f, 1.9f, 0.08f}, At(0, 1.05f, 0));
                    m.Box(kPink, {0.52f, 1.6f, 0.1f}, At(0, 1.1f, 0), 0);
                });
            }
            // The gown's top is at 2.1, a little over the screen's 2.05, so it looks thrown across
            // the edge.
            m.Box(kPlum, {0.5f, 0.7f, 0.14f}, At(0.2f, 1.75f, -0.1f), 0.06f);
        });
    });
}

ModelRef BeautyTable() {
    return KeptModel([] {
        return BuildModel("BeautyTable", [](ModelBuilder& m) {
            m.Box(kIvory, {1.3f, 0.1f, 0.55f}, At(0, 0.8f, 0));
            // The two chests of drawers end at y = 0.75, where the table's top begins, and leave
            // 0.44 between them for the knees.
            m.Box(kIvory, {0.4f, 0.7f, 0.5f}, At(-0.42f, 0.4f, 0));
            m.Box(kIvory, {0.4f, 0.7f, 0.5f}, At(0.42f, 0.4f, 0));
            m.Ring(kGold, 0.42f, 0.06f, At(0, 1.35f, 0.2f), 16);
            m.Cylinder(kMirror, 0.4f, 0.03f, At(0, 1.35f, 0.2f).Pitch(90), 16);
            m.Sphere(kPink, 0.08f, At(-0.35f, 0.92f, -0.05f), 6);
            m.Cylinder(kPlum, 0.05f, 0.16f, At(0.3f, 0.85f, -0.05f), 6);
            // Its stool.
            m.Cylinder(kVelvet, 0.24f, 0.14f, At(0, 0.42f, -0.6f), 12);
            m.Cylinder(kGold, 0.04f, 0.42f, At(0, 0, -0.6f), 6);
        });
    });
}

ModelRef Piano() {
    return KeptModel([] {
        return BuildModel("Piano", [](ModelBuilder& m) {
            m.Box(kEbony, {1.6f, 1.3f, 0.6f}, At(0, 0.65f, 0.1f));
            m.Box(kEbony, {1.6f, 0.12f, 0.42f}, At(0, 0.78f, -0.35f));
            // One slab stands for all the white keys. The black ones lie on its rear half, 0.14
            // apart from x = -0.62 to 0.64.
            m.Box(kIvory, {1.44f, 0.05f, 0.2f}, At(0, 0.86f, -0.42f), 0);
            for (int i = 0; i < 10; ++i)
                m.Box(kEbony, {0.06f, 0.04f, 0.11f}, At(-0.62f + 0.14f * float(i), 0.9f, -0.38f), 0);
            m.Mirrored([&] { m.Box(kEbony, {0.1f, 0.72f, 0.1f}, At(0.72f, 0.36f, -0.46f)); });
            m.Cylinder(kGold, 0.07f, 0.22f, At(0.55f, 1.3f, 0.1f), 6);
            m.Sphere(Rgb(0xFFE7A0), 0.08f, At(0.55f, 1.56f, 0.1f), 6);
            m.Box(kVelvet, {0.8f, 0.1f, 0.36f}, At(0, 0.5f, -0.95f));
            m.Mirrored([&] { m.Box(kEbony, {0.08f, 0.46f, 0.3f}, At(0.34f, 0.23f, -0.95f)); });
        });
    });
}

ModelRef TeaTable() {
    return KeptModel([] {
        return BuildModel("TeaTable", [](ModelBuilder& m) {
            m.Cylinder(kIvory, 0.7f, 0.06f, At(0, 0.76f, 0), 18);
            m.Cylinder(kWoodDark, 0.07f, 0.74f, At(0, 0.02f, 0), 8);
            m.Cylinder(kWoodDark, 0.34f, 0.05f, At(0, 0, 0), 12);
            // The table's top ends at 0.76 + 0.06 = 0.82, which is where the crockery has its
            // foot.
            m.Cylinder(kTeal, 0.12f, 0.14f, At(-0.2f, 0.82f, 0.1f), 10);
            m.Cylinder(kMilk, 0.08f, 0.08f, At(0.25f, 0.82f, -0.1f), 10);
            m.Sphere(kRed, 0.09f, At(0.05f, 0.9f, 0.3f), 6);
            m.Mirrored([&] {
                m.Group(At(1.0f, 0, 0).Yaw(-90), [&] {
                    m.Box(kVelvet, {0.5f, 0.1f, 0.5f}, At(0, 0.48f, 0));
                    m.Box(kWoodDark, {0.5f, 0.6f, 0.08f}, At(0, 0.8f, 0.22f));
                    // Four legs, 0.46 high, that reach 0.03 into the seat above them.
                    for (const float x : {-0.2f, 0.2f}) {
                        for (const float z : {-0.2f, 0.2f}) m.Box(kWoodDark, {0.06f, 0.46f, 0.06f}, At(x, 0.23f, z), 0);
                    }
                });
            });
        });
    });
}

}  // namespace art
