/*
 * Checks the storage from both sides: the mix it works out for a given amount of room, and what a
 * player standing at its spots sees and carries away. Each test puts its stock into the save data
 * as the game starts.
 */
#include "core/save/SaveFile.h"
#include "economy/storage/ResourceStorage.h"
#include "engine/ui/Text.h"
#include "level/carrying/BackpackController.h"
#include "level/progress/SimpleProgressCaller.h"
#include "support/GameTest.h"

namespace economy {
namespace {

using enum ResourceType;

class StorageTest : public support::GameTest {
protected:
    void StartWith(const std::vector<StorageItem>& stock) {
        Start([&] {
            SetProgress("Storage", 1);
            SaveFile::Instance().storageData().Items = stock;
        });
    }
    static ResourceStorage& Storage() { return The<ResourceStorage>(); }
    static bool Lists(std::string_view text) {
        const auto labels = Thing("storage").FindAllInChildren<Text>();
        return std::any_of(labels.begin(), labels.end(), [&](Text* label) {
            // A label scaled down to nothing still has its text and may be active, so the scale is
            // checked as well.
            return label->String() == text && label->Object().IsActive() && label->Object().WorldScale().x > 0;
        });
    }
};

TEST_F(StorageTest, AMixGivesHalfTheRoomToEachKindInTurnAndNeverMoreThanThereIs) {
    StartWith({{Milk, 30}, {Pumpkin, 2}, {Meat, 0}});
    const ResourceStorage::Mix first = Storage().GetItemsToTake(10);
    // Milk gets half of the 10, and Pumpkin is held to the 2 in stock. Meat, with none, is left
    // out rather than listed with 0.
    EXPECT_EQ(first.ValueOr(Milk, 0), 5);
    EXPECT_EQ(first.ValueOr(Pumpkin, 0), 2);
    EXPECT_FALSE(first.Contains(Meat));
    EXPECT_EQ(Storage().GetItemsToTake(10).begin()->first, Pumpkin);
    EXPECT_TRUE(Storage().GetItemsToTake(-2).empty());
}

TEST_F(StorageTest, ThePlayerReadsTheStockAndTakesItOutButCannotDropAnything) {
    StartWith({{Milk, 30}, {Meat, 1}});
    EXPECT_FALSE(Storage().CanBringResource(Milk));
    EXPECT_FALSE(Storage().CanBringResource(Wool));
    Stack().AddItem(Pumpkin, 1);
    StandAt(Thing("storage").Child("Drop"));
    EXPECT_TRUE(Stack().CanTake(Pumpkin));
    EXPECT_TRUE(Lists("MAX"));
    level::ReportProgress("Upgrade Storage");
    EXPECT_TRUE(Lists("30/50"));

    StandAt(Thing("storage").Child("Take"), 4);
    EXPECT_FALSE(Stack().CanAdd());
    EXPECT_EQ(Stack().GetAmount(Meat), 1);
    // How much Milk fits beside the Meat is left open; the sum shows that none is lost or doubled
    // on the way.
    EXPECT_EQ(Stack().GetAmount(Milk) + Storage().GetAmount(Milk), 30);

    Stack().EnableEndlessCapacity(3, 0);
    Stack().AddItems(Milk, 3, Hero().Position());
    RunFor(1);
    // Room for more than the 30 Milk, so the hero, still on the spot, can clear out the rest.
    Stack().SetBaseCapacity(100);
    RunFor(5);
    EXPECT_TRUE(Lists("Empty"));
}

}  // namespace
}  // namespace economy
