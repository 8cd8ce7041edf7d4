/*
 * Tests the hired hand who stocks the market stalls, and the loading of his settings from text.
 * The game tests open the market, hire him through the shared helper, and then end the hire by the
 * clock or by a restart. Running out of time does not remove him at once, as he first has to empty
 * his stack and leave the stalls, whereas a restart drops the hire. The settings test needs no
 * game and checks how a partial text is merged into the values already there.
 */
#include "rewarded/marketer/Marketer.h"

#include "ads/offers/RewardedPanel.h"
#include "core/save/SaveFile.h"
#include "economy/market/MarketController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/zones/FactoryZones.h"
#include "platform/desktop/DesktopAdverts.h"
#include "rewarded/HandTest.h"

namespace rewarded {
namespace {

class MarketerTest : public HandTest {
protected:
    static core::DefaultRvSaveData& Saved() { return SaveFile::Instance().marketerSaveData(); }
    static MarketerSpot& Spot() { return The<MarketerSpot>(); }
    static Marketer& Hand() { return The<Marketer>(); }
    // A stall is the collider of a drop zone under the market, so each of those zones must have
    // one on its own object.
    static bool InAStall() {
        for (level::FactoryDrop* drop : Thing("market").FindAllInChildren<level::FactoryDrop>()) {
            if (drop->Object().Find<Collider>()->Contains(Hand().Position())) return true;
        }
        return false;
    }
    void StartWithTheMarket() {
        Start([] { SetProgress("Market Open Progress", 1); });
    }
    void Hire() { HandTest::Hire("marketer", Saved()); }
};

TEST_F(MarketerTest, HeStocksTheStallsAndStaysUntilHisStackIsEmptyAndHeIsOutOfTheStalls) {
    StartWithTheMarket();
    EXPECT_FALSE(Spot().IsVisible());
    Hire();
    EXPECT_EQ(Hand().Backpack().BaseCapacity(), 10);

    // His time runs out while he carries milk for the market: he stays to deliver it, and steps out of the stall.
    Hand().Backpack().AddItem(ResourceType::Milk, 3);
    RunFor(0.2f);
    Clock() = Saved().ChangeStateTime + 1;
    bool delivered = false;
    ASSERT_TRUE(RunUntil([&] {
        // Either reason alone must keep him: goods left on his back, or standing in a stall after
        // the last one is delivered. The spot may close only when neither holds.
        if (Hand().Backpack().CanTake() || InAStall()) {
            EXPECT_TRUE(Spot().IsActive());
            // Remembers that he was seen inside a stall at all; the amount on the stall, checked
            // below, shows that the milk arrived.
            delivered = delivered || InAStall();
        }
        return !Spot().IsActive();
    }));
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(Hand().Backpack().CanTake());
    // At least the three handed to him, since he may also have brought milk of his own during the
    // hire.
    EXPECT_GE(The<economy::MarketController>(Thing("market")).GetAmountOnStall(ResourceType::Milk), 3);
    EXPECT_FALSE(Saved().IsVisible);
    EXPECT_EQ(Saved().CurrentIndex, 1);
}

TEST_F(MarketerTest, AHireThatRanWhenTheGameWasLeftIsNotResumed) {
    StartWithTheMarket();
    Hire();
    Restart();
    EXPECT_FALSE(Saved().IsActive);
    EXPECT_FALSE(Saved().IsVisible);
    // The interrupted hire counts as used, so the saved record moves on to the next appearance.
    EXPECT_EQ(Saved().CurrentIndex, 1);
    EXPECT_FALSE(Hand().Object().IsActive());
}

TEST(MarketerLoadableTest, KeysThatTheTextLacksKeepTheirValues) {
    // Builds fresh settings for each case, so that nothing loaded by one text carries over to the
    // next.
    const auto shipped = [] {
        MarketerSettings settings{.Capacity = 10, .ResourceStorageFillPercent = 0.4f};
        settings.rv.offer.Duration = 120;
        settings.rv.appearances = {{.ShowDelay = 600, .ShowDuration = 90}, {.ShowDelay = 120, .ShowDuration = 90}};
        return settings;
    };
    struct Case {
        std::string json;
        int capacity;
        float fill;
        float duration;
        float firstDelay, secondDelay;
    };
    // The last two texts, one cut off in the middle and one an array where an object is expected,
    // must leave the values as they were and not reset them to zero.
    for (const Case& c : std::vector<Case>{
             {R"({"Duration": 30})", 10, 0.4f, 30, 600, 120},
             {R"({"Capacity": 4, "FillPercent": 0.8, "Appearances": [{"ShowDelay": 5}, {"ShowDelay": 6}]})", 4, 0.8f,
              120, 5, 6},
             // A shorter list retunes what it has.
             {R"({"Appearances": [{"ShowDelay": 5}]})", 10, 0.4f, 120, 5, 120},
             {R"({"Capacity": )", 10, 0.4f, 120, 600, 120},
             {R"([1, 2])", 10, 0.4f, 120, 600, 120},
         }) {
        MarketerLoadable loadable(shipped());
        loadable.Load(c.json);
        const MarketerSettings& data = loadable.Data();
        EXPECT_EQ(data.Capacity, c.capacity) << c.json;
        EXPECT_FLOAT_EQ(data.ResourceStorageFillPercent, c.fill) << c.json;
        EXPECT_FLOAT_EQ(data.rv.offer.Duration, c.duration) << c.json;
        EXPECT_FLOAT_EQ(data.rv.appearances[0].ShowDelay, c.firstDelay) << c.json;
        EXPECT_FLOAT_EQ(data.rv.appearances[1].ShowDelay, c.secondDelay) << c.json;
        // Holds even when the second entry is given with a delay alone: entries are merged key by
        // key and not replaced whole.
        EXPECT_FLOAT_EQ(data.rv.appearances[1].ShowDuration, 90) << c.json;
    }
}

}  // namespace
}  // namespace rewarded
