#pragma once

#include "ads/offers/RewardedSettings.h"
#include "core/common/Ranges.h"
#include "core/save/OfferRecords.h"
#include "economy/pits/PitParts.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Collider;
}

namespace economy {
class Pit;
class PlayerDigger;
}  // namespace economy

namespace ads {
class RvInteractionView;
}

namespace rewarded {

/// One appearance of a golden pit, in seconds of the advert clock, and the nuggets that it gives.
struct GoldenPitInstanceSettings {
    float ShowDelay = 60;  ///< From the end of the one before; for the first, the time on the clock itself.
    float ShowDuration = 60;
    IntRange Reward{30, 30};  ///< Its upper bound is never drawn, unless both are equal.

    int RandomReward() const { return Reward.GetRandom(); }
};

struct GoldenPitSettings {
    int PitsToDigBeforeFirstGolden = 0;  ///< Pits of the ranch dug up before the first golden one.
    ads::RewardedOfferSettings OfferSettings;
    std::vector<GoldenPitInstanceSettings> InstancesSettings{{}};  ///< At least one; the last repeats for ever.

    int MaxIndex() const { return Count(InstancesSettings) - 1; }
    /// The last for an index past the end. Every step pays its own range, also under the remote switch.
    const GoldenPitInstanceSettings& GetSettingsByIndex(int index) const;
};

/// A golden cover over an ordinary pit, with a banner of the nuggets that it holds. Stepping into it with free hands
/// offers the dig for a video or a ticket; the dig throws out its nuggets and leaves the pit under it dug up.
class GoldenPit final : public Component {
public:
    struct Setup {
        Handle<Collider> collider;  ///< What the hero steps into.
        Handle<Animator> animator;  ///< Plays the pit's own clips.
        Handle<ModelRenderer> renderer;
        Material pitStartMaterial;
        Material pitEndMaterial;
        Handle<ads::RvInteractionView> view;
    };

    explicit GoldenPit(Setup setup);

    void Construct(economy::Pit& pit, RewardedType rewardedType, const ads::RewardedOfferSettings& offerSettings);
    void Init(int reward);
    /// Goes once nobody stands in it or digs it.
    void RequestDestroy();
    bool IsDestroyRequested() const { return _isDestroyRequested; }
    economy::Pit* Pit() const { return _pit.Get(); }

    Event<GoldenPit&> Destroyed;

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OpenOffer();
    void DigUp();
    void OnDiggingCompleted();
    /// Tells the manager, and goes.
    void Remove();
    Routine DestroyWhenLeft();

    Setup _setup;
    economy::PitAnimator _pitAnimator;
    economy::PitRenderer _pitRenderer;
    Handle<economy::Pit> _pit;
    RewardedType _rewardedType = RewardedType::GoldenPit;
    const ads::RewardedOfferSettings* _offerSettings = nullptr;
    Handle<economy::PlayerDigger> _playerDigger;
    platform::EventParameters _parameters;
    Hold _steering;
    bool _isDestroyRequested = false;
    bool _isDigging = false;
};

/// Turns one of the ranch's pits golden from time to time, by its list of appearances on the advert clock, once the
/// ranch has dug up enough of them: the active pit nearest the hero among those on screen, or else in the whole ranch.
/// A golden pit that nobody digs goes at the end of its window, once the hero is out of it.
class GoldenPitManager final : public Component {
public:
    static constexpr RewardedType kRewardedType = RewardedType::GoldenPit;

    struct Setup {
        GoldenPitSettings settings;
        Prefab goldenPitTemplate;
        std::vector<Handle<economy::Pit>> pits;
    };

    explicit GoldenPitManager(Setup setup) : _setup(std::move(setup)) {}

    GoldenPit* Current() const { return _goldenPit.Get(); }
    /// Where a golden pit would go now, if anywhere.
    economy::Pit* SearchPit() const;

private:
    void OnCreated() override;
    void OnFrame() override;

    void Place(economy::Pit& pit);
    void OnGoldenPitDestroyed(GoldenPit& pit);
    void NextStep();

    Setup _setup;
    const GoldenPitInstanceSettings* _instanceSettings = nullptr;
    Handle<GoldenPit> _goldenPit;
};

}  // namespace rewarded
