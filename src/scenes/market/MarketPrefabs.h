#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// "Market", a purchase. Places are in its own space.
///     stalls      a list of {goods, at, zoneAt}, each of which may give `awning`, `capacity` and a pile's reports
///     moneyAt     the money pile; `progressOnMoney` is reported when it is collected
///     queue       places from the counter back; `enter` and `exit` are where customers appear and vanish
///     yard        whose houses decide on meat and wool; or `meatYards`, a list of {yard, goods: [...]}
/// It may also give `index`, `firstOrderIsFirstGoods`, `profitKey`, `progressOnStock` and `tutorialOnSell`.
///
/// "AnimalBuyer" buys the animals of `yard`, which then walk to its `exits`. It may give `progressOnSell` and
/// `tutorialOnSell`.
void AddMarketPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
