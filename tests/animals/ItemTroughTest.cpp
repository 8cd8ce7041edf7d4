/*
 * Builds a single corn trough from a parsed content entry and lets the hero or a worker stand at
 * its drop zone. NewTrough instantiates the prefab and then calls Init itself, so each test starts
 * with a trough that is ready for use. The tests compare what is left in the carrier's hands with
 * how full the trough has become.
 */
#include "animals/feeders/BaseItemFeeder.h"
#include "level/BareYardTest.h"
#include "scenes/animals/AnimalPrefabs.h"

namespace scenes {
namespace {

using enum ResourceType;

/// A trough of something other than hay, filled from the stack through its zone.
class ItemTroughTest : public BareYardTest {
protected:
    animals::BaseItemFeeder& NewTrough() {
        GameObject& self = Instantiate([this](GameObject& self) {
            Ranch ranch("texas", self, noPrefabs);
            TroughPrefab(self, ContentNode::Parse("{index: 9, name: Pigs, lasts: 60, food: Corn}", "entry"), ranch);
        });
        auto& trough = self.Get<animals::BaseItemFeeder>();
        trough.Init(nullptr);
        return trough;
    }
    static Vec3 ZoneOf(const animals::BaseItemFeeder& trough) {
        return trough.Object().FindInChildren<animals::BaseItemFeederDropZone>()->Position();
    }

    PrefabCatalogue noPrefabs;
};

TEST_F(ItemTroughTest, ThreeItemsOfItsFoodFillItAndNothingElseIsTaken) {
    animals::BaseItemFeeder& trough = NewTrough();
    Give(Corn, 2);
    Give(Milk, 1);
    StandAt(ZoneOf(trough), 2);
    EXPECT_EQ(Stack().GetAmount(Corn), 0);
    EXPECT_EQ(Stack().GetAmount(Milk), 1);
    // Two of the three items make two thirds, about 0.667, which is just under the limit.
    EXPECT_LT(trough.NormalizedFill(), 0.67f);

    Give(Corn, 2);
    RunFor(2);
    EXPECT_EQ(Stack().GetAmount(Corn), 0);
    EXPECT_GT(trough.NormalizedFill(), 0.9f);  // Four thirds are more than it holds.
    EXPECT_LE(trough.NormalizedFill(), 1);
}

TEST_F(ItemTroughTest, AWorkerWhoWasNotSentUnloadsNothing) {
    animals::BaseItemFeeder& trough = NewTrough();
    Porter& stranger = NewPorter(ZoneOf(trough));
    stranger.Backpack().SetBaseCapacity(2);
    // He holds the right food at the right place, so being unsent is what must stop him.
    stranger.Backpack().AddItems(Corn, 2, ZoneOf(trough));
    RunFor(3);
    EXPECT_EQ(stranger.Backpack().GetAmount(Corn), 2);
    EXPECT_FALSE(trough.AreFoodAvailable());
}

}  // namespace
}  // namespace scenes
