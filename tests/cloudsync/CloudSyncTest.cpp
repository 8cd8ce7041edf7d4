/*
 * Tests the sync layer against the loopback backend, with a game reduced to one JSON text in place
 * of the real one. Connect launches and initialises without a first sync, so a test decides itself
 * whether an upload or a sync meets the server first. PlayElsewhere edits the server's store
 * directly to act as another device. The outcome is read from the game's text, the cloud copy, the
 * metadata file and the log.
 */
#include "cloudsync/ZelvoCloudSync.h"
#include "cloudsync/server/CloudSyncErrors.h"
#include "cloudsync/server/MetadataUtilsForOxbrinServer.h"
#include "cloudsync/sync/CloudSyncController.h"
#include "social/SocialTest.h"

namespace cloudsync {
namespace {

using backend::Fault;
using Payload = MetadataUtilsForOxbrinServer;
using enum ResolutionStrategy;
using enum SyncResult;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kMetadataFile = "CloudSync/GameStateMetadata.json";

/// A game whose whole state is one text, and whose player answers conflicts as told.
struct TextGame final : CloudSyncGameFacade {
    // Records the server's copy and keeps the answer in `choose`. With a habit set the conflict is
    // answered before this returns; with None it stays open until the test calls `choose`.
    void ResolveConflict(const GameStateMetadata&, const std::string& serverJson, const GameStateMetadata&,
                         ConflictResolutionCallback answer) override {
        offered.push_back(serverJson);
        // Copies the callback and the server's text, which may be gone by the time the choice is
        // made. `state` is read through `this`, so the answer carries the game's text of that
        // later moment. CustomMerge also answers with `state`.
        choose = [=, this](ResolutionStrategy choice) {
            answer(choice, choice == ChooseServerAndOverrideLocal ? serverJson : state);
        };
        if (habit != None) choose(habit);
    }
    bool HasGameStarted() const override { return false; }
    void OverrideLocalGameState(const std::string& json) override { state = json; }
    // Returns the text unchanged unless a test supplies a converted one.
    std::string UpgradeGameStateFormat(const std::string& json, int, int) override { return upgraded.value_or(json); }

    std::string state = R"({"cows":1})";
    ResolutionStrategy habit = None;
    std::optional<std::string> upgraded;
    std::vector<std::string> offered;
    std::function<void(ResolutionStrategy)> choose;
};

class CloudSyncTest : public social::BackendTest {
protected:
    void Connect() {
        Launch();
        const ZelvoCloudSync::Setup setup{.oxbrinClient = layer.OxbrinClient,
                                          .loginService = layer.LoginService,
                                          .gameFacade = &game,
                                          .doSyncOnInitialize = false};
        Await(ZelvoCloudSync::InitializeAsync(setup));
    }

    CloudSyncController::SyncOutcome Sync() {
        return Await(Shared<CloudSyncController>().SyncWithCloudAsync(CloudSyncReason::ManuallyTriggered));
    }
    static std::string Cows(int count) { return "{\"cows\":" + std::to_string(count) + "}"; }
    // A null result stands for an upload that was refused or failed.
    bool Upload(int cows) { return Await(ZelvoCloudSync::UploadGameStateAsync(Cows(cows))) != nullptr; }

    std::string Stored() { return server.Store()->players.at(0).state; }
    std::string InCloud() { return Payload::ExtractMetadataFromGameState(Stored()).value().gameStateJson; }
    // Raising the version along with the text is what makes the version this device remembers out
    // of date. A player must exist already, so Connect comes first.
    void PlayElsewhere(int cows) {
        const auto store = server.Store();
        store->players.at(0).state = *Payload::AppendMetadataToGameState({.m_deviceId = "other"}, Cows(cows));
        ++store->players.at(0).stateVersion;
    }

    TextGame game;
};

TEST_F(CloudSyncTest, RefusesEverythingUntilItIsStarted) {
    Launch();
    const auto upload = ZelvoCloudSync::UploadGameStateAsync(Cows(1));
    EXPECT_EQ(upload.Result(), nullptr);
    EXPECT_EQ(ZelvoCloudSync::CurrentStatus(), CloudSyncStatus::Idle);
    EXPECT_EQ(Await(ZelvoCloudSync::GetCloudSyncDebugInfoAsync()), "Cloud Sync not initialized.");
    // One message for each of the three calls above: the upload, the status and the debug info.
    EXPECT_EQ(TimesLogged("ZelvoCloudSync is not initialized. Please call ZelvoCloudSync.Initialize()"), 3);
    EXPECT_EQ(server.CallCount("SetPlayerState"), 0);
}

TEST_F(CloudSyncTest, OnlyAnEmptyValueOrNullIsNoState) {
    // An empty value and null read as an empty state. Anything else must be an object with an
    // object under the metadata key, which is taken out while the other members keep their order
    // and number format, so 0.1 stays 0.1.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"", "{}"},
        {"null", "{}"},
        {" \n{\"b\":0.1,\"__sdk_metadata__\":{},\"a\":{\"Milk\":2}}", R"({"b":0.1,"a":{"Milk":2}})"},
        {"[1]", std::nullopt},
        {"moo", std::nullopt},
        {"{", std::nullopt},
        {R"({"cows":1})", std::nullopt},
        {R"({"__sdk_metadata__":7})", std::nullopt},
    };
    for (const auto& [stored, expected] : cases) {
        const auto state = Payload::ExtractMetadataFromGameState(stored);
        EXPECT_EQ(state ? std::optional(state->gameStateJson) : std::nullopt, expected) << stored;
    }
    // Appending refuses a state that is not an object, and one that already has the metadata key.
    for (const char* state : {"[1]", R"({"__sdk_metadata__":{}})"}) {
        EXPECT_FALSE(Payload::AppendMetadataToGameState({}, state)) << state;
    }
}

TEST_F(CloudSyncTest, AnUploadIsRememberedAndNeverCarriesTheDeviceId) {
    Connect();
    std::vector<CloudSyncStatus> statuses;
    ZelvoCloudSync::OnStatusChanged()->Subscribe(
        this, [&](CloudSyncStatus, CloudSyncStatus next) { statuses.push_back(next); });
    ASSERT_TRUE(Upload(2));
    EXPECT_THAT(statuses, ElementsAre(CloudSyncStatus::Uploading, CloudSyncStatus::Idle));
    EXPECT_EQ(InCloud(), Cows(2));
    // The environment key joins player id, realm and client id: "player-1", "test" and "ranch".
    // Metadata kept for another player or realm therefore does not match.
    EXPECT_THAT(
        folder.Read(kMetadataFile),
        HasSubstr(R"({"m_version":1,"m_savedAtDateTimeUtc":"2025-03-01T12:00:00.0000000Z",)"
                  R"("m_environmentKey":"player-1_test_ranch","m_metadataDetail":{"m_saveGameFormatVersion":0,)"));
    EXPECT_EQ(Await(ZelvoCloudSync::GetCloudSyncDebugInfoAsync()), "Latest game state: 03/01/2025 12:00:00_1_player-1");

    // The id is taken from the server's record of the sign-in, then looked for in both the cloud
    // copy and the local file.
    const std::string deviceId = server.Store()->players[0].credentials.at("DEVICE_ID");
    EXPECT_THAT(Stored() + folder.Read(kMetadataFile), testing::Not(HasSubstr(deviceId)));

    // Logging out removes the metadata, so the next player does not inherit this one's version.
    Login().Logout();
    Play(0);
    EXPECT_FALSE(std::filesystem::exists(folder / kMetadataFile));
}

TEST_F(CloudSyncTest, UploadsGoInOrderEvenWhileTheGameCloses) {
    Connect();
    // None of the uploads is awaited. Five calls show that none was dropped or merged, and the
    // final text that the last one landed last.
    for (int cows = 1; cows <= 5; ++cows) ZelvoCloudSync::UploadGameStateAsync(Cows(cows));
    ASSERT_TRUE(Shared<Tasks>().Drain(kPatience));  // No frame passes.
    EXPECT_EQ(InCloud(), Cows(5));
    EXPECT_EQ(server.CallCount("SetPlayerState"), 5);
}

TEST_F(CloudSyncTest, ALostAnswerIsRepairedWithoutAskingThePlayer) {
    Connect();
    ASSERT_TRUE(Upload(1));
    // Only the number moves, as if an upload had arrived and its answer had been lost. The server
    // is at 2 and the device remembers 1, but the stored text is still this device's own.
    ++server.Store()->players[0].stateVersion;
    EXPECT_TRUE(Upload(2));
    EXPECT_EQ(InCloud(), Cows(2));
    EXPECT_TRUE(game.offered.empty());
}

TEST_F(CloudSyncTest, StatesTakenBeforeAConflictAreNeverUploadedAfterIt) {
    Connect();
    ASSERT_TRUE(Upload(1));
    PlayElsewhere(9);
    // This upload meets the other device's 9 and opens the question; the next waits behind it.
    // With no habit set the question stays open, so Upload(4) and a second sync are turned away.
    ZelvoCloudSync::UploadGameStateAsync(Cows(2));
    const auto queued = ZelvoCloudSync::UploadGameStateAsync(Cows(3));
    Play(1);
    ASSERT_THAT(game.offered, ElementsAre(Cows(9)));
    EXPECT_FALSE(Upload(4));
    EXPECT_EQ(Sync().result, FailedToSync) << "one sync at a time";

    game.choose(ChooseServerAndOverrideLocal);
    EXPECT_EQ(Await(queued), nullptr);
    // Waits for the resolution to finish before looking at both sides. The queued 3 came to
    // nothing, and uploads work again from 10 on.
    Await(Shared<CloudSyncController>().CatchUpAsync());
    EXPECT_EQ(game.state, Cows(9));
    EXPECT_EQ(InCloud(), Cows(9));
    EXPECT_TRUE(Upload(10));
}

TEST_F(CloudSyncTest, MetadataThatCannotBeTrustedNeverLetsAnUploadThrough) {
    game.habit = ChooseServerAndOverrideLocal;
    Connect();
    ASSERT_TRUE(Upload(7));
    // One file belongs to another environment, the other is cut short. Both give version 1, the
    // number Upload(7) received, so comparing versions alone would let Upload(1) overwrite the 7.
    for (const char* file :
         {R"({"m_version":1,"m_environmentKey":"player-1_live_ranch"})", R"({"m_version":1,"m_en)"}) {
        Reopen();
        folder.Write(kMetadataFile, file);
        game.offered.clear();
        Connect();
        Upload(1);
        EXPECT_THAT(game.offered, ElementsAre(Cows(7))) << file;
        EXPECT_EQ(InCloud(), Cows(7)) << file;
    }
}

TEST_F(CloudSyncTest, AnUnreadableCloudCopyIsLeftAlone) {
    // This habit would replace the cloud copy if the game were asked, so "[1]" surviving shows
    // that the conflict never got that far.
    game.habit = ChooseLocalAndOverrideServer;
    Connect();
    server.Store()->players[0].state = "[1]";
    server.Store()->players[0].stateVersion = 4;
    EXPECT_EQ(Sync().result, FailedToSync);
    EXPECT_FALSE(Upload(1));
    EXPECT_EQ(Stored(), "[1]");
}

TEST_F(CloudSyncTest, FailuresAreReportedAsSuch) {
    Connect();
    EXPECT_EQ(Await(ZelvoCloudSync::UploadGameStateAsync("")), nullptr);
    EXPECT_EQ(TimesLogged("Can't upload an empty game state. "), 1);

    // A reply with an empty message counts as a failed upload.
    server.Inject(Fault::EmptyMessage, "SetPlayerState");
    EXPECT_FALSE(Upload(1));
    EXPECT_EQ(TimesLogged("[UploadError]"), 1);

    PlayElsewhere(9);
    // Keeping the local state needs an upload, which fails too, so the sync as a whole must report
    // failure and carry the upload's error.
    game.habit = ChooseLocalAndOverrideServer;
    const auto outcome = Sync();
    EXPECT_EQ(outcome.result, FailedToSync);
    EXPECT_TRUE(outcome.errors.HasErrorOfType(CloudSyncErrors::UploadError));

    server.Inject(Fault::Stall, "SetPlayerState");
    // Shorter timeouts let the stalled call run out. The status must return to Idle afterwards.
    ZelvoCloudSync::UpdateTimeouts(1, 5);
    EXPECT_TRUE(Sync().errors.HasErrorOfType(CloudSyncErrors::DeadlineExceededError));
    EXPECT_EQ(ZelvoCloudSync::CurrentStatus(), CloudSyncStatus::Idle);
    server.Heal();
}

TEST_F(CloudSyncTest, AMergedOrConvertedStateEndsUpOnBothSides) {
    Connect();
    PlayElsewhere(9);
    // The merge result is the game's own text, which matches neither the 9 in the cloud nor
    // anything uploaded before, so it has to be sent up.
    game.habit = CustomMerge;
    EXPECT_EQ(Sync().result, ConflictDetectedAndResolved);
    EXPECT_EQ(InCloud(), game.state);

    PlayElsewhere(9);
    game.habit = ChooseServerAndOverrideLocal;
    // The server's 9 is chosen but converted to 90. The result differs from what the cloud holds,
    // so it must be both loaded and uploaded; the last sync finding nothing to do confirms that
    // the new version was remembered.
    game.upgraded = Cows(90);
    EXPECT_EQ(Sync().result, ConflictDetectedAndResolved);
    EXPECT_EQ(game.state, Cows(90));
    EXPECT_EQ(InCloud(), Cows(90));
    EXPECT_EQ(Sync().result, InSyncWithServer);
}

TEST_F(CloudSyncTest, SyncsAfterALongPauseAndAfterANewLogin) {
    Connect();
    // The clock is moved while the game is paused, so the skipped time counts as time in the
    // background.
    const auto pauseFor = [&](int seconds) {
        running->SetPaused(true);
        platform::Installed<platform::SimulatedClock>().Skip(std::chrono::seconds(seconds));
        running->SetPaused(false);
        Play(1);
    };
    // The limit lies between the two pauses: 59 seconds start nothing, 61 start one sync. The zero
    // also confirms that Connect began none.
    pauseFor(59);
    EXPECT_EQ(TimesLogged("Starting cloud sync"), 0);
    pauseFor(61);
    EXPECT_EQ(TimesLogged("Starting cloud sync: ReturnFromBackground"), 1);

    Login().Logout();
    Await(Login().TriggerAutoLoginAsync(social::LoginReason::NewLogin));
    Play(1);
    EXPECT_EQ(TimesLogged("Starting cloud sync: UserLogged"), 1);
}

}  // namespace
}  // namespace cloudsync
