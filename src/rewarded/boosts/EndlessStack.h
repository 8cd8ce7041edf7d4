#pragma once

#include "ads/offers/DefaultRv.h"

namespace level {
class Warehouse;
}

namespace rewarded {

/// A HUD offer, while the ranch's piles are full, under which the hero's stack takes as much as he likes and zones
/// serve him faster. Times are seconds of the advert clock.
struct EndlessStackSettings {
    ads::RewardedOfferSettings offer;  ///< Its `Duration` is how long it lasts.
    float DropTakeSpeedMultiplier = 3;
    int CapacityAddition = 5;  ///< Over his own capacity, which he keeps what is carried over it once it ends.
    float MaxShowDuration = 30;
    float ShowCooldownAfterHide = 15;              ///< Between its going and its next coming.
    float WarehousesFullnessPercentToShow = 0.5f;  ///< Every pile in the scene this full, or fuller.
    float WarehousesFullnessPercentToHide = 0.4f;  ///< Any pile in the scene this empty, or emptier.
};

/// The hero's stack grows without limit and moves faster while it lasts.
class EndlessStackReward final : public Component, public ads::IRvReward {
public:
    explicit EndlessStackReward(const EndlessStackSettings& settings) : _settings(&settings) {}

    void Activate() override;
    void Deactivate() override;

private:
    void OnDestroyed() override { Deactivate(); }

    const EndlessStackSettings* _settings;
    bool _active = false;
};

/// Offers the endless stack on the HUD while the piles it watches are full, for a while and then not again until
/// its cooldown is over; once taken, counts its time down under its timer. Nothing of it is saved.
class EndlessStackController final : public ads::UiRv {
public:
    struct Setup {
        const EndlessStackSettings* settings = nullptr;  ///< Outlives the ranch.
        std::vector<Handle<level::Warehouse>> warehouses;
        ads::IRvReward* reward = nullptr;  ///< On the same object.
    };

    explicit EndlessStackController(Setup setup) : _setup(std::move(setup)) {}

    RewardedType Type() const override { return RewardedType::EndlessStack; }
    float ActiveTimeLeft() const override;
    void ShowSuggestedView() override;
    void HideSuggestedView() override;
    void ShowActiveView() override;
    void HideActiveView() override;

    bool IsOffered() const { return _canBeVisible; }
    bool IsActive() const { return _active; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Over the piles in the scene: whether all are at least `share` full, and there is one.
    bool AllAtLeast(float share) const;
    bool AnyAtMost(float share) const;
    void OnRvButtonClicked();
    void ActivateRv();

    Setup _setup;
    Handle<ads::DefaultRvView> _view;
    Handle<ads::ActiveRvView> _activeView;
    bool _canBeVisible = false;
    bool _active = false;
    float _activationTime = 0;
    float _visibilityChangeTime = 0;
};

/// The endless stack's time, capacity, pace and cooldown, which the publisher retunes from afar.
class EndlessStackLoadable final : public ads::LoadableConfig {
public:
    explicit EndlessStackLoadable(EndlessStackSettings settings) : _settings(std::move(settings)) {}

    const EndlessStackSettings& Settings() const { return _settings; }
    EndlessStackSettings& Settings() { return _settings; }

    void Load(const std::string& json) override;

private:
    EndlessStackSettings _settings;
};

/// Fills every trough and chicks' feeder in the scene at once.
class FeedAllReward final : public Component, public ads::IRvReward {
public:
    void Activate() override;
    void Deactivate() override {}
};

}  // namespace rewarded
