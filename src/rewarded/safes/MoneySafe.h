#pragma once

#include "rewarded/safes/ChestOffer.h"

namespace core {
struct MoneySafeSaveData;
}

namespace rewarded {

/// When one chest of a ranch turns up, how long it stays and what it pays. Times are seconds of the ranch's advert
/// clock, which stands still while the player is busy.
struct MoneySafeSettings {
    ads::RewardedOfferSettings offer;  ///< How its popup presents it.
    std::string progress;              ///< The key that calls the chest at once on reaching `progressLevel`.
    int progressLevel = 1;
    float timeBeforeShow = 60;  ///< At the latest, after the chest before it went.
    float timeBeforeHide = 60;
    int reward = 250;
    float hideDuration = 3;  ///< Game seconds of the lid flying open, and again of the chest sinking away.
};

/// A chest of money that turns up on the ranch for a while. Stopping at it offers its money for a video, or for a
/// ticket, once for each time the hero steps up; once paid, it opens, and then it sinks away. Its `MoneySafeManager`
/// decides when it comes and goes.
class MoneySafe final : public Component {
public:
    struct Setup {
        MoneySafeSettings settings;
        ChestParts parts;
        int number = 0;  ///< Its place in the ranch's line of chests, for the reports.
    };

    explicit MoneySafe(Setup setup) : _setup(std::move(setup)), _offer(RewardedType::MoneySafe, _setup.parts) {}

    const MoneySafeSettings& Settings() const { return _setup.settings; }
    /// What it offers for: money, unless its manager says otherwise.
    void Construct(RewardedType type) { _offer.SetType(type); }
    /// Money, or gold nuggets.
    RewardedType Type() const { return _offer.Type(); }
    /// Its popup is open, or a video plays for it.
    bool ShowingAd() const { return _offer.ShowingAd(); }
    /// Out, and not yet paid nor going.
    bool IsOffered() const { return _offer.IsOffered(); }
    /// It has been opened or is going.
    bool IsDisableRequested() const { return _isDisableRequested; }

    /// Puts it out of sight and out of reach, before it is first shown.
    void Init();
    void Show();
    void Hide();
    /// Raises `LinkedProgressUnlocked` if its key has reached its level.
    void CheckUnlockCondition();

    Event<> Paid;      ///< Its video was watched or a ticket spent; it is on its way out.
    Event<> Disabled;  ///< It is gone.
    Event<> LinkedProgressUnlocked;

private:
    void OnCreated() override;
    void OnFrame() override;

    void OpenOffer();
    void Open();
    void Disable();
    void OnProgress(const std::string& key);

    Setup _setup;
    ChestOffer _offer;
    platform::EventParameters _parameters;
    bool _isDisableRequested = false;
};

class HvaMoneySafe;

/// Brings a ranch's chests out one after the other: each when its wait on the advert clock is over or as soon as the
/// player reaches its key, whichever comes first, and each for a while. After the last one no chest comes again. The
/// save keeps where the line stands, and a chest counts as gone once it has paid, so that a restart while it sinks away
/// does not offer it again. A line pays money or gold nuggets, each kind with its own record. It runs only where the
/// remote values choose it over chests that stand by what the quests ask to buy ("B_RV_MONEY_SAFE_AUTOTRIGGERED"
/// off). The line's high-value chest, if it has one, offers twice what its current chest pays.
class MoneySafeManager final : public Component {
public:
    struct Setup {
        RewardedType rewardedType = RewardedType::MoneySafe;  ///< Or `GoldenNuggetsChest`.
        std::vector<Handle<MoneySafe>> safes;                 ///< In the order in which they come.
        Handle<HvaMoneySafe> highValue;                       ///< Optional.
    };

    explicit MoneySafeManager(Setup setup) : _setup(std::move(setup)) {}

    MoneySafe& CurrentSafe() const;
    /// The one before the current, or the first.
    MoneySafe& PreviousSafe() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    core::MoneySafeSaveData& Saved() const;
    void ShowCurrentSafe();
    void OnLinkedProgress();
    void OnSafePaid();
    void OnSafeDisabled();
    /// The record moves on to the next chest, or ends the line.
    void Advance();
    void FollowCurrent();

    Setup _setup;
    Handle<MoneySafe> _shown;  ///< Until it has gone.
    bool _advanced = false;    ///< The record moved on when the shown chest paid.
};

/// Settings of the line's high-value chest.
struct HvaMoneySafeSettings {
    ads::RewardedOfferSettings offer;
    float hideDuration = 3;  ///< Game seconds of the lid flying open, and again of the chest sinking away.
};

/// A chest that stands on the ranch only while a high-value video can be offered and the player has no ticket, and
/// pays twice what the line's current chest does. It takes no tickets; opened, it sinks away and comes back the next
/// time such a video is ready.
class HvaMoneySafe final : public Component {
public:
    struct Setup {
        HvaMoneySafeSettings settings;
        ChestParts parts;
    };

    explicit HvaMoneySafe(Setup setup)
        : _setup(std::move(setup)), _offer(RewardedType::HvaMoneySafe, _setup.parts, false) {}

    bool Initialized() const { return _initialized; }
    bool IsShown() const { return _visible; }
    /// Out, and not yet paid nor going.
    bool IsOffered() const { return _offer.IsOffered(); }
    int RewardAmount() const { return _rewardAmount; }

    void Init();
    void UpdateReward(int simpleSafeReward);
    void EnableDebugHighValueAvailable() { _debugHighValueAvailable = true; }
    void DisableDebugHighValueAvailable() { _debugHighValueAvailable = false; }

private:
    void OnCreated() override;
    void OnFrame() override;

    bool IsAvailable() const;
    void Show();
    void Hide();
    void OpenOffer();
    void Open();

    Setup _setup;
    ChestOffer _offer;
    platform::EventParameters _parameters;
    int _rewardAmount = 0;
    bool _initialized = false;
    bool _visible = false;
    bool _going = false;  ///< Sinking away, after which it may come again.
    bool _debugHighValueAvailable = false;
};

}  // namespace rewarded
