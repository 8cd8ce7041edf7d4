/*
 * Gathers the prefabs of all the areas of the game into one map, from the name used in a ranch's
 * entries to the function that builds the thing. Each area writes its own names into the map that
 * is passed along.
 */
#include "scenes/ranch/Catalogue.h"
#include "scenes/shop/Daily.h"

#include "scenes/skins/Skins.h"

#include "scenes/ads/InAppPrefabs.h"
#include "scenes/animals/AnimalPrefabs.h"
#include "scenes/bandits/BanditPrefabs.h"
#include "scenes/birds/BirdPrefabs.h"
#include "scenes/farming/FarmingPrefabs.h"
#include "scenes/fishing/FishingPrefabs.h"
#include "scenes/homestead/HomesteadPrefabs.h"
#include "scenes/hud/Pickups.h"
#include "scenes/market/MarketPrefabs.h"
#include "scenes/menus/Menus.h"
#include "scenes/mine/MinePrefabs.h"
#include "scenes/pits/PitPrefabs.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/quests/StoryPrefabs.h"
#include "scenes/quests/WaterPrefabs.h"
#include "scenes/rewarded/RewardedPrefabs.h"
#include "scenes/town/TownPrefabs.h"
#include "scenes/trader/TraderPrefabs.h"
#include "scenes/workers/WorkerPrefabs.h"

namespace scenes {

// A new family of prefabs has to be added here before ranches can name its members. Names must be
// unique across families: where they are assigned by index, as below, a later one silently
// replaces an earlier one. Each call builds a fresh map.
PrefabCatalogue AllRanchPrefabs() {
    PrefabCatalogue prefabs;
    AddPlayerPrefabs(prefabs);
    AddAnimalPrefabs(prefabs);
    AddBirdPrefabs(prefabs);
    AddBanditPrefabs(prefabs);
    AddHomesteadPrefabs(prefabs);
    AddMarketPrefabs(prefabs);
    AddPitPrefabs(prefabs);
    AddMinePrefabs(prefabs);
    AddTownPrefabs(prefabs);
    AddTraderPrefabs(prefabs);
    AddFarmingPrefabs(prefabs);
    AddWorkerPrefabs(prefabs);
    AddStoryPrefabs(prefabs);
    AddWaterPrefabs(prefabs);
    AddFishingPrefabs(prefabs);
    AddMenuPrefabs(prefabs);
    AddPaintingPrefabs(prefabs);
    AddDioramaPrefabs(prefabs);
    AddSkinsHousePrefabs(prefabs);
    AddDailyMissionsPrefabs(prefabs);
    AddRewardedPrefabs(prefabs);
    AddInAppPrefabs(prefabs);
    // TicketsSpot takes just the object, so this wrapper gives it the common signature and drops
    // the entry's settings and the ranch.
    prefabs["TicketsSpot"] = [](GameObject& self, const ContentNode&, Ranch&) { TicketsSpot(self); };
    return prefabs;
}

}  // namespace scenes
