/*
 * Exercises the desktop platform layer: the data folder, preferences, remote config, browser,
 * simulated clock and store, with date and Base64 parsing besides. Most tests share a fixture that
 * supplies running services and a writable folder. To show what outlives a run, a test changes
 * something, calls Restart and looks the services up again. Time is moved on by RunFor and Skip.
 */
#include <sys/resource.h>

#include <csignal>

#include "platform/Base64.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "platform/desktop/DesktopDevices.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "support/ServicesTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Shared;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DesktopTest = support::ServicesTest;

TEST_F(DesktopTest, DataFolderRefusesASecondGameAndAPlaceItCannotWrite) {
    EXPECT_THAT([&] { DataFolder second(folder.Path()); }, ThrowsMessage<PlatformError>(HasSubstr("Another game")));
    folder.Write("file", "");
    EXPECT_THAT([&] { DataFolder under(folder / "file/data"); },
                ThrowsMessage<PlatformError>(HasSubstr("Cannot write")));
}

TEST_F(DesktopTest, WriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    folder.Write("save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 8 bytes: "old" would fit, the longer text does not. The hard
    // limit is kept, because an ordinary process could not raise it again.
    const rlimit tiny{8, usual.rlim_max};

    // The default action of SIGXFSZ ends the process. While it is ignored, a write past the limit
    // returns an error instead, which can surface as an exception.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(folder.Write("save", "more than there is room for"), PlatformError);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_FALSE(fs::exists(folder / "save.tmp"));
}

TEST_F(DesktopTest, OwnerOnlyFileIsPrivateEvenOverALeftDraft) {
    // A file that already exists keeps its mode when it is opened for writing, so a leftover draft
    // could pass wider permissions on to the finished token.
    folder.Write("token.tmp", "left by a crash");
    WriteFileAtomically(folder / "token", "secret", FileAccess::OwnerOnly);
    EXPECT_EQ(fs::status(folder / "token").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DesktopTest, PreferencesOutliveTheProcessAndABrokenFileIsKept) {
    Shared<Preferences>().SetInt("count", 3);
    Shared<Preferences>().SetString("id", "abc");
    Restart();
    EXPECT_EQ(Shared<Preferences>().GetInt("count"), 3);
    EXPECT_EQ(Shared<Preferences>().GetString("id"), "abc");
    // The key holds text, so asking for a number gives the fallback.
    EXPECT_EQ(Shared<Preferences>().GetInt("id", 7), 7);

    folder.Write("preferences.json", "{");
    Restart();
    // An unreadable file costs the saved values but not the start, and its text is kept under a
    // new name.
    EXPECT_FALSE(Shared<Preferences>().HasKey("count"));
    EXPECT_EQ(folder.Read("preferences.json.unreadable-1"), "{");
}

TEST_F(DesktopTest, BrokenRemoteConfigNamesItsFileAndLine) {
    // Lines count from 1 and name the place of the trouble: in the first text the colon after
    // "I_B" is missing, two line breaks down, hence 3.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"I_A\": 1,\n\"I_B\" 2}", "remote.json:3: not valid JSON"},
        {"{\n\"I_A\": 1.5}", "remote.json:2: \"I_A\": expected a whole number"},
        {"{\n\n\"B_A\": \"yes\"}", "remote.json:3: \"B_A\": expected true or false"},
        {"{\"SPEED\": 1}", "remote.json:1: \"SPEED\": expected a key that begins"},
        {"[]", "remote.json:1: expected an object"},
        {"", "remote.json:1: not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        folder.Write("remote.json", text);
        EXPECT_THAT([&] { LocalRemoteConfig().Load(folder / "remote.json"); },
                    ThrowsMessage<PlatformError>(HasSubstr(message)));
    }
}

TEST_F(DesktopTest, BrowserOpensOnlyWebAddresses) {
    for (const char* address : {"https://example.com/a;b", "file:///etc/passwd", "--help"}) {
        Shared<Browser>().Open(address);
    }
    EXPECT_EQ(Installed<DesktopBrowser>().LastAddress(), "https://example.com/a;b");
}

TEST_F(DesktopTest, SimulatedClockRunsOnWhileTheGameIsPaused) {
    const engine::Hold pause = engine::Time::HoldPause();
    RunFor(2);
    // Two seconds run under the pause plus the skipped day give the expected moment, so the
    // simulated start is noon on 2025-03-01.
    Installed<SimulatedClock>().Skip(24h);
    EXPECT_EQ(Shared<WallClock>().UtcNow().Text(), "2025-03-02T12:00:02");
}

TEST(DateTimeTest, ReadsOnlyRealDatesAndCountsWholeDays) {
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::Parse("2024-02-29 13:04:05"), DateTime(2024, 2, 29, 13, 4, 5));
    EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:01.5Z"), DateTime(1500ms));
    for (const char* text :
         {"", "2023-02-29", "2024-1-1", "2024-01-01T24:00:00", "2024-01-01x", "2024-01-01T00:00:00."}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
    // Between these moments lie 47 hours, leap day included, which make one whole day. One hour
    // backwards makes -1, not 0: the count rounds down, not towards zero.
    EXPECT_EQ(DateTime(2024, 3, 1).DaysSince(DateTime(2024, 2, 28, 1)), 1);
    EXPECT_EQ(DateTime(2024, 3, 1).DaysSince(DateTime(2024, 3, 1, 1)), -1);
}

TEST(Base64Test, MatchesTheStandard) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // Line breaks are skipped, but nothing may follow the padding, and a lone character carries
    // too few bits for a byte.
    EXPECT_EQ(DecodeBase64("Zm9v\nYg==\n"), "foob");
    for (const char* text : {"{}", "Z", "Zg==Zg=="}) EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

TEST_F(DesktopTest, TheStoreKeepsWhatWasBoughtAndNeverIssuesATransactionTwice) {
    engine::Tracked listener;
    std::vector<StorePurchase> succeeded;
    std::vector<std::string> failed;
    std::vector<std::string> restored;
    // Called after each start, since the restarted store needs its listeners again. The three
    // lists live outside and gather results over both starts.
    const auto listen = [&] {
        DesktopStore& store = Installed<DesktopStore>();
        store.onPurchaseSucceeded.Subscribe(&listener, [&](const StorePurchase& p) { succeeded.push_back(p); });
        store.onPurchaseFailed.Subscribe(&listener, [&](const std::string& id) { failed.push_back(id); });
        store.onPurchasesRestored.Subscribe(&listener, [&](const std::vector<StoreProduct>& owned) {
            for (const StoreProduct& product : owned) restored.push_back(product.id);
        });
        store.Initialize();
        RunFor(0.25f);
        return std::ref(store);
    };
    const auto buy = [&](DesktopStore& store, const std::string& id) {
        store.Purchase(id);
        store.Confirm();
        RunFor(0.25f);
    };

    DesktopStore& first = listen();
    buy(first, "no_ads");
    ASSERT_EQ(succeeded.size(), 1u);
    first.FinishTransaction(succeeded[0]);
    buy(first, "no_ads");
    EXPECT_EQ(failed, std::vector<std::string>{"no_ads"}) << "owned already";

    Restart();
    DesktopStore& second = listen();
    EXPECT_TRUE(second.FindProduct("no_ads")->isPurchaseActive);
    buy(second, "tickets_10");
    // The second entry comes from the second start, so comparing the two ids shows that a restart
    // does not issue the first one again.
    ASSERT_EQ(succeeded.size(), 2u);
    EXPECT_NE(succeeded[1].transactionId, succeeded[0].transactionId);
    EXPECT_TRUE(succeeded[1].receipt.empty()) << "nothing to prove on a desktop";
    second.RestorePurchases();
    RunFor(0.25f);
    EXPECT_EQ(restored, std::vector<std::string>{"no_ads"});
}

}  // namespace
}  // namespace platform
