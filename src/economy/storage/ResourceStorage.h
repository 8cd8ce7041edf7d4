#pragma once

#include "level/piles/Warehouse.h"

namespace core {
struct ResourceStorageSettingsSO;
struct StorageItem;
}  // namespace core

namespace level {
class UpgradePlate;
}

namespace economy {

/// The barn that keeps counts of goods instead of showing them. Workers fill it; the player takes out a mix. Its stock
/// list pops up while he is in its trigger. Its object stays hidden until the barn is bought.
class ResourceStorage final : public level::Warehouse {
public:
    using Mix = OrderedMap<ResourceType, int>;

    struct Setup {
        const ResourceStorageSettingsSO* settings = nullptr;
        std::string storageUpgradeProgress;  ///< Its count raises the maxima.
        Handle<GameObject> point;            ///< Where workers come to.
        Handle<GameObject> dropTr;           ///< Where goods go in and come out.
        Handle<GameObject> canvas;
        Handle<GameObject> camera;
        Handle<level::UpgradePlate> upgradePlate;
    };

    explicit ResourceStorage(Setup setup);

    // What it holds

    /// In order of first arrival, with the kinds that have run out.
    static const std::vector<StorageItem>& Items();
    const std::vector<ResourceType>& AllowedResources() const { return _allowedResources; }
    int GetAmount(ResourceType type) const;
    /// 0 for a kind that it does not keep.
    int GetMaxStack(ResourceType type) const;
    bool CanBringResource(ResourceType type) const { return GetAmount(type) < GetMaxStack(type); }
    bool HasItems() const;
    /// `share` of its maximum, 0 to 1.
    bool HasAnyItemMoreThan(float share) const;
    /// Over the kinds that it has ever held.
    float NormalizedFill() const;

    using Warehouse::CanTake;
    bool CanTake(ResourceType type) const override { return GetAmount(type) > 0; }
    /// It is for carriers to ask `CanBringResource` before they set out.
    bool CanAdd() const override { return true; }

    // In and out

    /// The item is counted when it lands.
    bool MoveToWarehouse(level::IConsumer& consumer) override;
    void Give(level::IConsumer& consumer, ResourceType type);
    /// About half the room goes to one kind, a different one each time; the rest is spread over the others.
    Mix GetItemsToTake(int freeCapacity);
    void AddItem(ResourceType type);
    void RemoveItem(ResourceType type);

    Event<const StorageItem&> OnAdded;
    Event<const StorageItem&> OnRemoved;
    Event<> OnStorageUpgraded;

    // The stock list

    void Show(bool visible);
    void ShowUsingCameraFor(float seconds);

private:
    void OnAttached() override;
    void OnCreated() override;
    void OnFirstFrame() override {}
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    const StorageItem& ChooseLead();

    Setup _setup;
    std::vector<ResourceType> _allowedResources;
    std::vector<ResourceType> _currentIteration;  ///< The kinds that have led a take-out in this round.
};

}  // namespace economy
