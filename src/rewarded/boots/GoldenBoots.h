#pragma once

#include "ads/offers/RewardedSettings.h"
#include "ads/offers/UiRvManager.h"
#include "core/references/BaseRefSO.h"
#include "core/save/OfferRecords.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Collider;
class NavObstacle;
class TrailRenderer;
}  // namespace engine

namespace ads {
class ActiveRvView;
class PlayerStayingTrigger;
}  // namespace ads

namespace level {
class PlayerMovement;
class PlayerRvEffect;
}  // namespace level

namespace rewarded {

/// What a pair of golden boots does for the hero. The offer's `Duration` is how long, in seconds of the advert clock.
struct GoldenBootsSettings {
    ads::RewardedOfferSettings offer;
    float speedBoostMultiplier = 2;
};

/// Golden boots on the hero's feet: while they last he runs faster, glitters and leaves a trail. Their time runs on
/// the advert clock, so it stands still while he is busy; a new pair starts it again. They are not saved.
class GoldenBoots final : public Component {
public:
    struct Setup {
        Handle<level::PlayerMovement> movement;
        Handle<level::PlayerRvEffect> aura;
        std::vector<Handle<GameObject>> boots;  ///< Shown while they last.
        std::vector<Handle<TrailRenderer>> trails;
    };

    explicit GoldenBoots(Setup setup) : _setup(std::move(setup)) {}

    bool Active() const { return _active; }
    /// Seconds of the advert clock.
    float ActiveTimeLeft() const;
    void StartBoost(const GoldenBootsSettings& settings);
    void StopBoost();

private:
    void OnCreated() override;
    void OnFrame() override;

    void ShowBoots(bool shown);

    Setup _setup;
    float _activationTime = 0;
    float _duration = 0;
    bool _active = false;
};

using GoldenBootsRefSO = BaseRefSO<GoldenBoots>;
using GoldenBootsRefSetter = BaseRefSetter<GoldenBoots>;

/// When a pair of boots shows on the ranch, and for how long, in seconds of the advert clock.
struct BootsAppearance {
    float showDelay = 60;  ///< From the last time it went; for the first time, from the ranch's start.
    float showDuration = 60;
};

/// A pair of golden boots waiting on the ranch, over their patch of light. Stopping on the light at them offers the
/// boots for a video or a ticket, once for each time the hero steps on. It comes and goes by its own list of
/// appearances, of which the last repeats for ever.
class GoldenBootsPickUp final : public Component {
public:
    struct Setup {
        std::vector<BootsAppearance> appearances;  ///< At least one.
        Handle<GameObject> prize;                  ///< What pops in and out.
        Handle<Collider> collider;
        Handle<ads::PlayerStayingTrigger> staying;  ///< On the collider's object.
        Handle<NavObstacle> obstacle;               ///< Keeps him out of the boots while they are there.
        int number = 0;                             ///< Its place among the ranch's boots, for the reports.
    };

    explicit GoldenBootsPickUp(Setup setup) : _setup(std::move(setup)) {}

    void Construct(std::shared_ptr<GoldenBootsInstanceSaveData> record, const GoldenBootsSettings& settings);
    void Init();
    bool IsShowing() const { return _record && _record->IsShowing; }

    Event<> Activated;  ///< The hero has put the boots on.

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    const BootsAppearance& Step() const;
    void Show();
    void Hide(bool updateRecord, float duration);
    void DisableReach();
    void OpenOffer();
    void TakeBoots();

    Setup _setup;
    std::shared_ptr<GoldenBootsInstanceSaveData> _record;
    const GoldenBootsSettings* _settings = nullptr;
    platform::EventParameters _parameters;
};

/// Looks after a ranch's golden boots: it hands each pair its record in the save, and counts down the time the hero
/// has left on the HUD, in the place that the HUD's offers give it.
class GoldenBootsManager final : public ads::UiRv {
public:
    struct Setup {
        std::vector<Handle<GoldenBootsPickUp>> pickups;
        GoldenBootsSettings settings;
    };

    explicit GoldenBootsManager(Setup setup) : _setup(std::move(setup)) {}

    RewardedType Type() const override { return RewardedType::GoldenBoots; }
    float ActiveTimeLeft() const override;
    void ShowActiveView() override;
    void HideActiveView() override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Setup _setup;
    Handle<ads::ActiveRvView> _view;
};

}  // namespace rewarded
