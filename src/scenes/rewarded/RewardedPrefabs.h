#pragma once

#include <map>

#include "engine/scene/Shared.h"
#include "scenes/ranch/Catalogue.h"

namespace ads {
class LoadableConfig;
}

namespace scenes {

/// Offers on the ranch that a video or a ticket pays for.
///
/// `MoneySafes` is the ranch's line of money chests, one entry of `chests` for each, in the order in which they come:
/// `at` (on the ranch), the `key` and `level` that call it at once, at the latest `showsAfter` seconds of the advert
/// clock after the one before it went, how many it `stays`, and the `reward` it pays. Its `highValue` names where its
/// high-value chest stands, if it has one. `NuggetChests` is a line of the same kind that pays gold nuggets.
///
/// `BuyZoneSafes` are the money chests that stand by what the quests ask to buy, in `groups`. Each group lists under
/// `quests` the steps that call its chests out, in the quest line's order: the step's name as `quest`, the place `at`
/// for its first chest and `also` for its others, the `share` of the purchase's price that a chest pays, and the
/// `delay` in seconds before it comes out. Every step of a group has a place for each of its chests, all but the first
/// of which the remote values may leave out.
///
/// `GoldenBoots` are the ranch's pairs of golden boots, one entry of `pickups` for each: `at`, and its `appearances`,
/// each [seconds of the advert clock before it shows, seconds it stays]; the first delay is counted from the ranch's
/// first start, the last pair of numbers repeats.
///
/// `HudGauges` are the gauges on the HUD of the emptiest trough (`food`) and of how full the storage is (`storage`,
/// with the storage's `id`), each with the `key` and `level` that add it to the HUD; the food gauge may name an
/// `earlyKey` and `earlyLevel` for when the remote values ask for it sooner.
///
/// The remote values retune the chests and boots of the campaign's ranches, by their place in it, before the first
/// ranch opens: a chest's key, how long it stays and what it pays; how long a pair of boots waits before each
/// appearance, and for all boots how much faster and for how many seconds of play they make the hero run.
void AddRewardedPrefabs(PrefabCatalogue& prefabs);
/// The ranch's troughs and chicks' feeders, for those who serve them all. After the things.
void BuildFoodManager(GameObject& root);
/// What the loader retunes from the remote values, read from the campaign's ranches on first use.
std::vector<ads::LoadableConfig*> RewardedLoadables();

/// The number of the ranch in the campaign, from 1; 0 for one outside it.
int CampaignLevel(std::string_view ranch);
/// Calls `read(level number, thing)` for each thing of the prefab in the built ranches of the campaign, in order.
void ForEachCampaignThing(std::string_view prefab, const std::function<void(int, const ContentNode&)>& read);

namespace detail {
template <class T>
struct KeptSettingsStore {
    std::map<std::string, T, std::less<>> byRanch;
};
}  // namespace detail

/// The settings of an offer that its components point at, for a ranch whose offer the remote values do not tune:
/// read on the ranch's first visit and kept until the game ends, so that coming back reads and adds nothing. A ranch
/// has one thing of each such kind.
template <class T, class Read>
const T& KeptSettings(const Ranch& ranch, Read&& read) {
    auto& kept = Shared<detail::KeptSettingsStore<T>>().byRanch;
    auto found = kept.find(ranch.Name());
    if (found == kept.end()) found = kept.emplace(ranch.Name(), std::forward<Read>(read)()).first;
    return found->second;
}

}  // namespace scenes
