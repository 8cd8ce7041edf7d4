#pragma once

#include "ads/offers/RewardedSettings.h"
#include "core/kinds/ResourceType.h"

namespace engine {
class Collider;
class ParticleEffect;
}  // namespace engine

namespace ads {
class PlayerStayingTrigger;
class RvInteractionView;
}  // namespace ads

namespace economy {
class BuildingsManager;
}

namespace rewarded {

/// One pile: the material it gives, and how its popup presents it.
struct ConstructionResourcesInstanceSettings {
    ResourceType resourceType{};
    ads::RewardedOfferSettings offerSettings;
};

/// When the piles come and how much each gives, in seconds of the advert clock.
struct ConstructionResourcesSettings {
    float MinimumTimeBeforeFirstShow = 120;  ///< After the ranch's first visit.
    float MinimumTimeBetweenShows = 60;      ///< After a pile was taken.
    float HideDelayAfterActivating = 3;      ///< Seconds before a taken pile closes.
    int MaxResourcesToGive = 100;
    std::vector<ConstructionResourcesInstanceSettings> instancesSettings;

    const ConstructionResourcesInstanceSettings* Find(ResourceType type) const;
};

/// The piles' settings of the campaign's town ranches, by level number from 1, which the publisher retunes from afar.
/// The text goes through the levels in order and stops at the first that it lacks.
class AllConstructionResourcesLoadable final : public ads::LoadableConfig {
public:
    explicit AllConstructionResourcesLoadable(OrderedMap<int, ConstructionResourcesSettings> data)
        : _data(std::move(data)) {}

    /// None for a level without piles.
    const ConstructionResourcesSettings* Level(int level) const { return _data.Find(level); }
    void Load(const std::string& json) override;

private:
    OrderedMap<int, ConstructionResourcesSettings> _data;
};

/// A pile of one building material beside the town's building under construction, with a banner that says how much
/// it gives. Stopping on it offers that much for a video or a ticket, straight into the hero's stack and off the
/// train's load.
class ConstructionResourcePile final : public Component {
public:
    struct Setup {
        ResourceType resourceType{};
        Handle<Collider> collider;
        Handle<ads::PlayerStayingTrigger> staying;  ///< On the collider's object.
        Handle<ads::RvInteractionView> view;
        Handle<GameObject> figure;  ///< What pops in and out.
        Handle<GameObject> light;   ///< Shows while it is on offer.
        Handle<ParticleEffect> activeEffect;
    };

    explicit ConstructionResourcePile(Setup setup) : _setup(std::move(setup)) {}

    void Construct(const ConstructionResourcesInstanceSettings& settings, economy::BuildingsManager& buildings,
                   int maxAmount);
    void Init();
    void Show();
    void Hide(float delay);
    void InstantHide();
    /// No more than its most; shows the pile when it is hidden.
    void SetItemsToGiveAmount(int amount);
    void TryShow();
    void TryHide(float delay);

    ResourceType Type() const { return _setup.resourceType; }
    bool Visible() const { return _visible; }
    int ItemsToGive() const { return _itemsToGive; }

    Event<ResourceType> ResourcesReadyToBeGiven;

private:
    void OnCreated() override;

    void OpenOffer();
    void GivePlayerResources();
    Routine CloseAfter(float delay);

    Setup _setup;
    RoutineHandle _closing;
    const ConstructionResourcesInstanceSettings* _settings = nullptr;
    Handle<economy::BuildingsManager> _buildings;
    int _maxAmount = 0;
    int _itemsToGive = 0;
    bool _visible = true;
};

/// Brings out the piles while the town is being built: a while after the ranch's first visit, at most once a stage,
/// and after a cooldown once one was taken. A pile offers what its stage still needs of its material, up to a most;
/// one whose material the stage needs no more of closes.
class ConstructionResourcesManager final : public Component {
public:
    struct Setup {
        const ConstructionResourcesSettings* settings = nullptr;  ///< Outlives the ranch.
        Handle<economy::BuildingsManager> buildingsManager;
        std::vector<Handle<ConstructionResourcePile>> piles;
    };

    explicit ConstructionResourcesManager(Setup setup) : _setup(std::move(setup)) {}

    bool ResourcesCanBeVisible() const { return _resourcesCanBeVisible; }
    const ConstructionResourcesSettings& Settings() const { return *_setup.settings; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void CheckCompleted();
    void ShowResources();
    void UpdateNeededItems();
    void OnBuildingStarted();
    void OnResourcesReadyToBeGiven(ResourceType type);

    Setup _setup;
    bool _resourcesCanBeVisible = false;
};

}  // namespace rewarded
