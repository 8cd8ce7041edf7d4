#pragma once

#include "core/save/OfferRecords.h"
#include "rewarded/safes/ChestOffer.h"

namespace core {
struct PriceListSO;
}

namespace progression {
struct Quest;
struct QuestData;
}  // namespace progression

namespace rewarded {

/// What the chests by the purchases of a ranch share. Times are seconds of play.
struct BuyZoneMoneySafeGeneralSettings {
    float sessionStartShowDelay = 22.5f;  ///< No chest comes out earlier in a session of play.
    float safeHideDuration = 3;           ///< Of a chest sinking away.
    float safeOpenDuration = 3;           ///< Of its lid flying open, before it sinks away.
};

/// A quest step that calls a group's chests out beside what it asks the player to buy.
struct BuyZoneMoneySafeInstanceSettings {
    std::string linkedQuestName;       ///< The step's `Name`.
    ads::RewardedOfferSettings offer;  ///< How the popup presents it.
    float rewardMultiplier = 1;        ///< Of the purchase's price.
    float progressShowDelay = 0;       ///< Seconds from the step to the chest coming out.
};

/// A linked step, and where each chest of the group stands for it.
struct SafeSettingWithTransforms {
    BuyZoneMoneySafeInstanceSettings settings;
    std::vector<Handle<GameObject>> transforms;  ///< One for each chest of the group, in its order.
};

/// A chest of money that stands beside a purchase that the quests ask for, promising part of its price. Stopping at
/// it offers the money for a video, or for a ticket, once for each time the hero steps up. It has no time: it stays
/// until it is opened or its group calls it to the next purchase.
class BuyZoneMoneySafe final : public Component {
public:
    explicit BuyZoneMoneySafe(ChestParts parts) : _offer(RewardedType::MoneySafe, std::move(parts)) {}

    /// `openDuration` and `hideDuration` are seconds of play.
    void Construct(RewardedType type, float openDuration, float hideDuration);
    /// Puts it out of sight and out of reach, before it is first shown.
    void Init(int groupNumber);
    /// Comes out at `point` for `settings` after their delay, offering `reward`.
    void Show(int reward, const GameObject& point, const BuyZoneMoneySafeInstanceSettings& settings);
    void Hide(float duration);

    /// Its popup is open, or a video plays for it.
    bool ShowingAd() const { return _offer.ShowingAd(); }
    /// It has been opened or is going.
    bool IsDisableRequested() const { return _isDisableRequested; }
    bool IsVisible() const { return _isVisible; }
    /// Out, and not yet paid nor going.
    bool IsOffered() const { return _offer.IsOffered(); }

    Event<> Opened;  ///< It has paid.

private:
    void OnCreated() override;
    void OnFrame() override;

    Routine Reveal(float delay);
    void OpenOffer();
    void Open();

    ChestOffer _offer;
    const BuyZoneMoneySafeInstanceSettings* _settings = nullptr;
    platform::EventParameters _parameters;
    RoutineHandle _delayedShowRoutine;
    int _rewardAmount = 0;
    float _openDuration = 0;
    float _hideDuration = 0;
    bool _isDisableRequested = false;
    bool _isVisible = false;
};

/// One chest of a group, and the root of the points where it stands, one for each linked step.
struct BuyZoneMoneySafeData {
    int analyticGroupNumber = 0;
    Handle<BuyZoneMoneySafe> safe;
    Handle<GameObject> transform;
};

/// A group of chests tied to the quest line: when the quests come to one of its steps, its chests come out beside
/// the purchase that the step asks for, each promising a share of the price; opening one sends the others away, and
/// the group waits for its next step. A chest not opened by then moves on to that step's purchase. The save keeps
/// where the group stands, so that a chest not opened comes back in the next session. These chests stand in for the
/// line of `MoneySafeManager` unless the remote values choose that ("B_RV_MONEY_SAFE_AUTOTRIGGERED" off).
class BuyZoneMoneySafeManager final : public Component {
public:
    struct Setup {
        int groupNumber = 0;  ///< Its key in the save.
        const PriceListSO* priceList = nullptr;
        BuyZoneMoneySafeGeneralSettings settings;
        /// All but the first go unless the remote values keep them ("B_MONEY_SAFE_DISAPPEARING").
        std::vector<BuyZoneMoneySafeData> safesData;
        std::vector<SafeSettingWithTransforms> settingsList;  ///< In the quests' order.
    };

    explicit BuyZoneMoneySafeManager(Setup setup) : _setup(std::move(setup)) {}

    const std::vector<BuyZoneMoneySafeData>& SafesData() const { return _setup.safesData; }
    /// What the chest shown last promised.
    int LastReward() const { return _saveData->LastReward; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnQuestUpdated(const progression::Quest* quest, const progression::QuestData* step);
    Routine ShowNextSafe(std::string earnCondition, int index);
    void ShowSafe(const SafeSettingWithTransforms& entry, int reward);
    void OnSafeOpened();

    Setup _setup;
    std::shared_ptr<BuyZoneSafeGroupSaveData> _saveData;
    RoutineHandle _showNextSafeRoutine;
    bool _waitingForSessionDelay = true;
};

}  // namespace rewarded
