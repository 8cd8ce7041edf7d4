/*
 * Checks the hired hand who feeds the animals, first the order in which he picks troughs and then
 * his work in the running game. The round is tested alone on stub troughs that are switched on and
 * off between calls. In the game tests he is hired through the shared helper, and the clock is
 * then pushed past the end of his hire while he holds hay. What he holds decides how long he
 * stays: the hire ends when his arms are empty, through a delivery or through the limit on
 * holding.
 */
#include "rewarded/feeders/FeederWorkers.h"

#include "../engine/EngineTest.h"
#include "ads/offers/RewardedPanel.h"
#include "animals/feeders/Feeder.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "platform/desktop/DesktopAdverts.h"
#include "rewarded/HandTest.h"
#include "rewarded/feeders/HayFeederStatus.h"

namespace rewarded {
namespace {

// Always empty and without behaviour, so that in the round's test the troughs differ only in
// whether they stand.
class Trough final : public Component, public animals::IFeeder {
public:
    float NormalizedFill() const override { return 0; }
    GameObject& FeederObject() const override { return Object(); }
    GameObject& DropPoint() const override { return Object(); }
    void ShowUsingCameraFor(float /*seconds*/) override {}
    void AddAvailableWorker(IFeederWorker& /*worker*/) override {}
    void RemoveAvailableWorker(IFeederWorker& /*worker*/) override {}
};

class FeederRoundTest : public engine::EngineTest {};

TEST_F(FeederRoundTest, GoesRoundTheStandingTroughsAndTakesInOnesThatComeLater) {
    std::vector<Trough*> troughs;
    std::vector<Handle<animals::IFeeder>> all;
    for (int i = 0; i < 3; ++i) {
        troughs.push_back(&NewObject().Add<Trough>());
        all.emplace_back(troughs.back());
    }
    // Switched off before the round is built, yet expected later: the round has to keep it and
    // look at its state on each call.
    troughs[1]->Object().SetActive(false);
    FeederRound round(all);
    const auto next = [&] { return round.Next(); };
    EXPECT_EQ(next(), troughs[0]);
    EXPECT_EQ(next(), troughs[2]);
    // After the last trough it wraps to the first, still passing over the one in the middle.
    EXPECT_EQ(next(), troughs[0]);
    troughs[1]->Object().SetActive(true);
    // The round goes on from where it was: the first trough came last, so the middle one is next
    // as soon as it stands.
    EXPECT_EQ(next(), troughs[1]);
    EXPECT_EQ(next(), troughs[2]);

    for (Trough* trough : troughs) trough->Object().SetActive(false);
    EXPECT_FALSE(round.AnyActive());
    // With none standing the search has to end with null and not circle for ever, and the round
    // must still work once one returns.
    EXPECT_EQ(next(), nullptr);
    troughs[2]->Object().SetActive(true);
    EXPECT_TRUE(round.AnyActive());
    EXPECT_EQ(next(), troughs[2]);
}

class HayFeederTest : public HandTest {
protected:
    static core::DefaultRvSaveData& Saved() { return SaveFile::Instance().feederWorkerSaveData(); }
    static FeederSpot& Spot() { return The<FeederSpot>(); }
    static HayFeeder& Hand() { return The<HayFeeder>(); }
    void Hire() { HandTest::Hire("hayHand", Saved()); }
};

TEST_F(HayFeederTest, HeCarriesHayToTheTroughsInTurnAndFinishesTheArmfulHeHasWhenHisTimeIsUp) {
    Start();
    // As once the horse yard is built.
    The<animals::Feeder>(Thing("horseTrough")).Object().SetActive(true);
    Hire();
    EXPECT_TRUE(Shared<HayFeederStatus>().IsFeederActive);
    std::vector<animals::IFeeder*> served;
    ASSERT_TRUE(RunUntil(
        [&] {
            animals::IFeeder* feeder = Hand().CurrentFeeder();
            // Polled again and again, so a trough is noted only when it differs from the last one,
            // and the gaps without a trough are passed over.
            if (feeder && (served.empty() || served.back() != feeder)) served.push_back(feeder);
            return served.size() >= 3;
        },
        120));
    animals::IFeeder* cows = &The<animals::Feeder>(Thing("cowTrough"));
    animals::IFeeder* horses = &The<animals::Feeder>(Thing("horseTrough"));
    EXPECT_EQ(served, (std::vector{cows, horses, cows}));

    // His time is up with hay in his arms: he stays until a trough has it.
    ASSERT_TRUE(RunUntil([] { return Hand().IsHolding(); }, 60));
    Clock() = Saved().ChangeStateTime + 1;
    ASSERT_TRUE(RunUntil([] {
        // Checked at each poll, so that a hire ending with hay still in his arms is caught even if
        // he drops it later.
        if (Hand().IsHolding()) {
            EXPECT_TRUE(Spot().IsActive());
        }
        return !Spot().IsActive();
    }));
    EXPECT_FALSE(Hand().IsHolding());
    EXPECT_FALSE(Shared<HayFeederStatus>().IsFeederActive);
}

TEST_F(HayFeederTest, WithNoTroughStandingHeLetsGoOfHisArmfulAndTheHireEnds) {
    Start();
    Hire();
    ASSERT_TRUE(RunUntil([] { return Hand().IsHolding(); }, 60));
    // Switched off after he has taken the hay, so the armful has nowhere to go.
    for (const char* trough : {"cowTrough", "horseTrough"})
        The<animals::Feeder>(Thing(trough)).Object().SetActive(false);
    Clock() = Saved().ChangeStateTime + 1;
    // Frames go on while he looks for a trough, and the armful that nobody takes is gone after a while.
    RunFor(HayFeeder::kHoldLimit / 2);
    EXPECT_TRUE(Spot().IsActive());
    ASSERT_TRUE(RunUntil([] { return !Spot().IsActive(); }, HayFeeder::kHoldLimit));
    EXPECT_FALSE(Hand().IsHolding());
    // And he is not offered again while no trough stands.
    Clock() = Saved().ChangeStateTime + 1;
    // The next appearance is due by the clock, so the missing troughs are what keeps him hidden.
    RunFor(1);
    EXPECT_FALSE(Spot().IsVisible());
}

}  // namespace
}  // namespace rewarded
