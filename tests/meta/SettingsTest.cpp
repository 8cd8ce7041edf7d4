/*
 * Drives the settings panel, the HUD's round buttons and the automatic graphics choice from the
 * outside. The panel tests start the game, tap parts by their object names and read shared state
 * such as render settings, sounds, haptics and the save, so a choice is judged by its effect. The
 * panel has to be opened before its parts are tapped, and again after a restart. The graphics test
 * does not start the game: it writes play time and frame rates into the save and calls the
 * controller directly.
 */
#include "core/localisation/LocalizerSyncer.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/music/Music.h"
#include "meta/settings/GraphicsController.h"
#include "meta/settings/SettingsPanel.h"
#include "meta/upgrades/UpgradeUI.h"
#include "platform/desktop/DesktopDevices.h"
#include "support/GameTest.h"

namespace meta {
namespace {

class SettingsTest : public support::GameTest {
protected:
    void Open() {
        Tap(The<SettingsPanel>().OpenButton());
        RunFor(0.5f);
    }
    static GameObject& Part(std::string_view name) { return The<SettingsPanel>().Object().Child(name); }
    void Press(std::string_view name) { Tap(The<Button>(Part(name))); }

    // Only the last audio source under the music object is asked, so at least one has to exist.
    static bool IsMusicPlaying() {
        const auto sources = The<Music>().Object().FindAllInChildren<AudioSource>();
        return sources.back()->IsPlaying();
    }
    static bool HasBlobShadow() { return The<ModelRenderer>(Hero().Child("Blob shadow")).IsEnabled(); }
};

TEST_F(SettingsTest, ChoicesApplyAtOnceAndSurviveARestart) {
    Start();
    EXPECT_TRUE(IsMusicPlaying());
    EXPECT_FALSE(Shared<RenderSettings>().shadows);
    EXPECT_TRUE(HasBlobShadow());

    Open();
    // The order counts: the language list is opened before German is tapped, and the choices are
    // confirmed last.
    for (const char* name : {"settings.music", "settings.sounds", "settings.haptics", "settings.high",
                             "settings.language", "German", "settings.ok"}) {
        Press(name);
    }
    const auto expectChosen = [] {
        EXPECT_FALSE(IsMusicPlaying());
        EXPECT_FALSE(Sounds::Enabled());
        EXPECT_FALSE(Shared<platform::Haptics>().IsEnabled());
        EXPECT_TRUE(Shared<RenderSettings>().shadows);
        EXPECT_EQ(Shared<RenderSettings>().renderScale, 1);
        EXPECT_FALSE(HasBlobShadow());
        EXPECT_EQ(The<Text>(Part("settings.music")).String(), "Musik");
    };
    expectChosen();
    Restart();
    Open();
    expectChosen();

    // The count is taken while haptics are still off. Two presses follow, yet one pulse in all is
    // expected.
    const long pulses = platform::Installed<platform::DesktopHaptics>().PulseCount();
    Press("settings.haptics");
    Press("settings.music");
    EXPECT_EQ(platform::Installed<platform::DesktopHaptics>().PulseCount(), pulses + 1);
    EXPECT_TRUE(IsMusicPlaying());
    // Opened once before the restart and once after it, so the counter has to live in the save.
    EXPECT_EQ(SaveFile::Instance().settingsPanelOpenIndex, 2);
}

TEST_F(SettingsTest, CancellingGoesBackToTheFirstLanguageAndThePrivacyButtonOpensItsPage) {
    Start();
    Open();
    // Two languages are picked in a row, so cancelling has to go back past Polish to English and
    // not just one step.
    for (const char* name : {"settings.language", "Polish", "Finnish"}) Press(name);
    EXPECT_EQ(LocalizerSyncer::CurrentLanguage(), SystemLanguage::Finnish);
    Press("settings.cancel");
    EXPECT_EQ(LocalizerSyncer::CurrentLanguage(), SystemLanguage::English);

    Press("settings.privacy");
    EXPECT_THAT(platform::Installed<platform::DesktopBrowser>().LastAddress(), testing::EndsWith("/privacy"));
}

using GraphicsTest = support::ServicesTest;

// Nothing of the round buttons down the HUD's side, nor a badge on one, peeks from behind a window's close button.
TEST_F(SettingsTest, TheHudsRoundButtonsMakeWayForAWindowAndComeBackWhenItCloses) {
    Start([] {
        const UnlockListSO& unlocks = Shared<Tuning>().Ranch("texas").Get<UnlockListSO>();
        const UpgradeData& condition = unlocks.GetInfo("Upgrade Menu")->Conditions.at(0);
        SetProgress(condition.Progress, condition.Level);
    });
    SetMoney(5000);
    RunFor(1);
    // Each button has a group of its own too, by which it lets the ranch show through.
    const CanvasGroup& column = *The<SettingsPanel>().OpenButton().Object().Parent()->FindInParents<CanvasGroup>();
    // Each round begins with the column fully shown, so the second round also proves that closing
    // the first window brought it back.
    for (Button* open : {&The<SettingsPanel>().OpenButton(), &The<UpgradeUI>().OpenButton()}) {
        SCOPED_TRACE(open->Object().Path());
        EXPECT_EQ(column.Alpha(), 1);
        Tap(*open);
        RunFor(1);
        EXPECT_EQ(column.Alpha(), 0);
        // The same tap has to close either window: on a screen of 1000 by 2000 it lands at (500,
        // 40).
        hands.Tap(Input::ScreenSize() * Vec2(0.5f, 0.02f));
        RunFor(1);
    }
    EXPECT_EQ(column.Alpha(), 1);
}

TEST_F(GraphicsTest, QualityIsRaisedOnceAfterFiveSmoothMinutes) {
    struct Case {
        int minutes;
        std::vector<float> rates;
        bool isDecided;
        GraphicsLevel level;
    };
    // Four minutes decide nothing, even at 60 frames. At five, 40 and 60 with their mean of 50
    // raise the level, while 49.9 does not. No rates at all still settle the matter, at Eco.
    for (const Case& c : {Case{4, {60}, false, GraphicsLevel::Eco}, Case{5, {40, 60}, true, GraphicsLevel::Normal},
                          Case{5, {49.9f}, true, GraphicsLevel::Eco}, Case{5, {}, true, GraphicsLevel::Eco}}) {
        SaveFile& save = SaveFile::Instance();
        save.playMinutes = c.minutes;
        // Assigning the whole struct puts its other members back to their defaults, so no case
        // inherits the decision of the one before.
        save.SettingsSaveData = {.AverageFPS = c.rates};
        Shared<GraphicsController>().AutoSetGraphicsLevel();
        EXPECT_EQ(save.SettingsSaveData.HasAutoSetGraphics, c.isDecided);
        EXPECT_EQ(GraphicsController::Level(), c.level);
    }
}

}  // namespace
}  // namespace meta
