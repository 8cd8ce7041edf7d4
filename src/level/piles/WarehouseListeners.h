#pragma once

#include "level/piles/Warehouse.h"
#include "level/progress/SimpleProgressCaller.h"

namespace level {

/// The pulsing sign over a full pile. It stays until an item is taken.
class WarehouseMaxView final : public Component {
public:
    explicit WarehouseMaxView(Warehouse& warehouse) : _warehouse(warehouse) {}

    bool IsVisible() const { return _visible; }

private:
    void OnCreated() override;

    void ShowIfFull();
    void Hide();

    Handle<Warehouse> _warehouse;
    bool _visible = false;
};

/// Reports progress for each item that a carrier brings to a pile. What producers add does not count.
class WareHouseAddSimpleProgressCaller final : public SimpleProgressCaller {
public:
    WareHouseAddSimpleProgressCaller(Warehouse& warehouse, Setup setup);
};

/// Reports progress for each item that leaves a pile.
class WareHouseRemoveSimpleProgressCaller final : public SimpleProgressCaller {
public:
    WareHouseRemoveSimpleProgressCaller(Warehouse& warehouse, Setup setup);
};

/// Tells the tutorial of each item that is brought to a pile or taken from it.
class WarehouseListener final : public Component {
public:
    struct Setup {
        Handle<Warehouse> warehouse;
        std::string tutorialOnAdd;  ///< Step names; an empty one is not reported.
        std::string tutorialOnRemove;
    };

    explicit WarehouseListener(const Setup& setup);
};

}  // namespace level
