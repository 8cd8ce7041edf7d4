#pragma once

#include "core/references/BaseRefSO.h"

// What decides, on every ranch, when adverts and offers are due.
namespace ads {

/// Asks for an interstitial whenever the player has gone long enough without an advert, and gives the idle player's
/// interstitial its rules.
class InterstitialController final : public Component {
public:
    /// Holds interstitials back until the same component lets go or is destroyed.
    void AddLocker(Component& locker) { _lockers.Add(locker); }
    void RemoveLocker(Component& locker) { _lockers.Remove(&locker); }
    bool HasLocker(Component& locker) const { return _lockers.Contains(&locker); }
    bool IsLocked() const;

private:
    void OnCreated() override;
    void OnFrame() override;

    bool CanShowInter() const;
    /// Hands the idle player's interstitial its rules on this ranch.
    void InitializeIdleInterstitial();

    OrderedSet<Handle<Component>> _lockers;
};

using InterstitialControllerRefSO = BaseRefSO<InterstitialController>;

/// Spares a new player, and the start of every session, the banner. It destroys its object once the banner may show.
class BannerFirstShow final : public Component {
    void OnFrame() override;
};

/// Runs the ranch's advert clock, which rewarded offers go by, while the player is free to take one.
class AdsTimer final : public Component {
    void OnCreated() override;
    void OnFrame() override;

    template <class BusyEvent, class FreeEvent>
    void PauseBetween();

    bool _playerIsFree = true;
};

}  // namespace ads
