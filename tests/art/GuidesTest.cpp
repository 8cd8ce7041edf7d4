#include "art/Palette.h"
#include "art/guides/Guides.h"
#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/model/ModelBuilder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/OffscreenView.h"

namespace art {
namespace {

using namespace engine;

class GuidesTest : public EngineTest {};

// A pointer hangs before the hay of a shed, the sand and the roofs, all of them warm and light. As it turns, its yellow
// never meets what lies behind it, into which it would melt, but only the dark rim round it; only in the moment that
// it is seen edge-on, as a dark bar, may the thin line of a yellow face do so.
TEST_F(GuidesTest, ThePointersYellowMeetsOnlyItsDarkRimAsItTurns) {
    Shared<RenderSettings>() = {.shadows = false, .antiAliasing = false};
    AddStaticModel(NewObject(), BuildModel("Hay", [](ModelBuilder& m) {
                       m.Polygon(kHay, {{-99, -99}, {99, -99}, {99, 99}, {-99, 99}});
                   }));
    GameObject& focus = NewObject();
    NewObject().Add<VirtualCamera>({.follow = focus});
    ModelRenderer& pointer = AddModel(focus, PointerModel(), {0, 0.5f, 0});
    pointer.SetMaterial({.unlit = true, .inFront = true});
    OffscreenView view({540, 960});

    constexpr float kEdgeOn = 10;  // Degrees between the faces and the line of sight.
    for (int turn = 0; turn < 180; turn += 5) {
        pointer.Object().SetRotation(glm::angleAxis(glm::radians(float(turn)), kUp));
        RunFrames();
        const Vec3 facing = pointer.Object().Rotation() * kForward;
        const Vec3 looking = Camera::Main().Object().Rotation() * kForward;
        if (std::abs(glm::dot(facing, looking)) < std::sin(glm::radians(kEdgeOn))) continue;
        const Bitmap picture = view.Capture();
        const Color8 hay = picture.At(0, 0);
        const auto isHay = [&](Color8 pixel) {
            return std::abs(pixel.r - hay.r) + std::abs(pixel.g - hay.g) + std::abs(pixel.b - hay.b) < 40;
        };
        int yellow = 0, touching = 0;
        for (int y = 1; y + 1 < picture.height; ++y) {
            for (int x = 1; x + 1 < picture.width; ++x) {
                if (picture.At(x, y) != Pack(kSignalYellow)) continue;
                ++yellow;
                for (const glm::ivec2& step :
                     {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                    if (isHay(picture.At(x + step.x, y + step.y))) ++touching;
                }
            }
        }
        EXPECT_GT(yellow, 0) << "turned " << turn << " degrees";
        EXPECT_EQ(touching, 0) << "turned " << turn << " degrees";
    }
}

}  // namespace
}  // namespace art
