/*
 * Drives painting mode from the player's side: he walks onto the board's plate, a finger drags the
 * brush, and Exit takes him out. StartPainting brings a running game into the mode, FingerFor
 * turns a point of the board into a screen position, and Stroke drags between two such positions.
 * The outcome is read from the board's texture, the saved PNG, the quest's progress, and the holds
 * on stick, popups and banner. Start has to come before these helpers, since they look up live
 * objects of the scene.
 */
#include <fstream>

#include "ads/service/AdsService.h"
#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "meta/paint/PaintBrush.h"
#include "meta/paint/PaintManager.h"
#include "meta/paint/PaintUI.h"
#include "meta/paint/PaintableObject.h"
#include "platform/desktop/DesktopAdverts.h"
#include "support/GameTest.h"

namespace meta {
namespace {

namespace fs = std::filesystem;

// Has to match the `key` given to the board in SetUp, or the progress checks would look at another
// quest.
const std::string kDraw = "QuestDraw";

/// Texas with nothing on it but the player and a board to paint in front of him.
class PaintingTest : public support::GameTest {
protected:
    void SetUp() override {
        options.desktop.allAdverts = true;
        OnlyTheseThingsInTexas(
            "- {prefab: Player, id: player, at: [-7, -1]}\n"
            "- {prefab: Painting, id: board, at: [-7, 5.6], key: QuestDraw}\n");
    }

    // A failed ASSERT in here leaves just this helper, and the test goes on. FingerFor reads the
    // camera, so a test that strokes needs the glide to be over first; pass 0 to count time from
    // the moment of entry.
    void StartPainting(float glide = 1.5f) {
        WalkTo(Plate());
        ASSERT_TRUE(RunUntil([] { return Manager().IsPainting(); }, 5));
        RunFor(glide);  // The camera glides over.
    }

    static GameObject& Plate() { return Thing("board").Child("Activation plate"); }
    static PaintManager& Manager() { return The<PaintManager>(); }
    static PaintUI& Screen() { return The<PaintUI>(); }
    static PaintableObject& Board() { return The<PaintableObject>(); }
    static PaintTexture& Painting() { return Board().Surface().Texture(); }
    static Button& ExitButton() { return Screen().ExitButton(); }

    /// Where a finger goes for the brush to be over that point of the board's face; `across` and `up` are shares of
    /// the face from its middle.
    static Vec2 FingerFor(float across, float up) {
        const GameObject& aim = Thing("board").Child("Board").Child("Aim");
        // For example, (-0.6, 0.2) lies 0.9 units along x below the aim's and 0.24 above it.
        const Vec3 point = aim.Position() + Vec3(across * 1.5f, up * 1.2f, -0.1f);
        const Vec3 onScreen = Camera::Main().WorldToScreen(point);
        // The brush sits above the finger, so the finger goes 150 canvas units lower than the
        // point, scaled to screen pixels.
        return Vec2(onScreen) - Vec2(0, 150 * Canvas::ScaleFactor());
    }

    // Drags once per sixtieth of a second: 2 seconds give 120 steps, and the last lands exactly on
    // `to`, where the share is 1. With less than a sixtieth there are no steps, just a press and a
    // release at `from`.
    void Stroke(Vec2 from, Vec2 to, float seconds) {
        Input& input = Shared<Input>();
        input.Press(from);
        RunFor(0.2f);
        const int steps = int(seconds * 60);
        for (int step = 1; step <= steps; ++step) {
            input.Drag(glm::mix(from, to, float(step) / float(steps)));
            RunFor(1.f / 60);
        }
        input.Release();
        RunFor(0.2f);
    }

    fs::path PaintingFile() const { return folder / "paintings/texas-board.png"; }
};

TEST_F(PaintingTest, ThePlayerPaintsByDraggingAndHisPaintingIsThereAfterARestart) {
    Start();
    ads::AdsService::ShowBanner();
    ads::AdsService::ShowBannerByTimer();
    StartPainting();
    EXPECT_TRUE(Board().Camera().Get<VirtualCamera>().IsLive());
    EXPECT_TRUE(Painting().IsBlank());
    EXPECT_FALSE(platform::Installed<platform::DesktopAdverts>().IsBannerShown());

    Stroke(FingerFor(-0.6f, 0.2f), FingerFor(0.6f, -0.2f), 2);
    EXPECT_FALSE(Painting().IsBlank());
    ASSERT_TRUE(RunUntil([] { return ExitButton().Object().IsActive(); }, 3));
    EXPECT_EQ(Progress(kDraw), 1);  // Painted for long enough.

    // A copy, since Restart replaces the scene and Painting() then finds the reloaded board.
    const std::vector<Color8> painted = Painting().Texels();
    Tap(ExitButton());
    EXPECT_FALSE(Manager().IsPainting());
    EXPECT_TRUE(fs::exists(PaintingFile()));

    Restart();
    EXPECT_EQ(Painting().Texels(), painted);
}

TEST_F(PaintingTest, ExitAppearsAfterItsDelayThoughTheBrushNeverMetTheBoard) {
    Start();
    StartPainting(0);
    EXPECT_TRUE(Joystick::IsHeld());
    Shared<Input>().Press({5, Input::ScreenSize().y - 5});  // The brush would be over the sky.
    // 2.2 and then 2.7 seconds after entry bracket the delay. Progress stays at 0, so the button
    // comes from time alone.
    RunFor(2.2f);
    EXPECT_FALSE(ExitButton().Object().IsActive());
    RunFor(0.5f);
    EXPECT_TRUE(ExitButton().Object().IsActive());
    EXPECT_EQ(Progress(kDraw), 0);
    EXPECT_TRUE(Painting().IsBlank());
    Shared<Input>().Release();
    Tap(ExitButton());
    EXPECT_FALSE(Manager().IsPainting());
    EXPECT_FALSE(Joystick::IsHeld());
    RunFor(0.5f);
    const Vec3 away = Plate().Position() + Vec3(0, 0, -4);
    WalkTo(away);  // The screen of painting mode lets his finger through again.
    EXPECT_LT(DistanceXZ(Hero().Position(), away), 0.5f);
}

TEST_F(PaintingTest, TheStickAndThePopupsAreFreeAgainWhenPaintingModeGoesWithItsRanch) {
    Start();
    StartPainting();
    ASSERT_TRUE(Joystick::IsHeld());
    ASSERT_TRUE(UpgradeWatcher::IsHeld());
    // Leaves the mode without Exit, and 0.1 seconds is far less than the second the popups wait
    // after a tap on it.
    Manager().Object().Destroy();
    RunFor(0.1f);
    EXPECT_FALSE(Joystick::IsHeld());
    EXPECT_FALSE(UpgradeWatcher::IsHeld());
}

TEST_F(PaintingTest, TheBannerAndThePopupsWaitASecondAfterExitAndClearKeepsABlankCanvas) {
    Start([] { SetProgress(kDraw, 1); });
    ads::AdsService::ShowBanner();
    ads::AdsService::ShowBannerByTimer();
    StartPainting();
    // Entry was 1.5 seconds ago, less than the 2.2 at which a fresh quest still shows no button,
    // so the delay cannot account for it.
    EXPECT_TRUE(ExitButton().Object().IsActive());  // Already earned.
    EXPECT_TRUE(UpgradeWatcher::IsHeld());
    Stroke(FingerFor(-0.3f, 0), FingerFor(0.3f, 0), 0.5f);
    ASSERT_FALSE(Painting().IsBlank());

    Tap(Screen().ClearButton());
    EXPECT_TRUE(Painting().IsBlank());
    // Back within the second, and out again: the popups wait throughout, and a second after the last exit.
    Tap(ExitButton());
    // 0.5 and 0.8 make 1.3 seconds since the first exit. Had its wait not been dropped on coming
    // back, the popups would be free by then. After the second exit, 0.8 is too early and 1.1 is
    // late enough.
    RunFor(0.5f);
    Shared<PaintableSelectEvent>().Invoke(Board());
    RunFor(0.8f);
    EXPECT_TRUE(UpgradeWatcher::IsHeld());
    Tap(ExitButton());
    RunFor(0.8f);
    EXPECT_TRUE(UpgradeWatcher::IsHeld());
    EXPECT_FALSE(platform::Installed<platform::DesktopAdverts>().IsBannerShown());
    RunFor(0.3f);
    EXPECT_FALSE(UpgradeWatcher::IsHeld());
    EXPECT_TRUE(platform::Installed<platform::DesktopAdverts>().IsBannerShown());

    Restart();
    EXPECT_TRUE(Painting().IsBlank());
}

TEST_F(PaintingTest, AFileThatCannotBeReadGivesABlankCanvasAndClosingMidwayKeepsThePainting) {
    // Written before Start, so that the board finds it when it loads.
    folder.Write("paintings/texas-board.png", "\x89PNG but not really");
    Start();
    EXPECT_TRUE(Painting().IsBlank());
    StartPainting();
    Stroke(FingerFor(-0.3f, 0), FingerFor(0.3f, 0), 0.5f);
    const std::vector<Color8> painted = Painting().Texels();
    ASSERT_FALSE(Painting().IsBlank());

    Restart();  // The window closes while he paints; the game loses focus first.
    EXPECT_EQ(Painting().Texels(), painted);
    EXPECT_FALSE(Manager().IsPainting());
}

}  // namespace
}  // namespace meta
