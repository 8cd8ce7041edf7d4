#pragma once

#include "ads/offers/RewardedSettings.h"
#include "core/kinds/RewardedType.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Animator;
class Collider;
class NavObstacle;
}  // namespace engine

namespace ads {
class IRewardedOfferView;
class PlayerStayingTrigger;
class RvInteractionView;
}  // namespace ads

namespace rewarded {

class SafeReward;

/// Seconds of a chest's banner growing in or out.
inline constexpr float kBannerDuration = 0.25f;

/// What every money chest on a ranch is made of.
struct ChestParts {
    Handle<Animator> animator;  ///< With the states of `art::MoneyChestGraph`.
    Handle<ads::RvInteractionView> view;
    Handle<Collider> collider;                  ///< On only while it can be opened.
    Handle<ads::PlayerStayingTrigger> staying;  ///< On the collider's object: whether the hero has stopped at it.
    Handle<NavObstacle> obstacle;               ///< On only while it stands.
    Handle<GameObject> light;                   ///< The glow under it, gone with it.
    Handle<SafeReward> reward;
};

/// A money chest's body and its offer. Its popup is the high-value one, with the larger amount, while such a video is
/// ready and the player has no ticket to spend, and otherwise the normal one.
class ChestOffer {
public:
    /// A chest that is high-value by nature pays what it says, not raised again by the remote multiplier.
    ChestOffer(RewardedType type, ChestParts parts, bool multiplied = true)
        : _type(type), _parts(std::move(parts)), _multiplied(multiplied) {}

    void SetType(RewardedType type) { _type = type; }
    RewardedType Type() const { return _type; }
    /// For a chest whose normal amount is `reward`.
    int Offered(int reward) const;
    /// Its popup is open, or a video plays for it.
    bool ShowingAd() const { return _showingAd; }
    /// Out, and not yet paid nor going: stopping at it would open its offer.
    bool IsOffered() const;

    /// `onStopped` runs when the hero has stopped at the chest; stepping off closes its popup.
    void Listen(Component& chest, Action onStopped);
    /// Out of sight and out of reach, and still.
    void PutAway(GameObject& chest);
    /// Pops up, and reports the offer.
    void ComeOut(GameObject& chest, const platform::EventParameters& parameters, int reward);
    /// While the banner shows, it follows what a popup would offer now.
    void UpdateBanner(int reward);
    /// `onPaid` runs once the video is watched or a ticket spent.
    void Open(Component& chest, const ads::RewardedOfferSettings& settings, const platform::EventParameters& parameters,
              int reward, Action onPaid);
    /// Only the popup that the chest opened.
    void Close(const Component& chest);
    /// Throws its lid open and pays what the popup promised.
    void Pay();
    /// Starts sinking away.
    void SinkAway();

private:
    bool IsHighValue() const;
    /// Its volume off, which tells nobody that they have left it, and the hero forgotten.
    void DisableReach();

    RewardedType _type;
    ChestParts _parts;
    Handle<ads::IRewardedOfferView> _activeOfferView;
    bool _multiplied;
    int _cachedReward = 0;  ///< What the popup that was opened last promised.
    bool _showingAd = false;
};

}  // namespace rewarded
