#pragma once

#include "ads/offers/WorkerOffer.h"
#include "core/events/BaseEventSO.h"
#include "engine/base/Color.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace animals {
class IFeeder;
}
namespace economy {
class ResourceStorage;
}
namespace rewarded {
class FoodManager;
}

namespace ads {

/// When a gauge joins the HUD: once a progress key reaches its level; at once for an empty key.
struct GaugeUnlock {
    std::string progress;
    int progressLevel = 1;
    /// Used instead while the remote flag "B_UI_FEEDER_ICON_EARLY" is on, where given.
    std::string earlyProgress;
    int earlyProgressLevel = 1;
};

/// Seconds of each camera show before a gauge opens its hand's offer: him at his spot, what he would look after, and
/// the hero again.
struct GaugeCameraShows {
    float worker = 2;
    float resource = 2;
    float player = 2;
};

/// A gauge on the HUD that watches something of the ranch and, when it runs low or full, invites the player to hire
/// the hand who looks after it. A tap waits its turn in the popup queue, shows the hand and the thing through their
/// cameras and then opens his offer. The gauge hides while the events given say so.
class HudGauge : public Component {
public:
    struct Parts {
        Handle<Image> fill;
        Color normal;   ///< The fill's colour while all is well,
        Color warning;  ///< and while it asks for a hand.
        Handle<GameObject> exclamation;
        Handle<Button> button;
    };
    struct Setup {
        Parts parts;
        GaugeUnlock unlock;
        GaugeCameraShows shows;
        std::vector<core::BaseEventSO<bool>*> hideEvents;  ///< True hides the gauge, false shows it again.
    };

    explicit HudGauge(Setup setup) : _setup(std::move(setup)) {}

    bool IsShown() const { return _visible; }
    bool IsWarning() const { return _warning; }
    bool IsPulsing() const { return _pulsing; }
    float Fill() const;
    Button& TapButton() const { return *_setup.parts.button; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    /// The hand may come and go, or finish his work, while the gauge warns.
    void OnLateFrame() override {
        if (_warning) RefreshButton();
    }

    virtual IRvWorkerOffer* Spot() const = 0;
    virtual bool IsUnlocked() const;
    virtual bool UnlocksWith(const std::string& key) const { return key == _setup.unlock.progress; }
    virtual void OnUnlocked() {}
    /// As it pops in again after being hidden.
    virtual void OnShownAgain() {}
    /// Whether the gauge asks for its hand at what it shows now.
    virtual bool WantsWorker() const = 0;
    /// Shows what the hand would look after, through its camera.
    virtual void ShowResource(float seconds) = 0;
    /// The name under which its taps are counted.
    virtual std::string TapName() const = 0;

    const Setup& Settings() const { return _setup; }
    /// Whether the offer is there to take: its placement enabled, its hand on the ranch and not at work, and no
    /// popup open.
    bool CanOffer() const;
    void SetWarning(bool warning);
    void SetPulsing(bool pulsing);
    /// After any offer closes.
    void RefreshButton();

private:
    void OnProgress(const std::string& key);
    void ChangeVisibility(bool hidden);
    void OnTap();
    Routine OfferShow(Hold moment);

    Setup _setup;
    bool _unlocked = false;
    bool _hidden = false;  ///< By the events given.
    bool _visible = false;
    bool _warning = false;
    bool _pulsing = false;
    bool _offerPending = false;  ///< Tapped, and its show not over.
};

/// The food of the emptiest trough or chicks' feeder, which offers the hired feeder while it runs low.
class FoodView final : public HudGauge {
public:
    struct Setup {
        HudGauge::Setup gauge;
        float exclamationFoodPercent = 0.33f;  ///< At or below this share it asks for the feeder.
    };

    explicit FoodView(Setup setup) : HudGauge(std::move(setup.gauge)), _threshold(setup.exclamationFoodPercent) {}

    animals::IFeeder* LowestFillFeeder() const { return _lowest.Get() ? _lowestFeeder : nullptr; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    IRvWorkerOffer* Spot() const override;
    bool IsUnlocked() const override;
    bool UnlocksWith(const std::string& key) const override;
    bool WantsWorker() const override;
    void ShowResource(float seconds) override;
    std::string TapName() const override { return "Food"; }

    void FindLowest();

    float _threshold;
    Handle<rewarded::FoodManager> _foodManager;
    Handle<GameObject> _lowest;  ///< The feeder below, while it lives.
    animals::IFeeder* _lowestFeeder = nullptr;
    bool _refoundThisFrame = false;
};

/// How full the market's storage is, which offers the marketer once it is full.
class ResourceStorageView final : public HudGauge {
public:
    struct Setup {
        HudGauge::Setup gauge;
        Handle<economy::ResourceStorage> storage;
        float exclamationLoadPercent = 1;  ///< At or above this share it asks for the marketer.
    };

    explicit ResourceStorageView(Setup setup)
        : HudGauge(std::move(setup.gauge)),
          _storage(std::move(setup.storage)),
          _threshold(setup.exclamationLoadPercent) {}

private:
    void OnFirstFrame() override;

    IRvWorkerOffer* Spot() const override { return Shared<MarketerOfferRef>().Get(); }
    void OnUnlocked() override { Refresh(); }
    void OnShownAgain() override { Refresh(); }
    bool WantsWorker() const override;
    void ShowResource(float seconds) override;
    std::string TapName() const override { return "Storage"; }

    void Refresh();

    Handle<economy::ResourceStorage> _storage;
    float _threshold;
    float _target = 0;  ///< What the fill is on its way to.
};

}  // namespace ads
