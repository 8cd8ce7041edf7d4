/*
 * Turns a rewarded placement into its analytics string by searching a fixed table, adding a suffix
 * for high value and throwing when no row matches.
 */
#include "ads/RewardedNames.h"

namespace ads {
namespace {

// The strings differ from the enumerators in places, as `FeedAll` and "Feed_up" do, so renaming an
// enumerator must leave its string alone.
constexpr std::pair<RewardedType, const char*> kNames[] = {
    {RewardedType::GoldenBaby, "Gold_baby"},
    {RewardedType::GoldenPit, "Gold_pit"},
    {RewardedType::FeedAll, "Feed_up"},
    {RewardedType::MoneySafe, "Money_chest"},
    {RewardedType::ConstructionResources, "Building_resources"},
    {RewardedType::Skin, "Skins"},
    {RewardedType::SpawnMaxAnimals, "Spawn_max_animals"},
    {RewardedType::GoldenBoots, "Golden_boots"},
    {RewardedType::Sheriff, "Sheriff"},
    {RewardedType::GoldenNuggetsChest, "Nuggets_chest"},
    {RewardedType::EndlessStack, "Endless_stack"},
    {RewardedType::EndlessMagneticStack, "Endless_magnetic_stack"},
    {RewardedType::Marketer, "Marketer"},
    {RewardedType::HayFeeder, "HayFeeder"},
    {RewardedType::Upgrade, "Upgrade"},
    {RewardedType::ProductivityBoost, "Productivity_boost"},
    {RewardedType::HvaMoneySafe, "Hva_money_safe"},
    {RewardedType::CornFeeder, "CornFeeder"},
    {RewardedType::FishFeeder, "FishFeeder"},
    {RewardedType::Pig, "Pig"},
    {RewardedType::ChangeDailyMission, "Change_daily_mission"},
};

}  // namespace

std::string ConvertRvTypeToAnalyticsString(RewardedType rewardedType, bool highValue) {
    for (const auto& [type, name] : kNames) {
        // `GoldenPit` gives "Gold_pit", or "Gold_pit_hva" with `highValue`. The test is for
        // equality, so a value combining several types matches no row and reaches the throw.
        if (type == rewardedType) return std::string(name) + (highValue ? "_hva" : "");
    }
    throw std::out_of_range("No analytics name for the rewardedType " + NameOf(rewardedType));
}

}  // namespace ads
