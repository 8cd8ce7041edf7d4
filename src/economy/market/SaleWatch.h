#pragma once

#include "core/Game.h"

namespace level {
class Warehouse;
}

namespace economy {

class MarketController;

/// Looks over the ranch for goods that a market buys. The markets and piles that it looks at are found once, and again
/// after `Refresh`: they change only with purchases, and finding them means searching the whole ranch.
class SaleWatch {
public:
    /// Whether a market is open and nothing that one buys is left, on a pile, on its stall or with the player, nor
    /// takings to collect. A player short of money then has to see to more goods before he can sell any.
    bool HasNothingToSell();
    /// After a purchase, which may have added a market or a pile.
    void Refresh() { _isStale = true; }

private:
    std::vector<Handle<MarketController>> _markets;
    std::vector<Handle<level::Warehouse>> _piles;
    bool _isStale = true;
};

}  // namespace economy
