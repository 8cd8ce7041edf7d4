#pragma once

#include <memory>

#include "core/common/Ranges.h"
#include "core/kinds/ResourceType.h"

namespace engine {
class ParticleEffect;
}

namespace core {
struct MarketSettingsSO;
struct OrderData;
struct ResourceInfo;
}  // namespace core

namespace level {
class BackpackController;
class BackpackItem;
class SimpleProgressCaller;
class UpgradePlate;
class Warehouse;
}  // namespace level

namespace animals {
class AnimalsManager;
}

namespace economy {

class Customer;
class MoneyStack;

/// Kinds of meat, and the yard whose butchery must stand before anyone orders them.
struct ManagerTypes {
    std::vector<ResourceType> Types;
    Handle<animals::AnimalsManager> Manager;
};

/// Where goods become money: a row of stalls, one for each kind, and a queue of customers. The market has one order at
/// a time, held by whoever is at the counter and kept in the save with the time already spent on it.
class MarketController final : public Component {
public:
    static constexpr const char* FirstOrderProgress = "MarketOrders";  ///< Counts this ranch's completed orders.

    struct Setup {
        const MarketSettingsSO* marketSettings = nullptr;
        std::vector<Handle<level::Warehouse>> stalls;
        Handle<MoneyStack> moneyStack;
        Handle<GameObject> dropPoint;  ///< Where a worker unloads.

        Prefab customerTemplate;
        std::vector<Handle<GameObject>> queuePoints;  ///< At least two; the first is the counter.
        Handle<GameObject> exitPoint;
        Handle<GameObject> enterPoint;
        FloatRange movementDelayRandomness{0.15f, 0.35f};  ///< Seconds between one customer moving up and the next.
        float giveCustomerRate = 0.1f;                     ///< Seconds between two items handed over.

        Handle<level::UpgradePlate> upgradePlate;  ///< Its module shows the stalls and pops them in.
        Handle<GameObject> blocker;                ///< Stands in the market's place until it is bought.
        Handle<ParticleEffect> boostEffect;

        Handle<animals::AnimalsManager> cowManager;  ///< Decides on wool, and on meat unless the next is given.
        std::vector<ManagerTypes> additionalManagerTypes;
        int marketIndex = 0;  ///< Among the ranch's markets.
        bool forceFirstOrderToBuyFirstResource = false;
        std::string profitUpgrade;  ///< Each count of this key adds 1 to the price of every item.
        Handle<level::SimpleProgressCaller> onResourcesAddedProgress;
        std::string tutorialOnSell;
    };
    /// So many items of one kind.
    using ResourceAmount = std::pair<int, ResourceType>;

    explicit MarketController(Setup setup) : _setup(std::move(setup)) {}

    // Stalls

    /// None for goods that are not sold here.
    level::Warehouse* FindStall(ResourceType type) const;
    int GetAmountOnStall(ResourceType type) const;
    bool CanAdd(ResourceType type) const;
    /// After a stall has received an item.
    Event<> OnAmountUpdated;
    const std::vector<Handle<level::Warehouse>>& Stalls() const { return _setup.stalls; }
    /// The money on its pile, also what is booked there and still on its way.
    int Takings() const;
    /// What each item of the kind adds to the price of an order; 0 for goods not sold here.
    int ItemPrice(ResourceType type) const;

    // Orders

    /// Whether the ranch can make it yet.
    bool CanOrderItem(ResourceType type) const;
    bool IsFirstOrder() const;
    /// The saved one; none between two customers.
    OrderData* GetOrder() const { return SavedOrder().get(); }
    /// Chooses a new order, unless an unfinished one is saved.
    void OpenOrder();
    /// Takes the order out of the save.
    std::shared_ptr<OrderData> CloseOrder();
    /// Books the whole sale now; then the items fly to the customer, and the banknotes to the pile after them.
    void GiveItems(GameObject& moneyFrom, level::BackpackController& backpack, const OrderData& order,
                   Action onComplete);

    // The queue

    /// From the counter back.
    const std::vector<Handle<Customer>>& Customers() const { return _customers; }
    /// Moves the queue up.
    void OnOrderComplete();

    // For a worker who stocks the stalls

    GameObject& GetDropPoint() const { return _setup.dropPoint ? *_setup.dropPoint : Object(); }
    /// The room left on each stall that is running low.
    std::vector<ResourceAmount> GetRandomResourceAmount() const;
    /// What to fetch next: what the customer waits for, or else one of the above. No hay means nothing.
    ResourceAmount GetTargetResourceAmount() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void Upgrade();
    Routine SpawnNextFrame();
    void SpawnCustomers();
    void ResetWrongOrder();
    std::shared_ptr<OrderData>& SavedOrder() const;
    const ResourceInfo& ChooseGoods() const;
    bool HasButcheryFor(ResourceType meat) const;
    int PriceOf(const ResourceInfo& goods, int amount) const;
    void ReportSale(ResourceType type, int money) const;
    void OnItemAdded();
    void OnSpecificItemAdded(level::BackpackItem& item);
    void OnProductionUpgrade(bool isBoost);

    Setup _setup;
    std::vector<Handle<Customer>> _customers;
    bool _spawnOnStart = false;
};

}  // namespace economy
