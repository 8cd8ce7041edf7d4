#pragma once

#include "rewarded/safes/ChestOffer.h"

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
    /// Its popup is open, or a video plays for it.
    bool ShowingAd() const { return _offer.ShowingAd(); }
    /// It has been opened or is going.
    bool IsDisableRequested() const { return _isDisableRequested; }

    /// Puts it out of sight and out of reach, before it is first shown.
    void Init();
    void Show();
    void Hide();
    /// Raises `LinkedProgressUnlocked` if its key has reached its level.
    void CheckUnlockCondition();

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

/// Brings a ranch's chests out one after the other: each when its wait on the advert clock is over or as soon as the
/// player reaches its key, whichever comes first, and each for a while. After the last one no chest comes again. The
/// save keeps where the line stands. The line runs only where the remote values choose it over chests that stand by
/// what the quests ask to buy ("B_RV_MONEY_SAFE_AUTOTRIGGERED" off).
class MoneySafeManager final : public Component {
public:
    struct Setup {
        std::vector<Handle<MoneySafe>> safes;  ///< In the order in which they come.
    };

    explicit MoneySafeManager(Setup setup) : _setup(std::move(setup)) {}

    MoneySafe& CurrentSafe() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowCurrentSafe();
    void OnLinkedProgress();
    void OnSafeDisabled();

    Setup _setup;
};

}  // namespace rewarded
