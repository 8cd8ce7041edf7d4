#pragma once

#include "core/Game.h"

namespace level {
class Warehouse;
}

namespace economy {

class MarketController;

/// Looks over the ranch for goods that a market buys and money that waits on a market. The markets and piles that it
/// looks at are found once, and again after `Refresh`: they change only with purchases, and finding them means
/// searching the whole ranch.
class SaleWatch {
public:
    /// What a player short of money has at hand to turn into it.
    struct Stock {
        bool isMarketOpen = false;
        int takings = 0;  ///< On the markets' money piles, to be collected.
        /// What the goods that a market buys would fetch there, on its stalls, on the piles and with the player: one
        /// item's price each, without what an order adds on top.
        int goods = 0;

        int Worth() const { return takings + goods; }
        /// A player short of money then has to see to more goods before he can sell any.
        bool IsSoldOut() const { return isMarketOpen && Worth() == 0; }
    };

    Stock Look();
    /// After a purchase, which may have added a market or a pile.
    void Refresh() { _isStale = true; }

private:
    std::vector<Handle<MarketController>> _markets;
    std::vector<Handle<level::Warehouse>> _piles;
    bool _isStale = true;
};

}  // namespace economy
