/*
 * Checks the main camera, which takes its place from virtual cameras that the tests add to the
 * scene. A test places one or more of them, lets frames pass and reads the position or the
 * projections of the single main camera. Time matters only for blends and damping; the projection
 * tests read the camera straight after adding a virtual one or changing the screen size.
 */
#include "engine/camera/Camera.h"

#include "engine/EngineTest.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class CameraTest : public EngineTest {
protected:
    static VirtualCamera& AddCameraAt(Vec3 position, VirtualCamera::Setup setup = {}) {
        GameObject& object = NewObject();
        object.SetPosition(position);
        return object.Add<VirtualCamera>(setup);
    }
    static float MainX() { return Camera::Main().Position().x; }
};

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
    AddCameraAt(kZero, {.follow = NewObject()});
    const Camera& camera = Camera::Main();
    const Vec3 point(2, 1, 5);
    for (Vec2 screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        Shared<Input>().SetScreenSize(screen);
        const Vec3 pixel = camera.WorldToScreen(point);
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        // Clip coordinates divided by w run from -1 to 1, so (c + 1) / 2 * screen gives pixels.
        // With the point up and to the right of the view's middle, both pixel coordinates must
        // pass the half, which fixes y as growing upwards.
        EXPECT_LT(glm::distance(Vec2(pixel), (Vec2(clip) / clip.w + 1.f) / 2.f * screen), 0.01f);
        EXPECT_GT(pixel.x, screen.x / 2);
        EXPECT_GT(pixel.y, screen.y / 2);
        // The z of a screen point carries the depth, so the whole pixel vector, not just x and y,
        // is needed to get back to the world point.
        EXPECT_LT(Distance(camera.ScreenToWorld(pixel), point), 1e-3f);
        // Holds only if the ray starts at the camera's position and its direction has length one.
        EXPECT_LT(Distance(camera.ScreenToRay(pixel).At(Distance(camera.Position(), point)), point), 1e-3f);
    }
    EXPECT_LT(camera.WorldToScreen(camera.Position() - camera.Object().Forward()).z, 0);
}

TEST_F(CameraTest, ATallScreenShowsTheSameWidth) {
    AddCameraAt(kZero);
    const float usual = Camera::Main().WorldToViewport({1, 0, 10}).x;
    Shared<Input>().SetScreenSize({1080, 2400});
    EXPECT_NEAR(Camera::Main().WorldToViewport({1, 0, 10}).x, usual, 1e-5f);
}

TEST_F(CameraTest, GlidesToTheLatestCameraAndBack) {
    VirtualCamera& first = AddCameraAt({10, 0, 0});
    // The first camera takes over at once, with nothing to blend from.
    EXPECT_EQ(MainX(), 10);
    RunFrames();

    VirtualCamera& second = AddCameraAt({20, 0, 0}, {.blendIn = 1, .blendOut = 2});
    EXPECT_TRUE(VirtualCamera::IsBlending());
    RunFor(0.5f);
    // Half of the 1 s blend lies midway between 10 and 20; after 1.1 s it must be exactly 20.
    EXPECT_NEAR(MainX(), 15, 0.1f);
    RunFor(0.6f);
    EXPECT_EQ(MainX(), 20);
    EXPECT_FALSE(VirtualCamera::IsBlending());

    second.Object().SetActive(false);
    EXPECT_TRUE(first.IsLive());
    RunFor(1);
    // The way back takes the blendOut of the camera being left, 2 s, so 1 s is again the middle.
    EXPECT_NEAR(MainX(), 15, 0.1f);

    // An interrupted blend goes on from where it had got to.
    second.Object().SetActive(true);
    RunFrames();
    EXPECT_NEAR(MainX(), 15, 0.1f);

    second.Object().Destroy();
    // Destroying the live camera does not blend: two frames are far less than its blendOut of 2 s,
    // yet the view is already exactly at the first camera.
    RunFrames(2);
    EXPECT_EQ(MainX(), 10);
}

TEST_F(CameraTest, LagsBehindItsTargetAndOutlivesIt) {
    GameObject& target = NewObject();
    AddCameraAt(kZero, {.follow = target, .followOffset = {0, 10, -10}, .damping = 0.2f});
    RunFrames();
    target.SetPosition({10, 0, 0});
    RunFor(0.2f);
    // The gap shrinks exponentially with the damping as its time constant: after 0.2 s the camera
    // has covered 10 * (1 - 1/e) = 6.3. The offset has no x, so x shows the lag alone.
    EXPECT_NEAR(MainX(), 6.3f, 0.1f);
    // The camera lags in position only and does not turn towards the target it trails.
    EXPECT_NEAR(Camera::Main().Object().Forward().x, 0, 1e-4f);
    RunFor(3);
    target.Destroy();
    RunFor(0.2f);
    EXPECT_NEAR(MainX(), 10, 1e-3f);
}

}  // namespace
}  // namespace engine
