#pragma once

#include "ads/offers/OfferViews.h"
#include "ads/offers/RewardedView.h"
#include "core/references/BaseRefSO.h"

namespace ads {

/// What a ranch's rewarded placements share on the screen: the two offer popups and their views on the HUD.
///
/// A placement stays inert unless `RewardedConfig` enables it, reports its offer with
/// `AdsService::OnRewardedSuggested`, opens a popup only while none is open, gives its reward only on success, and
/// calls `TryClose` when it hides or the player walks off.
class RewardedPanel final : public Component {
public:
    struct Setup {
        Handle<ads::RewardedOfferView> rewardedOfferView;
        Handle<ads::HvaRewardedOfferView> hvaRewardedOfferView;
    };

    explicit RewardedPanel(Setup setup) : _setup(std::move(setup)) {}

    ads::RewardedOfferView& RewardedOfferView() const { return *_setup.rewardedOfferView; }
    ads::HvaRewardedOfferView& HvaRewardedOfferView() const { return *_setup.hvaRewardedOfferView; }
    bool IsOfferOpened() const { return RewardedOfferView().IsOpened() || HvaRewardedOfferView().IsOpened(); }
    /// Whether the placement is to use the high-value popup now, and raise its amounts by the remote multiplier: it
    /// has such an offer, a video for it is ready, and the player has no ticket.
    bool IsHighValueOffer(RewardedType type) const;

    void AddView(RewardedView& view) { _rewardedViews[view.Type()] = view; }
    void AddActiveView(ActiveRvView& view) { _activeRewardedViews[view.Type()] = view; }
    /// Both throw when there is no such view.
    template <class View>
    View& GetViewByType(RewardedType type) const {
        return dynamic_cast<View&>(*_rewardedViews.At(type));
    }
    ActiveRvView& GetActiveView(RewardedType type) const { return *_activeRewardedViews.At(type); }

private:
    Setup _setup;
    OrderedMap<RewardedType, Handle<RewardedView>> _rewardedViews;
    OrderedMap<RewardedType, Handle<ActiveRvView>> _activeRewardedViews;
};

using RewardedPanelRefSO = BaseRefSO<RewardedPanel>;

/// The ranch's panel; a placement asks for it only while its ranch is loaded.
RewardedPanel& Panel();
/// The ranch's advert clock: seconds of free play on it, kept in the save, which every placement times its offers by.
float AdvertClock();

}  // namespace ads
