#include "platform/desktop/DesktopPlayGames.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "social/SocialTest.h"
#include "social/connectivity/ConnectivityChecker.h"
#include "social/login/ZelvoLoginHeartbeat.h"
#include "social/providers/AuthProviderGooglePlayGames.h"

namespace social {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using backend::Fault;
using platform::DesktopPlayGames;
using platform::Installed;
using platform::OfflinePublisher;
using platform::SignInStatus;
using testing::ElementsAre;

constexpr const char* kTokenFile = "AccessTokens/OxbrinAccessToken_ranch_test.access_token";
constexpr const char* kAccountFile = "PlayerAccount/PlayerAccount_ranch_test_player-1.json";
constexpr const char* kPlayGames = AuthProviderIdentifiers::kGooglePlayGames;

class LoginTest : public BackendTest {
protected:
    void ListenToLogins() {
        Login().LoggedIn.Subscribe(this, [this](LoginReason reason, const PlayerPtr&) { reasons.push_back(reason); });
    }
    static void Skip(platform::DateTime::Duration span) { Installed<platform::SimulatedClock>().Skip(span); }
    static PlayerAccount& Account() { return *Login().CurrentPlayer()->Account(); }
    static std::string Token() { return Login().CurrentPlayer()->AccessToken().AccessToken(); }

    static std::vector<std::string> EventsSent() {
        std::vector<std::string> names;
        for (const auto& report : Installed<OfflinePublisher>().sent.All()) names.push_back(report.name);
        return names;
    }

    /// Lets the heartbeat send a refresh, which the server holds until it is healed.
    void BeginStalledRefresh() {
        server.Inject(Fault::Stall, "RefreshSession");
        Skip(59min);
        RunFor(1);
        SpinUntil([&] { return server.CallCount("RefreshSession") == 1; });
    }

    std::vector<LoginReason> reasons;
    AuthProviderGooglePlayGames playGames;
};

TEST_F(LoginTest, TheFirstStartSignsInWithTheDeviceAndKeepsItsFilesPrivate) {
    ListenToLogins();
    Launch();

    ASSERT_TRUE(layer.LoginService->IsLogged());
    EXPECT_EQ(Login().LoggedPlayer()->GenerateEnvironmentKey(), "player-1_test_ranch");
    EXPECT_THAT(reasons, ElementsAre(LoginReason::NewLogin));
    EXPECT_EQ(Installed<OfflinePublisher>().PlayerId(), "player-1");
    // Play Games is tried too, and stays silent because nobody is signed in to it.
    EXPECT_THAT(EventsSent(), ElementsAre("login_start", "login_success", "login_start"));
    EXPECT_EQ(folder.Read(kAccountFile),
              R"({"accountInfo":{"nickname":"Unnamed"},"credentials":[{"accountProviderName":"DEVICE_ID",)"
              R"("isLinked":true,"manuallyUnlinked":false}],"createdAt":"03/01/2025 12:00:00"})");
    for (const char* file : {kTokenFile, kAccountFile, "device-id"}) {
        EXPECT_EQ(fs::status(folder / file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    EXPECT_FALSE(Await(Shared<SocialCoreInitializer>().InitializeSocialCoreAsync()));
}

TEST_F(LoginTest, ARestartRestoresTheSessionWithoutSigningIn) {
    Launch();
    const std::string token = Token();
    Reopen();
    ListenToLogins();
    Launch();
    Play(5);

    EXPECT_EQ(Token(), token);
    EXPECT_EQ(server.CallCount("Authenticate") + server.CallCount("Refresh") + server.CallCount("Link"), 1);
    ListenToLogins();
    EXPECT_THAT(reasons, ElementsAre(LoginReason::Recovered, LoginReason::AlreadyLogged));
}

TEST_F(LoginTest, DamagedFilesCountAsMissing) {
    Launch();
    folder.Write(kAccountFile, R"({"accountInfo": [)");
    Relaunch();
    ASSERT_TRUE(Login().IsLogged());
    EXPECT_EQ(server.CallCount("Authenticate"), 1);
    EXPECT_TRUE(Account().IsLinkedTo("DEVICE_ID")) << "The backend answers that the device is already linked";

    folder.Write(kTokenFile, "sixteen bytes...and then some");
    Relaunch();
    EXPECT_EQ(Login().LoggedPlayer()->PlayerId(), "player-1");
    EXPECT_EQ(server.CallCount("Authenticate"), 2);
}

TEST_F(LoginTest, APlayerIdCannotChooseWhereItsAccountIsWritten) {
    server.Store()->playerIdPrefix = "/../../x.";
    Launch();
    EXPECT_TRUE(fs::exists(folder / "PlayerAccount/PlayerAccount_ranch_test_%2F%2E%2E%2F%2E%2E%2Fx%2E1.json"));
}

TEST_F(LoginTest, TheSessionIsRenewedFiveMinutesBeforeItEndsAndTheNewOneIsStored) {
    Launch();
    const std::string first = Token();
    ListenToLogins();
    Skip(1h - 303s);
    Play(2);
    EXPECT_EQ(server.CallCount("RefreshSession"), 0);
    Play(1);
    EXPECT_EQ(server.CallCount("RefreshSession"), 1);
    EXPECT_THAT(reasons, ElementsAre(LoginReason::AlreadyLogged, LoginReason::TokenRefreshed));

    const std::string renewed = Token();
    EXPECT_NE(renewed, first);
    Relaunch();
    EXPECT_EQ(Token(), renewed);
}

TEST_F(LoginTest, ARefreshIsTriedThreeTimesBeforeSigningInAgain) {
    Launch();
    server.Inject(Fault::HtmlPage, "RefreshSession", 2);
    Skip(2h);
    Play(1);
    EXPECT_TRUE(Login().IsLogged());
    EXPECT_EQ(server.CallCount("RefreshSession"), 3);
    EXPECT_EQ(server.CallCount("Authenticate"), 1);

    server.Inject(Fault::HtmlPage, "RefreshSession");
    Skip(2h);
    Play(1);
    EXPECT_TRUE(Login().IsLogged());
    EXPECT_EQ(server.CallCount("RefreshSession"), 6);
    EXPECT_EQ(server.CallCount("Authenticate"), 2);
}

TEST_F(LoginTest, APlayerWhomTheBackendHasLostIsCreatedAnew) {
    Launch();
    server.Store()->RevokeSessions();
    server.Store()->players[0].credentials.clear();
    Skip(2h);
    Play(1);

    EXPECT_EQ(server.CallCount("RefreshSession"), 1);
    EXPECT_EQ(server.CallCount("Authenticate"), 3);
    EXPECT_EQ(Login().LoggedPlayer()->PlayerId(), "player-2");
}

TEST_F(LoginTest, TheHeartbeatSurvivesAFailure) {
    Launch();
    Login().LoggedIn.Subscribe(this, [](LoginReason reason, const PlayerPtr&) {
        if (reason == LoginReason::TokenRefreshed) throw std::runtime_error("a clumsy listener");
    });
    for (int hour = 0; hour < 2; ++hour) {
        Skip(1h);
        Play(1);
    }
    EXPECT_EQ(server.CallCount("RefreshSession"), 2);
    EXPECT_EQ(TimesLogged("a clumsy listener"), 2);
}

TEST_F(LoginTest, AManualUnlinkOutlastsRestartsAndRefreshesUntilThePlayerLinksAgain) {
    const auto relaunchSignedInToPlayGames = [&] {
        Reopen();
        Installed<DesktopPlayGames>().silentAnswer = SignInStatus::Success;
        Launch();
    };
    relaunchSignedInToPlayGames();
    ASSERT_TRUE(Account().IsLinkedTo(kPlayGames));
    Await(Login().UnlinkProviderAsync(playGames));
    EXPECT_EQ(server.Store()->players.at(0).credentials.size(), 1u);

    relaunchSignedInToPlayGames();
    Skip(1h);
    Play(1);
    ASSERT_EQ(server.CallCount("RefreshSession"), 1);
    relaunchSignedInToPlayGames();
    fs::remove(folder / kTokenFile);
    relaunchSignedInToPlayGames();
    EXPECT_EQ(server.CallCount("Link"), 1);

    EXPECT_TRUE(Await(Login().LoginWithProviderAsync(playGames, LoginReason::NewLogin)));
    Relaunch();
    EXPECT_TRUE(Account().IsLinkedTo(kPlayGames));
    EXPECT_TRUE(Login().CanAutoLoginInProvider(playGames));
}

TEST_F(LoginTest, RefusedLinksAndUnlinksLeaveTheAccountAsItWas) {
    Launch();
    server.Store()->AddPlayer().credentials[kPlayGames] = "taken-account";
    Installed<DesktopPlayGames>().account = "taken-account";
    EXPECT_FALSE(Await(Login().LoginWithProviderAsync(playGames, LoginReason::NewLogin)));
    EXPECT_EQ(TimesLogged("[Social]::[LinkResponse]::Errors Found: 1,"), 1);
    EXPECT_EQ(EventsSent().back(), "login_error");

    IAuthProvider& device = *Shared<SocialCoreSettings>().authProvidesQueue->QueueProviders().front();
    Await(Login().UnlinkProviderAsync(device));
    EXPECT_GT(TimesLogged("[LastLinkedCredential]"), 0);
    EXPECT_EQ(Account().CredentialsCount(), 1);
    EXPECT_TRUE(Account().IsLinkedTo("DEVICE_ID"));
}

TEST_F(LoginTest, PlayGamesShowsItsScreensOnlyWhenAskedAndIsGivenUpOnWhenSilent) {
    Launch();
    DesktopPlayGames& service = Installed<DesktopPlayGames>();
    EXPECT_FALSE(Await(playGames.LoginInProviderAsync(LoginSource::AutoTriggered, {})));
    const auto signedOut = Await(playGames.LoginInOxbrinAsync(*layer.PlayerService, true, {}));
    EXPECT_TRUE(signedOut->ErrorRegistry.HasErrorOfType(GooglePlayErrors::NotLoggedInGooglePlayGamesError));

    service.isUnresponsive = true;
    const double before = engine::Time::UnscaledNow();
    EXPECT_FALSE(Await(playGames.LoginInProviderAsync(LoginSource::ManuallyTriggered, {})));
    EXPECT_EQ(engine::Time::UnscaledNow() - before, 10);
    EXPECT_EQ(TimesLogged("Trying manual authentication"), 0);

    service.isUnresponsive = false;
    EXPECT_TRUE(Await(playGames.LoginInProviderAsync(LoginSource::ManuallyTriggered, {})));
    service.isUnresponsive = true;
    const auto withoutCode = Await(playGames.LoginInOxbrinAsync(*layer.PlayerService, true, {}));
    EXPECT_TRUE(withoutCode->ErrorRegistry.HasErrorOfType(GooglePlayErrors::ServerTokenError));
    EXPECT_EQ(server.CallCount("AuthenticateGoogle"), 0);
}

TEST_F(LoginTest, ANicknameIsCheckedStoredAndKept) {
    EXPECT_EQ(Await(Login().SetNewUniqueNickname("Early")), SetNicknameResult::PlayerNotLogged);
    Launch();
    server.Store()->AddPlayer().nickname = "Taken";
    EXPECT_EQ(Await(Login().SetNewUniqueNickname("   ")), SetNicknameResult::EmptyOrNullNickname);
    EXPECT_EQ(server.CallCount("SetPlayerInfo"), 0);
    EXPECT_EQ(Await(Login().SetNewUniqueNickname("Taken")), SetNicknameResult::NicknameAlreadyInUse);
    EXPECT_EQ(Await(Login().SetNewUniqueNickname("Señor Spur")), SetNicknameResult::Success);
    server.Inject(Fault::EmptyMessage, "SetPlayerInfo");
    EXPECT_EQ(Await(Login().SetNewUniqueNickname("Lost")), SetNicknameResult::NetworkError);

    Relaunch();
    EXPECT_EQ(Account().AccountInfo().Nickname, "Señor Spur");
}

TEST_F(LoginTest, ALogoutStaysAndGivesThePublisherItsEarlierIdBack) {
    Installed<OfflinePublisher>().SetPlayerId("anonymous");
    Launch();
    Skip(1h);
    Play(1);
    Login().Logout();
    Play(5);
    EXPECT_EQ(Installed<OfflinePublisher>().PlayerId(), "anonymous");
    EXPECT_EQ(Installed<OfflinePublisher>().sent.Named("logout_success").at(0).parameters.At("user_id"), "player-1");
    EXPECT_FALSE(fs::exists(folder / kTokenFile) || fs::exists(folder / kAccountFile));

    Relaunch();
    Play(5);
    EXPECT_FALSE(Login().CurrentPlayer());

    ZelvoLoginHeartbeat::UserLoggedOut(true);
    Relaunch();
    EXPECT_EQ(Login().LoggedPlayer()->PlayerId(), "player-1");
}

TEST_F(LoginTest, ALogoutRemovesATokenFileThatWasNeverLoaded) {
    Launch();
    Reopen();
    Login().Logout();
    Play(0);
    EXPECT_FALSE(fs::exists(folder / kTokenFile));

    folder.Write(kTokenFile, "written with another salt");
    Launch();
    Login().Logout();
    Play(0);
    EXPECT_FALSE(fs::exists(folder / kTokenFile));
}

TEST_F(LoginTest, ALogoutWinsOverARefreshUnderWay) {
    Launch();
    BeginStalledRefresh();
    Login().Logout();
    server.Heal();
    Play(5);

    EXPECT_EQ(TimesLogged("Refresh aborted."), 1);
    EXPECT_FALSE(Login().CurrentPlayer());
    EXPECT_FALSE(fs::exists(folder / kTokenFile));
}

TEST_F(LoginTest, ALogoutWinsAtEveryMomentOfASignIn) {
    Launch();
    for (int frames = 0; frames < 12; ++frames) {
        Login().Logout();
        Shared<engine::Tasks>().Detach(Login().TriggerAutoLoginAsync(LoginReason::NewLogin));
        for (int frame = 0; frame < frames; ++frame) {
            std::this_thread::sleep_for(5ms);
            running->Step(0.001f);
        }
        Login().Logout();
        Play(0);
        EXPECT_FALSE(Login().CurrentPlayer()) << frames;
        EXPECT_FALSE(fs::exists(folder / kTokenFile) || fs::exists(folder / kAccountFile)) << frames;
    }
}

TEST_F(LoginTest, LoginAndRefreshWaitWhileOfflineAndCatchUp) {
    server.Inject(Fault::CutConnection);
    Launch();
    std::vector<ConnectionStatus> changes;
    Login().ConnectivityChecker()->ConnectivityStatusChanged.Subscribe(
        this, [&](ConnectionStatus, ConnectionStatus status) { changes.push_back(status); });
    Play(25);
    EXPECT_EQ(server.CallCount("Ping"), 4);
    EXPECT_EQ(server.CallCount("Authenticate"), 0);

    server.Heal();
    Play(11);
    EXPECT_TRUE(Login().IsLogged());

    server.Inject(Fault::CutConnection);
    Play(11);
    Skip(2h);
    Play(11);
    EXPECT_FALSE(Login().IsLogged());
    EXPECT_EQ(server.CallCount("RefreshSession"), 0);

    server.Heal();
    Play(11);
    EXPECT_TRUE(Login().IsLogged());
    EXPECT_THAT(changes, ElementsAre(ConnectionStatus::Online, ConnectionStatus::Offline, ConnectionStatus::Online));
}

TEST_F(LoginTest, ConnectivityChecksAreSharedAndRestartWhenASimulationBegins) {
    Launch();
    ConnectivityChecker& checker = *Login().ConnectivityChecker();
    const int pings = server.CallCount("Ping");
    server.Inject(Fault::Stall, "Ping");
    const auto first = Shared<engine::Tasks>().Start(checker.GetConnectivityStatus());
    const auto second = Shared<engine::Tasks>().Start(checker.GetConnectivityStatus());
    SpinUntil([&] { return server.CallCount("Ping") > pings; });

    checker.SetSimulatedResponse(ConnectionStatus::Online);
    EXPECT_EQ(Await(first), ConnectionStatus::Online) << "The cancelled ping must not count as offline";
    EXPECT_EQ(Await(second), ConnectionStatus::Online);
    EXPECT_EQ(server.CallCount("Ping"), pings + 1);
}

TEST_F(LoginTest, TheGameCanEndWhileTheServerHangs) {
    Launch();
    BeginStalledRefresh();
    Restart();
    EXPECT_FALSE(Login().IsLogged());
}

}  // namespace
}  // namespace social
