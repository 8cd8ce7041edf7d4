#pragma once

#include "level/carrying/BackpackItem.h"
#include "level/piles/BaseWarehouse.h"

namespace level {

/// A pile of one kind of goods. Carriers and producers add to it and it is handed out from the top. With a save id it
/// keeps its count in the save and rebuilds itself on its first frame.
class Warehouse : public BaseWarehouse {
public:
    struct Setup {
        ResourceType type{};
        Grid grid;
        int maxAmount = 30;
        int maxVisualAmount = -1;  ///< Further items are hidden in the top place; -1 shows all of `maxAmount`.
        std::string id;            ///< Empty for a pile that is not saved.
        Prefab item;               ///< For the items it makes itself; the catalogue's if none.
        Handle<GameObject> point;  ///< Where workers come to.
    };
    /// How a producer's item arrives.
    struct Delivery {
        Handle<BackpackItem> item;  ///< None has the pile make one at `from`.
        Handle<GameObject> from;    ///< Without it the item is not counted in the save.
        float jumpTime = 0.2f;      ///< 0 places it at once.
        bool destroyIfMax = false;  ///< An item that fills the pile shrinks away in its jump.
    };

    explicit Warehouse(Setup setup);

    ResourceType Type() const override { return _setup.type; }
    const std::string& GetId() const { return _setup.id; }
    GameObject& GetPoint() const { return _setup.point ? *_setup.point : Object(); }

    // How full it is

    using BaseWarehouse::CanTake;
    bool CanTake() const override { return !_itemList.empty(); }
    bool CanTake(int amount) const override { return ItemAmount() >= amount; }
    bool CanAdd() const override { return CanAdd(1); }
    bool CanAdd(int amount) const { return GetFreeCapacity() >= amount; }
    int ItemAmount() const { return Count(_itemList); }
    int GetCapacity() const { return _capacity; }
    int GetFreeCapacity() const { return _capacity - ItemAmount(); }
    float NormalizedFullness() const { return _capacity > 0 ? float(ItemAmount()) / float(_capacity) : 0; }
    void SetCapacity(int capacity) { _capacity = capacity; }
    /// Bottom first.
    const std::vector<Handle<BackpackItem>>& Items() const { return _itemList; }

    // Arrivals. None of them checks the capacity.

    bool MoveToWarehouse(IConsumer& consumer) override;
    /// An item that is in no stack jumps on.
    void MoveToWarehouse(BackpackItem& item, float jumpTime);
    void AddItemManual(Delivery delivery);
    /// Adds new items at once, as produced at `from`.
    void Fill(int amount, GameObject& from);

    // Departures. The pile must hold enough.

    void MoveFromWarehouse(IConsumer& consumer) override;
    /// The top item, which is now the caller's to use or destroy.
    BackpackItem& RemoveFromWarehouse();
    /// The items count as gone at once, so that a save holds all of a sale or none; one flies every `rate` seconds.
    void MoveToCustomer(BackpackController& backpack, int amount, Action onComplete, float rate);

    Event<> OnItemAdded;                                   ///< By a carrier, or by `MoveToWarehouse`.
    Event<BackpackItem&, IConsumer*> OnSpecificItemAdded;  ///< The same, with the carrier if there was one.
    Event<> OnAddedFromFactory;                            ///< By a producer, or restored from the save.
    Event<> OnItemRemoved;

    /// The place of the item added last.
    Vec3 GetNextPosition() const { return PositionOf(ItemAmount() - 1); }
    Quat GetDropRotation() const { return _setup.grid.Rotation(); }

protected:
    void OnFirstFrame() override { LoadItems(); }

    virtual void LoadItems();
    virtual Vec3 PositionOf(int index) const;
    BackpackItem& NewItem(Vec3 position) const;
    BackpackItem& TopItem() const;
    bool IsAboveVisualCap() const { return ItemAmount() > _setup.maxVisualAmount; }
    void CountArrival();

    std::vector<Handle<BackpackItem>> _itemList;

private:
    void JumpOn(BackpackItem& item, const Delivery& delivery);
    Routine HandOver(Handle<BackpackController> backpack, std::vector<Handle<BackpackItem>> items, Action onComplete,
                     float rate);

    Setup _setup;
    int _capacity;
};

}  // namespace level
