#pragma once

#include "core/Game.h"
#include "core/kinds/RewardedType.h"

namespace ads {

/// A hand whom a video hires for a while at his spot on the ranch, as the HUD's gauges reach his offer.
class IRvWorkerOffer {
public:
    virtual ~IRvWorkerOffer() = default;

    virtual RewardedType OfferType() const = 0;
    /// On offer at his spot, or at work.
    virtual bool IsVisible() const = 0;
    virtual bool IsActive() const = 0;
    /// Shows him at his spot through its camera. Whoever asks holds the popup queue meanwhile.
    virtual void ShowWorkerUsingCameraFor(float seconds) = 0;
    /// Opens his offer from outside his spot: without an owner, so that walking off no spot closes it. `onSuccess`
    /// runs once he is hired; `onClose` goes to the popup.
    virtual void ShowOffer(Action onSuccess, Action onClose) = 0;
};

/// Where a hand's offer is found, while its spot lives.
class RvWorkerOfferRef {
public:
    void Set(Component& spot, IRvWorkerOffer& offer) {
        _spot = spot;
        _offer = &offer;
    }
    /// None when there is no such hand on the ranch, or his spot is gone.
    IRvWorkerOffer* Get() const { return _spot ? _offer : nullptr; }

private:
    Handle<Component> _spot;
    IRvWorkerOffer* _offer = nullptr;
};

/// The marketer's offer on the ranch that has one: `Shared<MarketerOfferRef>()`.
struct MarketerOfferRef : RvWorkerOfferRef {};

}  // namespace ads
