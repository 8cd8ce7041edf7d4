#include "platform/desktop/OfflineAnalytics.h"
#include "social/SocialTest.h"
#include "social/common/AnalyticsProxy.h"

namespace social {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using StartupTest = SocialTest;

TEST_F(StartupTest, WithoutABackendTheLayerStaysOff) {
    EXPECT_FALSE(Await(Shared<SocialCoreInitializer>().InitializeSocialCoreAsync()));
    EXPECT_EQ(TimesLogged("Oxbrin Client Id is null or empty"), 1);

    auto& publisher = platform::Installed<platform::OfflinePublisher>();
    publisher.SetManifestValue("manifest", "token", "ranch");
    EXPECT_FALSE(SocialCoreOptions::CreateOptionsFromEnvironment());
    EXPECT_EQ(TimesLogged("Can't find the key:s_oxbrin_game_secret in the manifest."), 1);

    publisher.SetManifestValue("zid.uradaverez.orover.irer", "s_oxbrin_game_secret", "hush");
    EXPECT_EQ(SocialCoreOptions::CreateOptionsFromEnvironment()->EnvironmentKey(), "ranch_live");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(Await(Shared<SocialCoreInitializer>().InitializeSocialCoreAsync()), std::invalid_argument);
    }
    EXPECT_FALSE(Shared<SocialCoreInitializer>().Initialized());
}

TEST_F(StartupTest, AFaultyBackendFileIsExplainedWithoutQuotingIt) {
    const std::string sound = R"({"endpoint": "https://backend.test", "client_id": "ranch", "game_secret": "hush")";
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"game_secret\": hush}", "backend.json:2: not valid JSON"},
        {R"({"endpoint": "http://backend.test"})", "endpoint: expected an https address"},
        {R"({"endpoint": "https://me:hush@backend.test"})", "endpoint: expected an https address"},
        {R"({"endpoint": "https://backend.test", "client_id": "ranch"})", "game_secret: missing"},
        {sound + R"(, "verbose": "hush"})", "verbose: expected true or false"},
        {sound + R"(, "relam": "live"})", "relam: no such setting"},
        {sound + R"(, "ca_file": "none.pem"})", "ca_file: no such file"},
    };
    for (const auto& [text, problem] : cases) {
        folder.Write("backend.json", text);
        EXPECT_THAT([&] { ConfigureBackend(folder / "backend.json"); },
                    testing::ThrowsMessage<platform::PlatformError>(AllOf(HasSubstr(problem), Not(HasSubstr("hush")))));
    }
    folder.Write("backend.json", sound + "}");
    ConfigureBackend(folder / "backend.json");
    EXPECT_EQ(SocialCoreOptions::CreateOptionsFromEnvironment()->EnvironmentKey(), "ranch_dev");
}

TEST_F(StartupTest, AnalyticsNamesReachThePublisherInUnderscoreCase) {
    SocialCoreAnalyticsAdapter().TrackEvent("LoginStart", "zelvo_login", {{"gamePlayerID", "NotLogged"}});
    const auto& sent = platform::Installed<platform::OfflinePublisher>().sent;
    EXPECT_EQ(sent.Named("login_start").at(0).parameters.At("game_player_id"), "NotLogged");
}

TEST(ErrorRegistryTest, AReportGroupsMergedErrorsByIdentifier) {
    ErrorRegistry errors("Outer");
    errors.AddErrorWithDetails(LinkResponse::UnknownError, "first", "A");
    ErrorRegistry inner("Inner");
    inner.AddError({"Minor", "Hardly worth it.", ErrorLogSeverity::Warning}, "B");
    inner.AddErrorWithDetails({"UnknownError", "Worded differently."}, "second", "C");
    errors.Merge(inner);

    EXPECT_EQ(errors.GetErrorsReport(),
              "Errors Found: 3, Context: Outer. Expand this error to read details.\n"
              "  [UnknownError] Description: Unknown error when linking credentials., Count: 2\n"
              "    Caller: A Details: first\n"
              "    Caller: C Details: second\n"
              "  [Minor] Description: Hardly worth it., Count: 1\n");
    EXPECT_EQ(errors.GetErrorsReport(ErrorLogSeverity::Verbose),
              "Errors Found: 0, Context: Outer. Expand this error to read details.\n");
    errors.Recycle();
    EXPECT_EQ(errors.ToString(), "Errors Found: 0 Context: Outer. Expand this error to read details.\n");
}

}  // namespace
}  // namespace social
