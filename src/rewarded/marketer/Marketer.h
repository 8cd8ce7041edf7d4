#pragma once

#include "ads/offers/DefaultRvWorkerSpot.h"
#include "core/kinds/ResourceType.h"
#include "level/carrying/IConsumer.h"
#include "rewarded/hands/SpotHand.h"

namespace level {
class BackpackItem;
class FactoryDrop;
class FactoryTake;
struct HarvestListSO;
}  // namespace level

namespace economy {
class MarketController;
class ResourceStorage;
}  // namespace economy

namespace rewarded {

/// The hand who stocks the market's stalls for a while.
struct MarketerSettings {
    ads::DefaultRvSettings rv;
    float ExclamationLoadPercent = 1;  ///< How full the barn is when its gauge starts to warn.
    int Capacity = 10;                 ///< His stack, and the most he fetches for one order.
    float MoveSpeed = 4.5f;
    bool UseResourceStorage = true;           ///< He is offered only once the barn fills up.
    float ResourceStorageFillPercent = 0.4f;  ///< Of some good in the barn.
    float CameraShowWorkerBeforeOfferDuration = 2;
    float CameraShowStorageBeforeOfferDuration = 2;
    float CameraShowPlayerBeforeOfferDuration = 2;
};

/// The marketer's settings, which the publisher retunes from afar: his stack, the barn's fill that brings him, how
/// long he is hired for and how long each appearance waits. Keys that the text lacks keep their values.
class MarketerLoadable final : public ads::LoadableConfig {
public:
    explicit MarketerLoadable(MarketerSettings settings) : _data(std::move(settings)) {}

    const MarketerSettings& Data() const { return _data; }
    void Load(const std::string& json) override;

private:
    MarketerSettings _data;
};

/// Hired for a video, he walks the ranch on his own: he asks the market what its stalls need, fetches it from the
/// barn, from a factory's pile or off the ground, and carries it to the stall; what no stall takes goes into the
/// trash. When his time is up he finishes what he carries and steps out of the stalls before he goes.
class Marketer final : public Component, public level::IConsumer, public ads::IRvWorker {
public:
    enum class TaskType { None, Dropped, Factory, ReturnToMarket, GoToTrashCan };

    struct Setup {
        SpotHand::Setup hand;
        Handle<level::BackpackController> backpack;
        Handle<economy::MarketController> market;
        std::vector<Handle<level::FactoryDrop>> stallDrops;  ///< Where he unloads, one for each stall.
        Handle<level::FactoryDrop> trashDrop;                ///< Optional.
        Handle<economy::ResourceStorage> storage;            ///< Optional, with the next.
        Handle<level::FactoryTake> storageTake;
        std::vector<Handle<level::FactoryTake>> factories;  ///< The piles of what the factories make.
        /// What lies on the ground, by crop.
        OrderedMap<ResourceType, std::shared_ptr<level::HarvestListSO>> harvestLists;
    };

    explicit Marketer(Setup setup) : _setup(std::move(setup)), _hand(_setup.hand) {}

    level::BackpackController& Backpack() const override { return *_setup.backpack; }
    void SetSettings(const MarketerSettings& settings) { _settings = &settings; }
    void SetFactories(std::vector<Handle<level::FactoryTake>> factories) { _setup.factories = std::move(factories); }
    /// The objects of the zones that he works with.
    std::vector<const GameObject*> Zones() const;

    void Init() override;
    void Enable() override;
    void Disable(GameObject& parent, float duration) override;
    void Show() override;

    /// His stack is empty and he stands in none of the stalls' zones.
    bool ReadyToHide() const;
    TaskType Task() const { return _task; }

private:
    void OnFrame() override;

    void UpdateOrder();
    bool HasNoOrder() const;
    void FindTask();
    void GoToTrashCan();
    void ReturnToMarket();
    void GoToDroppedItem();
    void GoToFactory();
    void LeaveTake();
    level::FactoryDrop* StallDropFor(ResourceType type) const;
    level::BackpackItem* FindClosest(const std::vector<Handle<level::BackpackItem>>& items, ResourceType type) const;
    level::BackpackItem* FindOnGround(ResourceType type) const;
    bool FactoryCanGive(ResourceType type) const;
    std::pair<int, ResourceType> FindNewOrder(std::vector<std::pair<int, ResourceType>> list) const;

    Setup _setup;
    SpotHand _hand;
    const MarketerSettings* _settings = nullptr;
    TaskType _task = TaskType::None;
    int _targetAmount = 0;
    Handle<level::BackpackItem> _item;
    Handle<level::FactoryTake> _factoryTake;
    std::pair<int, ResourceType> _currentOrder{0, ResourceType{}};
    bool _enabled = false;
};

/// The marketer's spot by the market. He is offered once some good fills the barn far enough, or at once where the
/// ranch has no barn yet.
class MarketerSpot final : public ads::DefaultRvWorkerSpot {
public:
    struct Setup {
        DefaultRvWorkerSpot::Setup spot;
        const MarketerSettings* settings = nullptr;        ///< Outlives the ranch.
        Handle<economy::ResourceStorage> resourceStorage;  ///< Optional.
    };

    explicit MarketerSpot(Setup setup) : DefaultRvWorkerSpot(setup.spot), _setup(std::move(setup)) {}

    RewardedType Type() const override { return RewardedType::Marketer; }
    const MarketerSettings& MarketerSettingsOf() const { return *_setup.settings; }
    economy::ResourceStorage* ResourceStorage() const { return _setup.resourceStorage.Get(); }

private:
    const ads::DefaultRvSettings& Settings() const override { return _setup.settings->rv; }
    core::DefaultRvSaveData& GetSaveData() const override;
    void ConstructWorker(ads::IRvWorker* worker) override;
    bool GetShowExtraConditions() const override;
    bool GetHideFromActiveExtraCondition() const override;
    void AfterStart() override;

    Setup _setup;
    Handle<Marketer> _marketer;
};

}  // namespace rewarded
