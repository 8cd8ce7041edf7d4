/*
 * Plays the whole game against a loopback server and compares the ranch on the device with the
 * copy in the cloud. Tests begin with BuildRanch, which leaves 777 money on both sides, then
 * disturb a data folder, the stored player or the network and start the game again. ExpectRanch
 * reads the running game, while Stored and MoneyInCloud read the server. A second data folder
 * plays the part of another device, and the server and both folders outlive the restarts within a
 * test.
 */
#include <fmt/format.h>

#include "backend/LoopbackBackend.h"
#include "cloudsync/ZelvoCloudSync.h"
#include "cloudsync/game/ConflictWindow.h"
#include "cloudsync/server/MetadataUtilsForOxbrinServer.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenFit.h"
#include "engine/ui/Text.h"
#include "level/flow/LevelLoader.h"
#include "platform/WallClock.h"
#include "scenes/cloudsync/CloudHost.h"
#include "support/GameTest.h"
#include "support/TextFit.h"

namespace cloudsync {
namespace {

namespace fs = std::filesystem;
using backend::Fault;
using Payload = MetadataUtilsForOxbrinServer;
using testing::HasSubstr;

/// The whole game against a loopback server.
class CloudPlayTest : public support::GameTest {
protected:
    static constexpr const char* kUnlock = "Lactation House Upgrade";
    static constexpr const char* kPile = "Market 0 Meat";

    CloudPlayTest() {
        options.backend = server.WriteBackendFile();
        // Steps one frame at a time and, while the network counts as instant, finishes the pending
        // tasks before the next frame. A test that wants a request to stay open across frames must
        // clear isNetworkInstant first.
        hands = tools::Hands([this] {
            game->Step(tools::Hands::kFrame);
            if (isNetworkInstant) Settle();
        });
    }

    static void Settle() { ASSERT_TRUE(Shared<Tasks>().Drain(std::chrono::minutes(2))); }

    // The server is tied to the engine's clock inside the Start callback, before `arrange` runs.
    // Tests that call Launch themselves have to call FollowEngineClock as well.
    void StartOnline(const Action& arrange = {}) {
        Start([&] {
            server.FollowEngineClock();
            if (arrange) arrange();
        });
    }

    // This is how the tests get money set beforehand into the save and up to the cloud; the frames
    // in between give the game time to react.
    void LoseFocus() {
        Engine::Current().SetFocused(false);
        RunFor(0.2f);
        Engine::Current().SetFocused(true);
    }

    /// Leaves a ranch worth keeping on this device and in the cloud.
    void BuildRanch() {
        StartOnline([] {
            SaveFile& save = SaveFile::Instance();
            save.currentSessionIndex = 3;
            save.wareHouses()[kPile] = 4;
            save.playerBackpack()[ResourceType::Milk] = 2;
            SetProgress(kUnlock, 1);
        });
        // Money is set once the game is running, so the loss of focus has to come after it for 777
        // to reach the cloud.
        SetMoney(777);
        LoseFocus();
    }

    // Apart from the money, the expected values are the ones BuildRanch put in, so the two must
    // change together. The count of one level shows that a restored ranch replaced the level data
    // and was not added to it.
    void ExpectRanch(int money) {
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(Progress(kUnlock), 1);
        EXPECT_EQ(SaveFile::Instance().wareHouses().ValueOr(kPile, 0), 4);
        EXPECT_EQ(SaveFile::Instance().playerBackpack().ValueOr(ResourceType::Milk, 0), 2);
        EXPECT_EQ(Count(SaveFile::Instance().levelData), 1);
    }

    /// Opens the ranch in a second data folder of the same account, earns there, and closes it.
    void PlayOnSecondDevice(int money) {
        // The shared device id makes the second folder sign in to the same account. A copy left by
        // an earlier call is kept.
        fs::copy(folder / "device-id", secondFolder.Path(), fs::copy_options::skip_existing);
        options.desktop.dataFolder = secondFolder.Path();
        StartOnline();
        EXPECT_FALSE(Window().IsOpen()) << "a fresh install gets its ranch without a question";
        // The cloud must still hold 777 when this helper is called.
        ExpectRanch(777);
        SetMoney(money);
        LoseFocus();
        // Back on the first folder, the next start finds the old 777 save there while the cloud
        // has moved on to `money`, which is what raises the question.
        options.desktop.dataFolder = folder.Path();
    }

    std::string Stored() { return server.Store()->players.at(0).state; }
    // Takes the metadata off the stored text and reads the first level's money from what remains.
    // An unreadable copy throws here and fails the test.
    int MoneyInCloud() {
        SavedState state;
        state.FillFromJson(Payload::ExtractMetadataFromGameState(Stored()).value().gameStateJson);
        return state.levelData.at(0)->Money;
    }

    static DebugConflictWindow& Window() { return The<DebugConflictWindow>(); }
    // The old hero's handle goes empty when its scene is torn down, so waiting for that proves a
    // restart before WaitForRanch looks for the new one.
    void KeepCloudCopy() {
        const Handle<GameObject> oldHero = Hero();
        Tap(Window().ServerPanel().SelectButton());
        ASSERT_TRUE(RunUntil([&] { return !oldHero; }));
        WaitForRanch();
    }

    static GameObject& DevTool(std::string_view name) { return Window().Object().Child(name); }
    static std::string DevLine(std::string_view name) { return DevTool(name).Get<Text>().String(); }
    void TapDevTool(std::string_view name) {
        Tap(DevTool(name).Get<Button>());
        RunFor(0.2f);
    }

    bool HasLogged(std::string_view text) const { return log.find(text) != log.npos; }

    support::TempFolder serverFolder;
    support::TempFolder secondFolder;
    backend::LoopbackBackend server{serverFolder.Path()};
    bool isNetworkInstant = true;
    std::string log;
    // Declared after `log` and so destroyed before it, since the callback appends to that string.
    // The text gathers over all starts of a test.
    LogCapture capture{[this](LogLevel, std::string_view line) { log += line; }};
};

TEST_F(CloudPlayTest, ADeletedOrCorruptSaveComesBackFromTheCloud) {
    BuildRanch();
    const std::string intact = Stored();
    for (const bool corrupt : {false, true}) {
        // Both branches of a conditional must be void here, hence the cast on the result of
        // remove. The first pass loses the file, the second spoils it.
        corrupt ? folder.Write("settings.data", "not a save") : void(fs::remove(folder / "settings.data"));
        StartOnline();
        EXPECT_FALSE(Window().IsOpen());
        ExpectRanch(777);
        EXPECT_EQ(Stored(), intact);
    }
    // The log checked here covers the first start and both recoveries.
    const std::vector<std::string> secrets = server.Store()->secretsSeen;
    for (const std::string& secret : secrets) EXPECT_FALSE(HasLogged(secret));
}

TEST_F(CloudPlayTest, ASaveLostWithoutTheBackendIsOfferedLater) {
    BuildRanch();
    fs::remove(folder / "settings.data");
    // Takes the backend away for one start and keeps its path for later. That start makes a new
    // save with no cloud to ask, and the device then comes online with it.
    const fs::path backendFile = std::exchange(options.backend, {});
    Start();
    LoseFocus();

    options.backend = backendFile;
    StartOnline();
    LoseFocus();
    ASSERT_TRUE(Window().IsOpen());
    // The new save has not replaced the cloud copy while the question is open.
    EXPECT_EQ(MoneyInCloud(), 777);
    KeepCloudCopy();
    ExpectRanch(777);
}

TEST_F(CloudPlayTest, KeepingTheCloudCopyRestartsTheGameOnIt) {
    BuildRanch();
    PlayOnSecondDevice(5000);
    StartOnline();
    ASSERT_TRUE(Window().IsOpen());
    ExpectRanch(777);

    // Changes level with the question still open; the hero's handle going empty confirms that the
    // old scene is really gone.
    const Handle<GameObject> hero = Hero();
    The<level::LevelLoader>().LoadNextScene();
    ASSERT_TRUE(RunUntil([&] { return !hero; }));
    WaitForRanch();
    ASSERT_TRUE(Window().IsOpen()) << "it outlasts a change of level";

    KeepCloudCopy();
    EXPECT_FALSE(Window().IsOpen());
    ExpectRanch(5000);
    EXPECT_EQ(SaveFile::Instance().currentSessionIndex, 6) << "the start-up ran again, for the new save";
    // Walking shows that the hero obeys input after the restart. The start that follows checks
    // that the answer was remembered and the question is not put again.
    WalkTo(Hero().Position() + Vec3(2, 0, 0));

    StartOnline();
    EXPECT_FALSE(Window().IsOpen());
    ExpectRanch(5000);
}

TEST_F(CloudPlayTest, TheQuestionKeepsItsLetteringsSizeOnPhonesEitherWayUp) {
    BuildRanch();
    PlayOnSecondDevice(5000);
    StartOnline();
    ASSERT_TRUE(Window().IsOpen());
    const ScreenFit& fit = *Window().Object().FindInChildren<ScreenFit>();
    const auto onScreen = [](const ConflictWindowMetadataInfo& card) {
        const UiRect& rect = card.Object().Get<UiRect>();
        return rect.ScreenArea();
    };
    // Two upright screens and one on its side. The frames after the change let the layout settle
    // before the two cards are measured.
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Shared<Input>().SetScreenSize(screen);
        RunFor(0.1f);
        EXPECT_GE(fit.Fitted(), 1);
        EXPECT_FALSE(onScreen(Window().ClientPanel()).Overlaps(onScreen(Window().ServerPanel())));
    }
}

TEST_F(CloudPlayTest, EveryTextOfTheQuestionFitsItsLabelInEveryLanguageWithWhatItShows) {
    BuildRanch();
    PlayOnSecondDevice(5000);
    StartOnline();
    ASSERT_TRUE(Window().IsOpen());
    // Ids are gathered over all three screen sizes. The last loop then demands that each text
    // whose id starts with "cloud." turned up in this window, so a new text under that prefix
    // fails the test until the window shows it.
    std::set<std::string> seen;
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Shared<Input>().SetScreenSize(screen);
        RunFor(0.1f);
        for (const Text* label : Window().Object().FindAllInChildren<Text>()) {
            const support::Translated translated = support::InEveryLanguage(label->String());
            // A label whose string belongs to no translated text is passed over.
            if (!translated.text) continue;
            seen.insert(translated.text->Id);
            for (const auto& [language, shown] : translated.shown) support::ExpectFits(*label, shown, language);
        }
    }
    for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts()) {
        if (!text.Id.starts_with("cloud.")) continue;
        EXPECT_TRUE(seen.contains(text.Id)) << "nothing shows " << text.Id;
    }
}

TEST_F(CloudPlayTest, KeepingThisDevicesRanchReplacesTheCloudCopy) {
    BuildRanch();
    PlayOnSecondDevice(5000);
    StartOnline();
    const Handle<GameObject> hero = Hero();
    // Money earned while the question is open counts too: the cloud must end up with 800, not the
    // 777 this device started with.
    SetMoney(800);
    Tap(Window().ClientPanel().SelectButton());
    RunFor(1);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_TRUE(hero) << "play goes on";
    EXPECT_EQ(MoneyInCloud(), 800);

    // The second device last saw its own 5000 in the cloud, so the 800 now there is a conflict for
    // it.
    options.desktop.dataFolder = secondFolder.Path();
    StartOnline();
    EXPECT_TRUE(Window().IsOpen());
}

TEST_F(CloudPlayTest, TheCloudCopyCanBeChosenAtAnyMomentOfLoading) {
    BuildRanch();
    for (int frames = 0; frames < 4; ++frames) {
        // Raising the version and deleting the device's sync folder makes the cloud copy look
        // unknown again, so each pass gets its own question. The local money of 1 tells the two
        // copies apart.
        ++server.Store()->players[0].stateVersion;
        fs::remove_all(folder / "CloudSync");
        Launch();
        server.FollowEngineClock();
        SaveFile::Instance().money() = 1;
        ASSERT_TRUE(RunUntil([] { return Shared<Scenes>().ActiveIndex() == level::kLoadingScene; }));
        RunFor(float(frames) * tools::Hands::kFrame);
        // Invoking the handler directly makes the choice on this very frame, 0 to 3 frames into
        // loading.
        Window().ServerPanel().SelectButton().OnClick.Invoke();
        RunFor(0.5f);
        WaitForRanch();
        ExpectRanch(777);
    }
}

TEST_F(CloudPlayTest, PlayGoesOnWhileTheServerIsAwayAndTheCloudCatchesUp) {
    BuildRanch();
    server.Inject(Fault::Stall);
    // With a stalled server, draining the tasks after a frame would wait on an answer that does
    // not come.
    isNetworkInstant = false;
    Launch();
    server.FollowEngineClock();
    ASSERT_TRUE(RunUntil([] { return Shared<Scenes>().ActiveIndex() > level::kSplashScene; }, 5));
    WaitForRanch();
    WalkTo(Hero().Position() + Vec3(2, 0, 0));

    server.Inject(Fault::CutConnection);
    isNetworkInstant = true;
    RunFor(15);
    SetMoney(900);
    LoseFocus();
    // Even after the clock jumps five minutes the cut connection keeps the cloud at 777.
    platform::Installed<platform::SimulatedClock>().Skip(std::chrono::minutes(5));
    RunFor(15);
    EXPECT_EQ(MoneyInCloud(), 777);

    server.Heal();
    // BuildRanch's upload made version 1, so version 2 means one more upload got through. Focus is
    // not lost again, so the game has to retry by itself.
    EXPECT_TRUE(RunUntil([&] { return server.Store()->players[0].stateVersion == 2; }, 15));
    EXPECT_EQ(MoneyInCloud(), 900);
}

TEST_F(CloudPlayTest, ANewerSaveFormatLeavesBothCopiesAlone) {
    BuildRanch();
    // Format 1 is above the client's 0. The game must neither ask nor load this copy, and the loss
    // of focus, which would otherwise upload, must leave it byte for byte.
    const std::string newer = *Payload::AppendMetadataToGameState({.m_saveGameFormatVersion = 1}, R"({"level":3})");
    server.Store()->players[0].state = newer;
    StartOnline();
    EXPECT_FALSE(Window().IsOpen());
    ExpectRanch(777);
    LoseFocus();
    EXPECT_EQ(Stored(), newer);
    EXPECT_TRUE(HasLogged("Client Format Version: 0 Server Format Version: 1"));
}

TEST_F(CloudPlayTest, ClosingTheWindowUploads) {
    BuildRanch();
    SetMoney(55);
    game->Close();
    // No frame follows Close, so the upload it starts is finished by draining the tasks.
    Settle();
    EXPECT_EQ(MoneyInCloud(), 55);
}

TEST_F(CloudPlayTest, TheDeveloperPanelsRunOverTheFakes) {
    BuildRanch();
    const std::string realMetadata = folder.Read("CloudSync/GameStateMetadata.json");
    // Without a backend the developer mode runs on fakes. The real metadata read above must be
    // unchanged at the end, whatever is uploaded or logged out here.
    options.backend.clear();
    options.developer = true;
    Start();
    Shared<scenes::CloudHost>().OpenDevTools();
    RunFor(0.2f);
    EXPECT_EQ(DevLine("Player"), "Oxbrin Player ID: fake-rancher");

    const auto upload = ZelvoCloudSync::UploadGameStateAsync("{}");
    RunFor(1);
    EXPECT_EQ(upload.Result()->m_version, 1u);

    // "<" deletes the x, so j, o, x, <, e leaves "joe". Pressing Change again with the same name
    // is refused, as it is now taken.
    for (const char* key : {"Nickname", "j", "o", "x", "<", "e", "Change"}) TapDevTool(key);
    EXPECT_THAT(DevLine("Session"), HasSubstr("Nickname: joe,"));
    TapDevTool("Change");
    EXPECT_EQ(DevLine("Error"), "Requested nickname is already in use.");

    Start();
    Shared<scenes::CloudHost>().OpenDevTools();
    TapDevTool("Logout");
    EXPECT_EQ(DevLine("Session"), "Logged: False Valid until: None Account: None");
    TapDevTool("Login queue");
    EXPECT_THAT(DevLine("Session"), HasSubstr("Logged: True"));
    EXPECT_EQ(folder.Read("CloudSync/GameStateMetadata.json"), realMetadata);
}

}  // namespace
}  // namespace cloudsync
