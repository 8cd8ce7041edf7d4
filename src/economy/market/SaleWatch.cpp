/*
 * Values what the player could turn into money: the takings on the markets' piles, plus goods in
 * piles, hands and backpack at the best price of an open stall. Prices are gathered from the
 * markets first, because the goods are valued with them.
 */
#include "economy/market/SaleWatch.h"

#include "economy/market/MarketController.h"
#include "engine/scene/Scenes.h"
#include "level/carrying/BackpackController.h"
#include "level/piles/Warehouse.h"
#include "level/player/Player.h"

namespace economy {

SaleWatch::Stock SaleWatch::Look() {
    // The scene is searched only when the flag is set. Other calls reuse the handles, which is why
    // each is checked for null below.
    if (std::exchange(_isStale, false)) {
        const Scenes& scenes = Shared<Scenes>();
        const std::vector<MarketController*> markets = scenes.FindAll<MarketController>();
        const std::vector<level::Warehouse*> piles = scenes.FindAll<level::Warehouse>();
        _markets.assign(markets.begin(), markets.end());
        _piles.assign(piles.begin(), piles.end());
    }
    Stock stock;
    OrderedMap<ResourceType, int> prices;  // The best that an open stall pays for an item of the kind.
    for (const Handle<MarketController>& market : _markets) {
        if (!market) continue;
        stock.takings += market->Takings();
        for (const Handle<level::Warehouse>& stall : market->Stalls()) {
            if (!stall || !stall->Object().IsActive()) continue;
            // Creates the entry at 0, so even a stall that pays nothing counts as an open market.
            int& price = prices[stall->Type()];
            price = std::max(price, market->ItemPrice(stall->Type()));
        }
    }
    stock.isMarketOpen = !prices.empty();
    // Goods that no active stall takes are worth 0.
    const auto worth = [&](ResourceType type, int amount) { return prices.ValueOr(type, 0) * amount; };

    // The stalls are piles too.
    for (const Handle<level::Warehouse>& pile : _piles) {
        if (pile) stock.goods += worth(pile->Type(), pile->ItemAmount());
    }
    const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance();
    if (!player) return stock;
    const level::IItemsHolder& hands = player->ItemsHolder();
    if (hands.IsHolding()) stock.goods += worth(hands.ItemType(), 1);
    for (const Handle<level::BackpackItem>& item : player->Backpack().Items()) {
        if (item) stock.goods += worth(item->Type(), 1);
    }
    return stock;
}

}  // namespace economy
