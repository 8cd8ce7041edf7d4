/*
 * Draws small scenes into an offscreen view and judges the picture by single pixels. ColorAt()
 * runs a frame, projects a world point through the main camera and reads the captured pixel there;
 * IsRedAt() and IsShadedBy() turn that into yes or no for the red crate and its shadow on the grey
 * ground. The camera follows the focus object, and the lighting and render settings are shared
 * objects that a test overwrites before it asks for a colour.
 */
#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/model/ModelBuilder.h"
#include "engine/render/Lighting.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/PictureWindow.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/window/OffscreenView.h"

namespace engine {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGrey = Rgb(0x808080);

ModelRef Crate() {
    // The box is 2 to a side with its middle 1 above the model's origin, so a crate placed on the
    // ground stands on it with its top at 2.
    return BuildModel("Crate",
                      [](ModelBuilder& m) { m.Part("box", At(0, 1, 0), [&] { m.Box(kRed, Vec3(2), At(), 0); }); });
}

/// Grey ground under the game's usual camera.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        AddStaticModel(scene, BuildModel("Ground", [](ModelBuilder& m) {
                           m.Polygon(kGrey, {{-99, -99}, {99, -99}, {99, 99}, {-99, 99}});
                       }));
        NewObject().Add<VirtualCamera>({.follow = focus});
    }

    Color8 ColorAt(Vec3 point) {
        RunFrames();
        const Vec3 pixel = Camera::Main().WorldToScreen(point);
        const Bitmap picture = view.Capture();
        // Screen points count up from the bottom while the picture's rows count down from the top:
        // y = 0 is the last of 240 rows, 239. The point must be in view, or the pixel asked for
        // lies outside the picture.
        return picture.At(int(pixel.x), picture.height - 1 - int(pixel.y));
    }
    bool IsRedAt(Vec3 point) {
        const Color8 color = ColorAt(point);
        return color.r > 150 && color.g < 30;
    }
    /// Whether the ground is dark where the top of a crate standing at `place` would shade it.
    bool IsShadedBy(Vec3 place) {
        const Vec3 sun = Shared<Lighting>().towardsSun;
        // Takes a point just inside the crate's upper edge, 1.9 high, and follows the sunlight
        // down to the ground: for each unit of height it moves by the flat part of the sun's
        // direction over its height.
        return ColorAt(place + Vec3(0.8f, 0, 0.8f) - Flat(sun) * (1.9f / sun.y)).g < 110;
    }

    OffscreenView view{{135, 240}};
    GameObject& scene = NewObject();
    GameObject& focus = NewObject();
};

TEST_F(RendererTest, GroundIsLitInLinearSpace) {
    Shared<Lighting>() = {
        .towardsSun = kUp, .sun = kWhite, .sunStrength = 0.25f, .sky = kWhite, .ambientStrength = 0.25f};
    // Sun and sky give 0.25 each. Grey 128 is 0.216 in linear light, half of that is 0.108, and
    // that is written back as about 92; halving the stored value would give 64.
    EXPECT_NEAR(ColorAt(kZero).g, 92, 2);  // Half the light of sRGB 128.
}

TEST_F(RendererTest, ModelsAndTheirShadowsFollowEveryChangeWhetherStaticOrNot) {
    const Vec3 here(0, 0, 0);
    const Vec3 there(0, 0, -6);
    for (bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic);
        GameObject& object = scene.AddChild("Crate");
        ModelRenderer& crate = object.Add<ModelRenderer>({.model = Crate(), .isStatic = isStatic});
        const auto expectAt = [&](Vec3 place, bool shown) {
            EXPECT_EQ(IsRedAt(place + kUp), shown);
            EXPECT_EQ(IsShadedBy(place), shown);
        };
        expectAt(here, true);
        object.SetActive(false);
        expectAt(here, false);
        object.SetActive(true);
        expectAt(here, true);
        crate.Part("box").SetPosition(there + kUp);
        expectAt(here, false);
        expectAt(there, true);
        crate.Part("box").SetActive(false);
        expectAt(there, false);
        crate.Part("box").SetActive(true);
        object.SetLayer(5);
        Camera::Main().SetCullingMask(~MaskOf(5));
        expectAt(there, false);
        Camera::Main().SetCullingMask(kAllLayers);
        expectAt(there, true);
        object.Destroy();
        expectAt(there, false);
    }
}

TEST_F(RendererTest, ShadowsTravelWithTheCameraAndOnlyTheBakedOnesStayWhenSwitchedOff) {
    const Vec3 far(60, 0, 40);
    const Vec3 beside = far - kRight * 4.f;
    AddStaticModel(scene, Crate(), far);
    AddModel(scene, Crate(), beside);
    // Draws once with the focus at the origin, so that the shadows have to move when the focus
    // goes far away.
    view.Draw();
    focus.SetPosition(far);
    EXPECT_TRUE(IsShadedBy(far));
    EXPECT_TRUE(IsShadedBy(beside));
    for (bool antiAliasing : {false, true}) {
        Shared<RenderSettings>() = {.shadows = false, .antiAliasing = antiAliasing, .renderScale = 0.6f};
        EXPECT_TRUE(IsShadedBy(far));
        EXPECT_FALSE(IsShadedBy(beside));
        EXPECT_TRUE(IsRedAt(far + kUp));
    }
}

TEST_F(RendererTest, EachInstanceKeepsItsOwnPoseAndMaterialInAFewCalls) {
    const ModelRef common = Crate();
    for (int n = 0; n < 200; ++n) AddModel(scene, n % 2 ? common : Crate(), {0, 0, 5});
    for (int n = 0; n < 2000; ++n) AddStaticModel(scene, common, {n % 50 * 2 - 50, 0, 8 + n / 50 * 2});
    AddModel(scene, common, {0, 0, 0}).SetMaterial({.paint = Rgb(0x0000FF), .unlit = true});
    AddModel(scene, common, {0, 0, -5}).SetMaterial({.opacity = 0.5f, .unlit = true});

    const DrawStats stats = view.Draw();
    EXPECT_LT(stats.drawCalls, 30);
    // A sharp box is 12 triangles, so the limit is 400 boxes for the more than 2200 crates: most
    // of the static rows, which run to z = 86, must be left out as unseen.
    EXPECT_LT(stats.triangles, 12 * 400);
    EXPECT_TRUE(IsRedAt({0, 2, 5}));
    EXPECT_EQ(ColorAt(kUp), Pack(Rgb(0x0000FF)));
    // Half red over the grey ground adds no green, so the green is half that of the open ground at
    // the same z.
    EXPECT_NEAR(ColorAt({0, 1, -5}).g, ColorAt({-3, 0, -5}).g / 2.0, 2);
}

TEST_F(RendererTest, ASilhouetteShowsThroughWhatStandsJustInFrontButNotThroughItselfOrWhatItsOwnerCarries) {
    constexpr Color kBlue = Rgb(0x0000FF);
    const auto board = [](Color color) {
        return BuildModel("Board", [=](ModelBuilder& m) { m.Box(color, {1.2f, 1.6f, 0.2f}, At(), 0); });
    };
    GameObject& owner = scene.AddChild("Hero");
    ModelRenderer& figure = AddModel(owner, BuildModel("Figure", [](ModelBuilder& m) {
                                         m.Box(kRed, Vec3(2), At(0, 1, 0), 0);
                                         m.Box(kRed, {2, 4, 2}, At(0, 2, 2.4f), 0);  // Its back, half hidden by it.
                                     }));
    figure.Object().Add<Silhouette>({.color = kBlue.WithAlpha(0.5f), .owner = owner});
    ModelRenderer& carried = AddModel(owner, board(kWhite), {-1, 0.8f, -1.3f});
    ModelRenderer& wall = AddModel(scene, board(Rgb(0x00FF00)), {1, 0.8f, -1.3f});
    for (ModelRenderer* model : {&figure, &carried, &wall}) model->SetMaterial({.unlit = true});

    // The sample is on the front face of the board, which is 0.2 thick and centred at -1.3. Blue
    // at half opacity over pure green leaves both near 128.
    const Color8 throughWall = ColorAt({1, 0.8f, -1.4f});
    EXPECT_NEAR(throughWall.g, 128, 12);
    EXPECT_NEAR(throughWall.b, 128, 12);
    EXPECT_EQ(ColorAt({-1, 0.8f, -1.4f}), Pack(kWhite));
    // Here the front box hides part of the taller one behind it; the figure's own parts must not
    // bring out the silhouette.
    EXPECT_EQ(ColorAt({0, 2, 0}), Pack(kRed));

    // A sign over him, even one drawn over all else, leaves him showing and covers only what is beside him.
    GameObject& sign = scene.AddChild("Sign", {0, 2, -3});
    sign.Add<Canvas>({.space = CanvasSpace::FacingCamera, .size = {600, 400}, .onTop = true});
    UiRect::Create(sign, "Board", UiPlace::Fill()).Object().Add<Image>({.tint = kWhite});
    EXPECT_EQ(ColorAt({0, 1.5f, 0}), Pack(kRed));
    EXPECT_EQ(ColorAt({2.3f, 1.5f, 0}), Pack(kWhite));
}

TEST_F(RendererTest, TheUiShowsWhatAPictureCameraSees) {
    AddModel(scene, Crate(), {500, -1, 0});
    // The crate is set 1 lower, so its box is centred at y = 0, straight ahead of the camera,
    // whose picture is then red in the middle.
    Camera& camera = scene.AddChild("Portrait", {500, 0, -3.5f}).Add<Camera>({.pictureSize = glm::ivec2(32)});
    EXPECT_FALSE(IsRedAt(kZero));
    GameObject& screen = NewObject().Add<Canvas>({}).Object();
    UiRect::Create(screen, "Picture", UiPlace::Fill()).Object().Add<Image>({}).ShowCamera(camera);
    EXPECT_TRUE(IsRedAt(kZero));
}

TEST_F(RendererTest, APictureWindowShowsWhatItsCameraSeesWhereItFallsOnTheScreenAndIsClosedWhileItIsOff) {
    AddModel(scene, Crate(), {500, 0, 0});
    RunFrames();
    const Camera& main = Camera::Main();
    // The second camera has the main one's height, turn and field of view, shifted by 500 like the
    // crate it looks at. A far point at 500 + x falls on the same pixel as x here, so the pane
    // shows it in place.
    GameObject& eye = scene.AddChild("Far eye", main.Position() + Vec3(500, 0, 0), main.Object().Rotation());
    Camera& far = eye.Add<Camera>({.fieldOfView = main.FieldOfView(), .screenPicture = true});
    constexpr Color kShut = Rgb(0x0000FF);
    scene.AddChild("Pane").Add<PictureWindow>({.camera = far, .size = {40, 40}, .closed = kShut});

    // The crate far off stands where the pane is, as if it stood here; beside it the ground far off shows.
    EXPECT_TRUE(IsRedAt({0, 1, 0}));
    EXPECT_FALSE(IsRedAt({4, 1, 0}));
    // Off, it draws nothing, and the pane shows its closed colour rather than the last picture.
    far.SetEnabled(false);
    EXPECT_EQ(ColorAt({0, 1, 0}), Pack(kShut));
}

}  // namespace
}  // namespace engine
