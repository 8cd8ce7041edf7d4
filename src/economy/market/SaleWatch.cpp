#include "economy/market/SaleWatch.h"

#include "economy/market/MarketController.h"
#include "economy/market/MoneyStack.h"
#include "engine/scene/Scenes.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"

namespace economy {

bool SaleWatch::HasNothingToSell() {
    if (std::exchange(_isStale, false)) {
        const Scenes& scenes = Shared<Scenes>();
        const std::vector<MarketController*> markets = scenes.FindAll<MarketController>();
        const std::vector<level::Warehouse*> piles = scenes.FindAll<level::Warehouse>();
        _markets.assign(markets.begin(), markets.end());
        _piles.assign(piles.begin(), piles.end());
    }
    std::vector<ResourceType> bought;
    for (const Handle<MarketController>& market : _markets) {
        if (!market) continue;
        if (market->Takings() > 0) return false;
        for (const Handle<level::Warehouse>& stall : market->Stalls()) {
            if (stall && stall->Object().IsActive()) bought.push_back(stall->Type());
        }
    }
    if (bought.empty()) return false;  // No market is open.

    const auto isBought = [&](ResourceType type) { return Contains(bought, type); };
    for (const Handle<level::Warehouse>& pile : _piles) {
        if (pile && pile->CanTake() && isBought(pile->Type())) return false;
    }
    const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance();
    if (!player) return true;
    const level::IItemsHolder& hands = player->ItemsHolder();
    if (hands.IsHolding() && isBought(hands.ItemType())) return false;
    return std::ranges::none_of(bought, [&](ResourceType type) { return player->Backpack().CanTake(type); });
}

}  // namespace economy
