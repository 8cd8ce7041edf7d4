/*
 * Drives a chest's body, banner and popup on behalf of the component that owns it. The owner puts
 * the chest away, lets it come out, opens the popup when the hero has stopped there, and on
 * success has it pay and later sink away. The collider doubles as the state of the offer: while it
 * is on, the chest can be opened.
 */
#include "rewarded/safes/ChestOffer.h"

#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "core/remote/Ruvel.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "rewarded/safes/SafeReward.h"

namespace rewarded {

// With a multiplier of 1.5, a chest of 250 offers 375 while a high-value offer is on, and 250
// otherwise. The answer can change from one call to the next.
int ChestOffer::Offered(int reward) const {
    return _multiplied && IsHighValue() ? int(Ruvel::HvaRewardMultiplier() * reward) : reward;
}

bool ChestOffer::IsOffered() const {
    return _parts.collider->IsEnabled();
}

void ChestOffer::Listen(Component& chest, Action onStopped) {
    ads::PlayerStayingTrigger& staying = *_parts.staying;
    staying.Stopped.Subscribe(&chest, std::move(onStopped));
    staying.TargetInRadiusChanged.Subscribe(&chest, [this, &chest](bool inRadius) {
        if (!inRadius) Close(chest);
    });
}

void ChestOffer::PutAway(GameObject& chest) {
    chest.SetLocalScale(0);
    _parts.view->Hide(0);
    DisableReach();
    _parts.obstacle->SetEnabled(false);
    // Unseen, its coins need not rattle every frame.
    _parts.animator->SetEnabled(false);
}

void ChestOffer::ComeOut(GameObject& chest, const platform::EventParameters& parameters, int reward) {
    // Drops any stopping progress left from an earlier appearance before the collider comes on
    // again.
    DisableReach();
    _parts.collider->SetEnabled(true);
    _parts.obstacle->SetEnabled(true);
    chest.SetLocalScale(1);
    _parts.light->SetActive(true);
    _parts.animator->SetEnabled(true);
    ads::DefaultRvAnimator(_parts.animator).Reveal();
    _parts.view->Show(kBannerDuration);
    _parts.view->SetReward(Offered(reward));
    const bool highValue = IsHighValue();
    ads::AdsService::OnRewardedSuggested(_type, parameters, highValue, highValue);
}

void ChestOffer::UpdateBanner(int reward) {
    if (_parts.view->CanShow()) _parts.view->SetReward(Offered(reward));
}

void ChestOffer::Open(Component& chest, const ads::RewardedOfferSettings& settings,
                      const platform::EventParameters& parameters, int reward, Action onPaid) {
    _showingAd = true;
    // Fixed when the popup opens, so that `Pay` gives this amount even if the high-value offer has
    // ended by the time the video is over.
    _cachedReward = Offered(reward);
    ads::IRewardedOfferView& offer = IsHighValue()
                                         ? static_cast<ads::IRewardedOfferView&>(ads::Panel().HvaRewardedOfferView())
                                         : ads::Panel().RewardedOfferView();
    _activeOfferView = offer;
    // The popup can outlast the chest, so both callbacks check this handle before they touch the
    // chest or this object, which lives inside it.
    const Handle<Component> owner = chest;
    offer.Show(&chest, settings,
               {.type = _type,
                .parameters = parameters,
                .onSuccess =
                    [owner, paid = std::move(onPaid)] {
                        if (owner) paid();
                    },
                .onClose =
                    [owner, this] {
                        if (owner) _showingAd = false;
                    }},
               true);
    offer.SetReward(_cachedReward);
}

void ChestOffer::Close(const Component& chest) {
    // Does nothing when no popup is open for this chest; the flag falls before the view is asked
    // to close, so a repeated call ends here.
    if (!std::exchange(_showingAd, false)) return;
    if (_activeOfferView) _activeOfferView->TryClose(&chest);
}

void ChestOffer::Pay() {
    // Ends the offer first, so the hero still standing there cannot open it again while the lid
    // flies up.
    DisableReach();
    ads::DefaultRvAnimator(_parts.animator).Open();
    _parts.reward->GiveReward(_cachedReward);
    _parts.view->Hide(kBannerDuration);
}

void ChestOffer::SinkAway() {
    ads::DefaultRvAnimator(_parts.animator).Hide();
    _parts.light->SetActive(false);
    DisableReach();
    _parts.view->Hide(kBannerDuration);
}

bool ChestOffer::IsHighValue() const {
    return ads::Panel().IsHighValueOffer(_type);
}

void ChestOffer::DisableReach() {
    _parts.collider->SetEnabled(false);
    _parts.staying->ResetProgress();
}

}  // namespace rewarded
