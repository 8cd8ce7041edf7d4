/*
 * Pins down how the development fakes of the player service and the cloud save server answer good
 * and bad requests, and what the developer panel logs when it gets no options. The calls are
 * asynchronous, so the tests wait for an answer with Await and compare error types, not messages.
 * State builds up inside one fake during a test, so the order of the calls matters.
 */
#include "cloudsync/dev/FakeCloudSyncServer.h"
#include "cloudsync/dev/FakeLoginService.h"
#include "cloudsync/dev/FakePlayerServiceAsset.h"
#include "cloudsync/server/CloudSyncErrors.h"
#include "scenes/cloudsync/CloudWindows.h"
#include "social/SocialTest.h"

namespace cloudsync {
namespace {

using namespace social;
using FakesTest = SocialTest;

bool Has(const ServerResponse& response, const ErrorType& error) {
    return response.ErrorRegistry.HasErrorOfType(error);
}

// The co_return makes this a coroutine, so the panel gets a real task that ends without a value.
SocialCoreInitializer::StartTask NoStart() {
    co_return std::nullopt;
}

TEST_F(FakesTest, ThePlayerServiceKeepsTheBackendsRules) {
    FakeLoginService login;
    FakePlayerServiceAsset service(login);
    const auto signIn = [&](const char* id, bool create) {
        return *Await(service.AuthenticateDeviceIdAsync(id, create, {}));
    };
    EXPECT_TRUE(Has(signIn("a", false), AuthenticationResponse::PlayerNotFoundError));
    const std::string playerId = signIn("a", true).AccessToken.Payload().playerId;
    const AuthenticationResponse session = signIn("b", false);
    const OxbrinAccessToken& token = session.AccessToken;
    EXPECT_EQ(token.Payload().playerId, playerId);

    // The device is the sole credential here, so the service refuses to unlink it. Once Facebook
    // is linked, the same call succeeds.
    EXPECT_TRUE(Has(Await(service.UnlinkDeviceIdAsync(token, {})), UnlinkResponse::LastLinkedCredentialError));
    EXPECT_TRUE(Has(Await(service.LinkDeviceIdAsync(token, "a", {})), LinkResponse::AlreadyLinkedError));
    EXPECT_TRUE(Await(service.LinkFacebookAsync(token, "x", {})).Success());
    EXPECT_EQ(session.PlayerAccount->LinkedCredentialsCount(), 1) << "the account was handed out as a copy";
    EXPECT_TRUE(Await(service.UnlinkDeviceIdAsync(token, {})).Success());

    // Two hours outlast the token. It no longer reads the account, yet it can still be exchanged
    // for a new session, which sees the Facebook link made earlier.
    platform::Installed<platform::SimulatedClock>().Skip(std::chrono::hours(2));
    EXPECT_TRUE(Has(Await(service.GetPlayerAccountAsync(token, {})), ServerResponse::PlayerNotAuthenticatedError));
    const OxbrinAccessToken renewed = Await(service.RefreshSessionAsync(token, {}))->AccessToken;
    EXPECT_TRUE(Await(service.GetPlayerAccountAsync(renewed, {})).PlayerAccount->IsLinkedTo("FACEBOOK_LOGIN"));
}

TEST_F(FakesTest, TheCloudRaisesItsVersionOnlyForAStateThatItStored) {
    FakeCloudSyncServer cloud;
    // The version sent is fixed at 0, so a second upload after a stored one is out of date by
    // design.
    const auto upload = [&](const char* state) { return Await(cloud.UploadGameStateAsync("ann", state, 0, {}, {})); };
    EXPECT_TRUE(Has(Await(cloud.DownloadGameStateAsync("ann", {})), CloudSyncErrors::GettingGameStateError));
    // An array is valid JSON but no game state. The refused upload leaves no metadata behind, as
    // the next line checks.
    EXPECT_TRUE(Has(upload("[1]"), CloudSyncErrors::MetadataParsingError));
    EXPECT_TRUE(Has(Await(cloud.GetLatestGameStateMetadataAsync("ann", {})), CloudSyncErrors::MetadataParsingError));

    EXPECT_EQ(upload(R"({"cows":1})").Metadata.m_version, 1u);
    // The cloud is at version 1 and the upload still names 0, so it is refused and the stored cows
    // stay.
    EXPECT_TRUE(Has(upload("{}"), CloudSyncErrors::VersionMismatchError));
    EXPECT_EQ(Await(cloud.DownloadGameStateAsync("ann", {})).JsonGameState, R"({"cows":1})");
}

TEST_F(FakesTest, TheDeveloperPanelSaysWhatItCannotShowWithoutOptions) {
    scenes::AddSocialDevTools(Instantiate([](GameObject&) {}), std::nullopt, Shared<Tasks>().Start(NoStart()));
    Play(0.5f);
    EXPECT_EQ(TimesLogged("DevToolOptions is missing. Cannot update environment status!"), 1);
    EXPECT_EQ(TimesLogged("DevToolOptions is missing. Cannot initialize login!"), 1);
}

}  // namespace
}  // namespace cloudsync
