/*
 * Plays the Arizona ranch from an almost new save and checks that it can be carried through: the
 * first sale can be reached, plates can be bought in order, and fences, troughs and buildings
 * leave the ways open. Tests either act as the player would, by buying, leading and carrying, or
 * unlock plates directly when only the finished layout matters. Waiting is done in game time,
 * because buildings and animals need it to get ready.
 */
#include "animals/HerdTest.h"
#include "art/buildings/Buildings.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "level/plates/UpgradeModule.h"
#include "level/plates/UpgradePlate.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/ranch/Ranch.h"

namespace scenes {
namespace {

using namespace animals;

class ArizonaTest : public HerdTest {
protected:
    void Arrive() {
        // The level is set in the save as part of the start, so the ranch comes up as Arizona from
        // the outset.
        Start([] { SaveFile::Instance().level = 1; });
        RunFor(8);
    }
};

// No money is given here, unlike in the next test: each purchase has to be covered by the starting
// sum, or the chain stops. Each step supplies the next, from birth through hay and shearing to
// wool at the market.
TEST_F(ArizonaTest, TheStartingMoneyLeadsFromAnEmptyDesertToTheFirstSaleOfWool) {
    Arrive();
    Buy("Sheep Manager Upgrade");
    RunFor(6);
    AnimalsManager& flock = The<AnimalsManager>(Thing("sheepYard"));
    Lead(*flock.AnimalsIn<PregnantState>().at(0), "sheepBirthHouse");
    // Asserted and not merely expected, since the next line takes the first newborn and needs one
    // to be there.
    ASSERT_TRUE(RunUntil([&] { return !flock.AnimalsIn<BornState>().empty(); }));
    Carry(*flock.AnimalsIn<BornState>().at(0), "lambNursery");
    BringHay(Thing("lambNursery").Child("Trough"));
    BringHay(Thing("sheepTrough"));
    Buy("Shearing House Upgrade");
    RunFor(6);
    ASSERT_TRUE(RunUntil([&] { return !flock.AnimalsIn<ShearingState>().empty(); }, 90));
    Lead(*flock.AnimalsIn<ShearingState>().at(0), "shearing1");
    Buy("Market Open Progress");
    // The market is bought before this wait, so it is ready when the 8 pieces of wool are carried
    // over.
    ASSERT_TRUE(RunUntil([] { return Stock("shearing1") >= 8; }, 60));
    StandAt(Thing("shearing1").Child("Take"));
    StandAt(Thing("market").Child("Wool drop"));
    ASSERT_TRUE(RunUntil([] { return Progress("MarketOrders") > 0; }, 60));

    // Noted only after an order has been served, so that the rise below comes from the takings.
    const int money = Money();
    StandAt(Thing("market").Child("Takings"), 3);
    EXPECT_GT(Money(), money);
    EXPECT_TRUE(RunUntil([] { return SaveFile::Instance().quest() == "QuestSheepYard2"; }))
        << SaveFile::Instance().quest();
}

TEST_F(ArizonaTest, EveryPlateCanBeBoughtInTurnAndEveryPlaceStaysReachable) {
    Arrive();
    // The order matters, since each plate has to be on offer when its turn comes. A key that
    // appears twice, such as the sheep manager's, buys a further level of the same thing.
    for (const char* key : {"Sheep Manager Upgrade",
                            "Shearing House Upgrade",
                            "Market Open Progress",
                            "Sheep Manager Upgrade",
                            "Buffalo Manager Upgrade",
                            "Barber Worker Progress",
                            "Death House Upgrade",
                            "Birth Worker Progress",
                            "Shearing House 2 Upgrade",
                            "Hat Factory Upgrade",
                            "Butcher Worker Progress",
                            "Death House 2 Upgrade",
                            "Storage",
                            "Shearing House 3 Upgrade",
                            "Hat Factory 2 Upgrade",
                            "Cotton Garden Upgrade",
                            "Jeans Factory Upgrade",
                            "Plow Worker Upgrade",
                            "Cotton Garden 2 Upgrade",
                            "Harver",
                            "Jeans Factory 2 Upgrade",
                            "Train Progress"}) {
        // Filled up before each purchase, so prices play no part and only the order and the layout
        // are tested.
        SetMoney(10000);
        RunFor(6);
        Buy(key);
    }
    WalkTo(Thing("upgrades").Position() + kForward * 4.f);
    for (const Handle<GameObject>& point : The<RanchSurvey>().walkPoints) {
        // A handle goes empty when its object is gone; such a point needs no way to it.
        if (!point) continue;
        NavAgent& agent = Hero().Get<NavAgent>();
        agent.SetDestination(point->Position());
        // The hero doesn't walk: the path is judged right after it is asked for and then dropped,
        // so each point is measured from the same spot by the upgrades.
        EXPECT_TRUE(agent.IsPathComplete()) << point->Parent()->Name() << "/" << point->Name();
        agent.ResetPath();
    }
}

TEST_F(ArizonaTest, WithEverythingBoughtTheHeroWalksStraightBetweenTheSheepYardAndTheLambNursery) {
    Arrive();
    // Unlocks each plate through to its last level without paying or walking, since only the
    // finished layout counts here.
    for (level::UpgradePlate* plate : Shared<Scenes>().FindAll<level::UpgradePlate>()) {
        while (plate->HaveUpgrades()) plate->Module().Unlock();
    }
    RunFor(120);
    // The yard is 12.4 wide at its largest, the nursery 5.6.
    const float between = (Thing("sheepYard").Position().x + 6.2f + Thing("lambNursery").Position().x - 2.8f) / 2;
    const float clearance = Player().Agent().Clearance();
    // The line is tested with the hero's own clearance, so a gap that he would have to squeeze
    // through counts as blocked.
    EXPECT_FALSE(Navigation::Raycast({between, 0, 2}, {between, 0, 9.5f}, clearance));
}

/// The sheep's trough stands by the yard's side fence, which moves out at each of the yard's levels: it goes along, and
/// is found there again after a restart, rather than leave a gap that looks like a way and is too narrow to walk.
TEST_F(ArizonaTest, TheSheepTroughKeepsToTheYardsSideFenceAtEveryLevelAndAfterARestart) {
    Arrive();
    const auto gapToFence = [] {
        // The trough's end towards positive x, half its length from the middle.
        const Vec3 end = Thing("sheepTrough").Position() + Vec3(art::kTroughSize.x / 2, 0, 0);
        // Stays infinite if no fence is found, so that a missing fence fails the comparison and
        // doesn't pass unseen.
        float nearest = std::numeric_limits<float>::infinity();
        for (const NavObstacle* fence : Shared<Scenes>().FindAll<NavObstacle>()) {
            // Only pieces in use count: a fence that is switched off at the present level would
            // give a false distance.
            if (fence->IsActiveAndEnabled() && fence->Object().Path().starts_with("arizona/sheepYard/Fence")) {
                nearest = std::min(nearest, fence->DistanceTo(end));
            }
        }
        return nearest;
    };
    level::UpgradePlate& plate = Thing("UpgradePlate Sheep Manager Upgrade").Get<level::UpgradePlate>();
    for (int level = 1; plate.HaveUpgrades(); ++level) {
        plate.Module().Unlock();
        RunFor(6);
        EXPECT_LT(gapToFence(), kShutGap) << "at level " << level;
    }
    // Copied before the restart, after which the trough has to be looked up afresh.
    const Vec3 standing = Thing("sheepTrough").Position();
    Restart();
    EXPECT_LT(glm::distance(Thing("sheepTrough").Position(), standing), 0.01f);
    EXPECT_LT(gapToFence(), kShutGap) << "after a restart";
}

}  // namespace
}  // namespace scenes
