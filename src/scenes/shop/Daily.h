#pragma once

#include "ads/shop/Shop.h"
#include "scenes/ranch/Ranch.h"

namespace scenes {

/// The shop's pages of the daily missions and of the daily reward calendar, with their tabs, and what runs the
/// missions on the ranch: their manager, the trackers that count for them and their notifications.
/// The tabs stand beside the shop's own, which is the first, `kTabWidth` wide. The badges that a claim earns fly over
/// `flights`.
std::vector<ads::PanelsSelection::Tab> BuildDailyPages(GameObject& root, UiRect& body, float tabsTop,
                                                       GameObject& flights);

inline constexpr float kTabWidth = 200;
inline constexpr float kTabGap = 10;

/// One tab of the shop's strip, `x` along it from its middle, for that page.
ads::PanelsSelection::Tab AddShopTab(UiRect& body, float x, const std::string& title, GameObject& page);

/// "DailyMissionsHouse": the sheriff's notice board of the day's missions, whose plate opens their page.
void AddDailyMissionsPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
