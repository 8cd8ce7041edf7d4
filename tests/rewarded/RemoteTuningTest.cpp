/*
 * Feeds remote JSON to the loadables for chests, feeders and golden boots and checks which shipped
 * settings change, with no ranch running. Each object is built with known values, loads a text and
 * is then read back. The loads share a pattern: they go through the shipped entries in their own
 * order, retune those the text covers and stop at the first one it lacks or does not match. What
 * comes after that point keeps its shipped values, even if the text has something for it.
 */
#include <gtest/gtest.h>

#include "rewarded/boots/AllGoldenBootsLoadable.h"
#include "rewarded/feeders/FeederWorkers.h"
#include "rewarded/safes/AllSafesLoadable.h"

namespace rewarded {
namespace {

std::vector<MoneySafeSettings> Chests(int count, int reward) {
    // The key and the 80 differ from the plain values of a chest, an empty key and 60, so a test
    // can tell a chest left alone from one reset by an empty entry.
    return std::vector<MoneySafeSettings>(count, {.progress = "Storage", .timeBeforeHide = 80, .reward = reward});
}

// Gathers the delays in order so that one comparison checks both their values and their number.
std::vector<float> Delays(const std::vector<BootsAppearance>& appearances) {
    std::vector<float> delays;
    for (const BootsAppearance& step : appearances) delays.push_back(step.showDelay);
    return delays;
}

// Ranch 1 has ten chests and the text gives five, so the load ends at index 5. Ranch 2 keeps its
// 200s although its three entries match and stand first in the text: the ranch number decides the
// order.
TEST(AllSafesLoadableTest, ALevelWithFewerChestsRemotelyEndsTheLoadAtItsFirstMissingOne) {
    AllSafesLoadable safes({{1, Chests(10, 100)}, {2, Chests(3, 200)}});
    safes.Load(R"({"2": [{"Reward": 7}, {"Reward": 8}, {"Reward": 9}],
                   "1": [{"Progress": "Market", "Cooldown": 30.5, "Reward": 1}, {}, {}, {}, {"Reward": 5}]})");
    const std::vector<MoneySafeSettings>& first = *safes.Level(1);
    EXPECT_EQ(first[0].progress, "Market");
    // The text's `Cooldown` is the time before a chest hides, not the time before it shows.
    EXPECT_EQ(first[0].timeBeforeHide, 30.5f);
    EXPECT_EQ(first[0].reward, 1);
    // What a chest of the text leaves out takes its plain value, not the ranch's.
    EXPECT_TRUE(first[1].progress.empty());
    EXPECT_EQ(first[1].timeBeforeHide, 60);
    EXPECT_EQ(first[1].reward, 250);
    EXPECT_EQ(first[4].reward, 5);
    for (int i = 5; i < 10; ++i) EXPECT_EQ(first[i].reward, 100) << i;
    for (const MoneySafeSettings& chest : *safes.Level(2)) EXPECT_EQ(chest.reward, 200);
    EXPECT_EQ(first[0].timeBeforeShow, MoneySafeSettings().timeBeforeShow);
}

TEST(AllFeedersLoadableTest, AListWithoutAKindRetunesTheKindsBeforeItAndLeavesItAndThoseAfterItAsTheyWere) {
    std::vector<FeederSettings> shipped;
    // The order of this list matters: Corn is found in the text and retuned, Fish is missing and
    // ends the load, and Hay keeps its 100 although the text gives it 7.
    for (const FeederWorkerType type : {FeederWorkerType::Corn, FeederWorkerType::Fish, FeederWorkerType::Hay}) {
        FeederSettings settings{.Type = type, .ExclamationFoodPercent = 0.5f};
        settings.rv.offer.Duration = 100;
        settings.rv.appearances = {{.ShowDelay = 10, .ShowDuration = 90}, {.ShowDelay = 20, .ShowDuration = 90}};
        shipped.push_back(settings);
    }
    AllFeedersLoadable feeders(shipped);
    feeders.Load(R"([{"Type": "Hay", "Duration": 7},
                     {"Type": "Corn", "Percent": 0.25, "Duration": 300, "Appearances": [{"ShowDelay": 30}, {"ShowDelay": 40}]}])");
    const FeederSettings& corn = *feeders.Find(FeederWorkerType::Corn);
    EXPECT_EQ(corn.ExclamationFoodPercent, 0.25f);
    EXPECT_EQ(corn.rv.offer.Duration, 300);
    // The delays go to the appearances by position, so the second one's 20 becomes 40.
    EXPECT_EQ(corn.rv.appearances[1].ShowDelay, 40);
    EXPECT_EQ(corn.rv.appearances[1].ShowDuration, 90) << "How long it stays is ours";
    for (const FeederWorkerType type : {FeederWorkerType::Fish, FeederWorkerType::Hay}) {
        const FeederSettings& kept = *feeders.Find(type);
        EXPECT_EQ(kept.ExclamationFoodPercent, 0.5f) << NameOf(type);
        EXPECT_EQ(kept.rv.offer.Duration, 100) << NameOf(type);
    }
}

TEST(AllSafesLoadableTest, ATextThatCannotBeReadLeavesEveryChestAsItWas) {
    // The texts are, in turn, cut short, a list instead of an object, a ranch without a list, a
    // key that is no number, and a reward of the wrong type.
    for (const char* text : {"{", "[1, 2]", R"({"1": "chests"})", R"({"one": []})", R"({"1": [{"Reward": "x"}]})"}) {
        // Built anew for each text, so a change made by one cannot show up under the next.
        AllSafesLoadable safes({{1, Chests(2, 100)}});
        EXPECT_NO_THROW(safes.Load(text)) << text;
        for (const MoneySafeSettings& chest : *safes.Level(1)) {
            EXPECT_EQ(chest.reward, 100) << text;
            EXPECT_EQ(chest.progress, "Storage") << text;
        }
    }
}

TEST(AllGoldenBootsLoadableTest, APairGivenMoreAppearancesThanItHasTakesItsOwnAndEndsTheLoad) {
    // Each ranch number holds a list of pairs, and each pair a list of appearances written as
    // delay and duration.
    AllGoldenBootsLoadable boots({}, {{1, {{{60, 10}, {60, 20}}}}, {2, {{{60, 30}}}}});
    boots.Load(R"({"Settings": {"Multiplier": 3.0},
                   "PickUpSettingsByLevel": {"1": [{"Appearances": [{"ShowDelay": 5}, {"ShowDelay": 6}, {"ShowDelay": 7}]}],
                                             "2": [{"Appearances": [{"ShowDelay": 8}]}]}})");
    EXPECT_EQ(boots.Settings().speedBoostMultiplier, 3);
    EXPECT_EQ(boots.Settings().offer.Duration, 60);
    // Three delays meet a pair with two appearances: 5 and 6 are taken, 7 has no place, and the
    // load ends there, so ranch 2 keeps its 60 instead of taking 8.
    EXPECT_EQ(Delays(boots.Level(1)->at(0)), (std::vector<float>{5, 6}));
    EXPECT_EQ(boots.Level(1)->at(0)[1].showDuration, 20);
    EXPECT_EQ(Delays(boots.Level(2)->at(0)), (std::vector<float>{60}));
}

TEST(AllGoldenBootsLoadableTest, WithoutSettingsTheBootsTakeTheirPlainSpeedAndTimeAndThePairsTheirDelays) {
    GoldenBootsSettings tuned;
    tuned.speedBoostMultiplier = 5;
    tuned.offer.Duration = 500;
    AllGoldenBootsLoadable boots(tuned, {{1, {{{60, 10}}, {{60, 10}}}}});
    boots.Load(R"({"PickUpSettingsByLevel": {"1": [{"Appearances": [{"ShowDelay": 9}]}]}})");
    // Missing settings do not mean unchanged ones: the tuned 5 and 500 give way to the plain 2 and
    // 60.
    EXPECT_EQ(boots.Settings().speedBoostMultiplier, 2);
    EXPECT_EQ(boots.Settings().offer.Duration, 60);
    EXPECT_EQ(Delays(boots.Level(1)->at(0)), (std::vector<float>{9}));
    EXPECT_EQ(Delays(boots.Level(1)->at(1)), (std::vector<float>{60}));

    AllGoldenBootsLoadable unread(tuned, {{1, {{{60, 10}}}}});
    // Here the settings are present but are not an object, and the whole text is dropped, leaving
    // the tuned values and the delays alone.
    unread.Load("{\"Settings\": 3}");
    EXPECT_EQ(unread.Settings().speedBoostMultiplier, 5);
    EXPECT_EQ(Delays(unread.Level(1)->at(0)), (std::vector<float>{60}));
}

}  // namespace
}  // namespace rewarded
