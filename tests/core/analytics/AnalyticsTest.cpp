/*
 * Follows analytics reports from the game's calls to the offline recorders that take the place of
 * the real senders. Design and custom events wait in a queue until SendNextEvent passes on one of
 * them, while retention goes out at once. Resource flows are summed apart from that queue and
 * leave through a routine. The tests read two recorders, one for the publisher and one for custom
 * analytics, and these start empty again after a Restart.
 */
#include "core/analytics/Analytics.h"

#include "core/save/SaveFile.h"
#include "platform/WallClock.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "support/ServicesTest.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using platform::Installed;
using platform::SentReport;
using testing::ElementsAre;
using testing::Field;

class AnalyticsTest : public support::ServicesTest {
protected:
    static const auto& Publisher() { return Installed<platform::OfflinePublisher>().sent.All(); }
    static const auto& Custom() { return Installed<platform::OfflineCustomAnalytics>().sent.All(); }
    static auto Named(const char* name) { return Field(&SentReport::name, name); }
};

TEST_F(AnalyticsTest, EventsLeaveOneByOneWithTheValuesOfTheirMoment) {
    SaveFile::Instance().initialVersion = "1.2.3";
    // The names are out of order and one value is empty on purpose. The publisher gets five
    // dimensions, taken in alphabetical order without regard to case: A, B, C, index, then the
    // Level that Analytics adds. Zed sorts last and falls away there, but the custom report keeps
    // it.
    Analytics::Design("First", {{"Zed", "6"}, {"index", "4"}, {"C", "3"}, {"B", ""}, {"A", "1"}});
    Analytics::Custom("Second", {});
    // Changed after queueing, so the Playtime of 0 below proves that values are taken at the call,
    // not at sending.
    SaveFile::Instance().playMinutes = 9;
    EXPECT_TRUE(Custom().empty());

    Analytics::SendNextEvent();
    ASSERT_THAT(Custom(), ElementsAre(Named("First")));
    EXPECT_EQ(Custom()[0].parameters.At("Zed"), "6");
    EXPECT_EQ(Custom()[0].parameters.At("Playtime"), "0");
    EXPECT_EQ(Custom()[0].parameters.At("Version"), "1.2.3");

    // A design event reaches both recorders, a custom one just the custom recorder, so the
    // publisher still holds a single report.
    Analytics::SendNextEvent();
    EXPECT_THAT(Custom(), ElementsAre(Named("First"), Named("Second")));
    ASSERT_THAT(Publisher(), ElementsAre(Named("First")));
    const EventParameters dimensions{{"dimension1", "A_1"},
                                     {"dimension2", "B_"},
                                     {"dimension3", "C_3"},
                                     {"dimension4", "index_4"},
                                     {"dimension5", "Level_1"}};
    EXPECT_EQ(Publisher()[0].parameters, dimensions);
}

TEST_F(AnalyticsTest, ReportsThatNobodySendsKeepTheLatestThousand) {
    // The queue holds 1000. Of 1005 reports the oldest five, 0 to 4, are dropped, so the first one
    // sent is 5. The five losses share one log line.
    for (int n = 0; n < 1005; ++n) Analytics::Custom(std::to_string(n), {});
    EXPECT_EQ(Analytics::WaitingEvents(), 1000);
    EXPECT_EQ(Analytics::DroppedEvents(), 5);
    EXPECT_EQ(logged.size(), 1u);

    while (Analytics::WaitingEvents() > 0) Analytics::SendNextEvent();
    ASSERT_EQ(Custom().size(), 1000u);
    EXPECT_EQ(Custom().front().name, "5");
    EXPECT_EQ(Custom().back().name, "1004");

    // Emptying the queue makes room again but does not reset the count of dropped events.
    Analytics::Custom("Later", {});
    Analytics::SendNextEvent();
    EXPECT_EQ(Custom().back().name, "Later");
    EXPECT_EQ(Analytics::DroppedEvents(), 5);
}

TEST_F(AnalyticsTest, SpendingRestartsTheSavingClock) {
    // The seconds are cut, not rounded, so 12.9 is reported as 12. The first spending resets the
    // timer, and as no time passes, the second reports 0.
    SaveFile::Instance().collectingMoneyTimer = 12.9f;
    for (int n = 0; n < 2; ++n) {
        Analytics::MoneySpent("Market");
        Analytics::SendNextEvent();
    }
    EXPECT_EQ(Custom().at(0).parameters.At("Time"), "12");
    EXPECT_EQ(Custom().at(1).parameters.At("Time"), "0");
    EXPECT_EQ(Custom().at(1).parameters.At("Index"), "2");
}

TEST_F(AnalyticsTest, EqualFlowsAreSummedAndSentOneASecond) {
    // The two Milk flows agree in everything and become one report of 5 + 5 = 10. Meat stays
    // separate and goes second, in the order of first use.
    for (const char* item : {"Milk", "Meat", "Milk"}) {
        Analytics::ResourceFlow(ResourceFlowType::Source, item, 5, "Market", "Money", ItemFlowReason::Progression);
    }
    RunFor(29);
    EXPECT_FALSE(Analytics::CanSendResourceFlowEvents());
    RunFor(1);
    // Asking has a side effect: the answer turns true after 30 seconds, and that true starts the
    // wait again, so an immediate second call gets false.
    EXPECT_TRUE(Analytics::CanSendResourceFlowEvents());
    EXPECT_FALSE(Analytics::CanSendResourceFlowEvents());

    GameObject& host = Instantiate([](GameObject&) {});
    host.Add<Component>().StartRoutine(Analytics::SendResourceFlowEventsRoutine());
    RunFor(0.5f);
    ASSERT_THAT(Publisher(), ElementsAre(Named("Milk")));
    EXPECT_EQ(Publisher()[0].parameters.At("amount"), "10");
    RunFor(3);
    EXPECT_THAT(Publisher(), ElementsAre(Named("Milk"), Named("Meat")));
}

TEST_F(AnalyticsTest, RetentionIsReportedOnceForEachDayPlayed) {
    Analytics::TrackRetention();
    Analytics::TrackRetention();
    EXPECT_THAT(Publisher(), ElementsAre(Named("Retention_D0")));

    Restart();
    // Days are counted by midnights, not by full 24 hours: 61 hours are about two and a half days,
    // yet the report says D3. The days without play, D1 and D2, are not reported afterwards.
    Installed<platform::SimulatedClock>().Skip(61h);  // Just past the third midnight.
    Analytics::TrackRetention();
    EXPECT_THAT(Publisher(), ElementsAre(Named("Retention_D3")));
}

}  // namespace
}  // namespace core
