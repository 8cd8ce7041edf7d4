/*
 * Plays the pits through a running game: the hero walks up to a pit, digs it out, gathers the
 * nuggets and later finds the pit back. The fixture starts with the shovel already owned and can
 * restart the game at a later simulated time, which is how the return is held against the wall
 * clock. The count of digs sits in the save data and carries on through restarts. The time format
 * test at the end runs without a game.
 */
#include "core/currencies/Currencies.h"
#include "core/inventory/InventoryHelper.h"
#include "core/save/SaveFile.h"
#include "economy/pits/Pit.h"
#include "level/nuggets/GoldenNugget.h"
#include "platform/RoundTripTime.h"
#include "platform/WallClock.h"
#include "support/GameTest.h"

namespace economy {
namespace {

using namespace std::chrono_literals;

class PitTest : public support::GameTest {
protected:
    static Pit& ThePit(std::string_view id = "Pit 1") { return Thing("pits").Child(id).Get<Pit>(); }
    static AllPitsSaveData& Saved() { return SaveFile::Instance().pitsData(); }

    void StartWithShovel(const Action& arrange = {}) {
        Start([&] {
            SaveFile::Instance().playerItems = InventoryItemsFlags::Shovel;
            if (arrange) arrange();
        });
    }
    bool RunUntilPitIs(PitState state, float timeout) {
        return RunUntil([&] { return ThePit().State() == state; }, timeout);
    }
    void RestartLater(platform::DateTime::Duration away) {
        // Counted from the clock of the running game, so calls add up: 4 minutes and then 1 make
        // at least 5 since the pit hid. It has to be set before Restart, as the new run takes its
        // start from the options.
        options.desktop.simulatedStart = Shared<platform::WallClock>().UtcNow() + away;
        Restart();
    }
};

TEST_F(PitTest, TheShovelRevealsPitsThatGiveNuggets) {
    Start([] { SetProgress("Horses Manager Upgrade", 1); });
    EXPECT_FALSE(ThePit().Object().IsActive());
    StandAt(Thing("prospector").Child("Talk"), 4);
    ASSERT_TRUE(InventoryHelper::HasItem(InventoryItemsFlags::Shovel));

    const int before = Shared<GoldNuggetsSO>().Value();
    WalkTo(ThePit().Object());
    ASSERT_TRUE(RunUntilPitIs(PitState::DugUp, 4));
    EXPECT_NEAR(DistanceXZ(Hero().Position(), ThePit().Position()), 1, 0.05);
    EXPECT_EQ(Saved().DugUpCount, 1);
    EXPECT_EQ(Progress("QuestDigPit"), 1);

    // Counted before any is picked up. The number also bounds the loop below, so a nugget that
    // cannot be collected fails the test instead of hanging it.
    const int thrown = Count(Thing("pits").SceneRoot().FindAllInChildren<level::GoldenNugget>());
    EXPECT_GE(thrown, 2);
    RunFor(1.5f);
    for (int i = 0; i < thrown && Shared<Scenes>().Find<level::GoldenNugget>(); ++i) {
        WalkTo(Flat(The<level::GoldenNugget>().Position()));
        RunFor(1);
    }
    EXPECT_EQ(Shared<GoldNuggetsSO>().Value(), before + thrown);

    Restart();
    EXPECT_FALSE(Thing("prospector").Child("Gift").IsActive());
}

TEST_F(PitTest, WalkingOffCancelsTheDig) {
    StartWithShovel();
    WalkTo(ThePit().Object());
    RunFor(1.5f);
    ASSERT_EQ(ThePit().State(), PitState::Digging);
    EXPECT_TRUE(Hero().Child("Shovel").IsActive());

    WalkTo(ThePit().Position() - kRight * 3.f);
    RunFor(3);
    EXPECT_TRUE(ThePit().IsActive());
    EXPECT_EQ(Saved().DugUpCount, 0);
    EXPECT_FALSE(Hero().Child("Shovel").IsActive());
}

TEST_F(PitTest, ADugPitReturnsByTheWallClockAlsoWhileTheGameIsClosed) {
    StartWithShovel();
    WalkTo(ThePit().Object());
    ASSERT_TRUE(RunUntilPitIs(PitState::DugUp, 4));
    ASSERT_TRUE(RunUntilPitIs(PitState::Hidden, 11));

    RestartLater(4min);
    EXPECT_EQ(ThePit().State(), PitState::Hidden);
    RestartLater(1min);
    EXPECT_TRUE(ThePit().IsActive());

    // Once more with the game running, and the player standing by.
    WalkTo(ThePit().Object());
    ASSERT_TRUE(RunUntilPitIs(PitState::Hidden, 15));
    RunFor(1);
    dynamic_cast<platform::SimulatedClock&>(Shared<platform::WallClock>()).Skip(5min);
    // The first dig, the one after the restarts and this one make 3. The hero has not moved since
    // the second, so standing by is enough to dig again.
    EXPECT_TRUE(RunUntil([] { return Saved().DugUpCount == 3; }, 4));
}

TEST_F(PitTest, DamagedAndInterruptedRecordsLoadAsActive) {
    // Far enough ahead that a Hidden record taken at its word would keep its pit away for the
    // whole test.
    const std::string future = "2999-01-01T00:00:00.0000000+02:00";
    const PitSaveData records[] = {
        {PitState::None, future}, {PitState(3), future}, {PitState::Hidden, "soon"}, {PitState::Digging, future}};
    StartWithShovel([&] {
        for (int i = 0; i < Count(records); ++i)
            *RecordAt(Saved().PitsData, "Pit " + std::to_string(i + 1)) = records[i];
    });
    for (const Pit* pit : Thing("pits").FindAllInChildren<Pit>()) EXPECT_TRUE(pit->IsActive()) << pit->Object().Name();
}

TEST(RoundTripTimeTest, ReadsTheSameMomentInAnyZone) {
    const platform::DateTime moment = platform::DateTime(2024, 5, 1, 10, 34, 56) + 123ms;
    EXPECT_EQ(platform::RoundTripText(moment, -210min), "2024-05-01T07:04:56.1230000-03:30");
    // All four are 10:34:56.123 UTC: 12:34 less 2 hours, 07:04 plus 3:30, the plain Z, and 11:34
    // with no zone, which takes the 1 hour passed in. Digits finer than a millisecond, as in
    // .1234567, do not count.
    for (const char* text : {"2024-05-01T12:34:56.1234567+02:00", "2024-05-01T07:04:56.1230000-03:30",
                             "2024-05-01T10:34:56.123Z", "2024-05-01T11:34:56.123"}) {
        EXPECT_EQ(platform::ParseRoundTrip(text, 1h), moment) << text;
    }
    EXPECT_FALSE(platform::ParseRoundTrip("2024-05-01T12:34:56+2x:00", 1h));
}

}  // namespace
}  // namespace economy
