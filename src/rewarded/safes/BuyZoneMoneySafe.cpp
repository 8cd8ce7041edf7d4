/*
 * Brings a group of money chests out beside the purchase that a quest step asks for, and pays a
 * share of its price. A quest update looks the step up in the settings list and starts a routine
 * that first clears away chests still out, then reckons the reward and shows the group at its new
 * places. A chest that pays tells the manager through its event, and the manager sends the others
 * away. The group's saved record carries the next index, the active flag and the last reward, from
 * which the first frame after the session delay can bring chests back.
 */
#include "rewarded/safes/BuyZoneMoneySafe.h"

#include <fmt/core.h>

#include "ads/offers/RewardedSettings.h"
#include "core/events/Channels.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "engine/base/Log.h"
#include "progression/quests/Quest.h"

namespace rewarded {
namespace {

BuyZoneSafesSaveData& Saved() {
    return SaveFile::Instance().buyZoneSafesSaveData();
}

/// The price of the next purchase of that key; none when it has no such price.
std::optional<int> NextPrice(const PriceListSO& prices, const std::string& key) {
    const PriceItem* price = prices.GetItem(key);
    // The saved progress is the index of the next cost: with costs of 100 and 200, progress 1
    // gives 200 and progress 2 gives none.
    const int level = SaveFile::Instance().GetProgress(key);
    if (!price || level < 0 || level >= Count(price->Costs)) return std::nullopt;
    return price->Costs[level];
}

}  // namespace

void BuyZoneMoneySafe::Construct(RewardedType type, float openDuration, float hideDuration) {
    _offer.SetType(type);
    _openDuration = openDuration;
    _hideDuration = hideDuration;
}

void BuyZoneMoneySafe::Init(int groupNumber) {
    _offer.PutAway(Object());
    _parameters["group_number"] = std::to_string(groupNumber);
}

void BuyZoneMoneySafe::Show(int reward, const GameObject& point, const BuyZoneMoneySafeInstanceSettings& settings) {
    // Keeps a pointer that `OpenOffer` reads much later, so the settings must outlive the chest's
    // stay; the manager passes entries of its own list.
    _settings = &settings;
    _isVisible = true;
    _rewardAmount = reward;
    _parameters["quest_name"] = settings.linkedQuestName;
    Object().SetPosition(point.Position());
    Object().SetRotation(point.Rotation());
    Object().SetActive(true);
    _delayedShowRoutine.Stop();
    _delayedShowRoutine = StartRoutine(Reveal(settings.progressShowDelay));
}

void BuyZoneMoneySafe::Hide(float duration) {
    _delayedShowRoutine.Stop();
    // Stays raised until the chest has sunk, because `ShowNextSafe` waits for it to fall before it
    // uses a departing chest again.
    _isDisableRequested = true;
    _isVisible = false;
    _offer.SinkAway();
    Tween::DelayedCall(*this, duration, [this] {
        Object().SetActive(false);
        _isDisableRequested = false;
    });
}

void BuyZoneMoneySafe::OnCreated() {
    _offer.Listen(*this, [this] { OpenOffer(); });
}

void BuyZoneMoneySafe::OnFrame() {
    _offer.UpdateBanner(_rewardAmount);
}

Routine BuyZoneMoneySafe::Reveal(float delay) {
    if (delay > 0) co_await Seconds(delay);
    _offer.ComeOut(Object(), _parameters, _rewardAmount);
}

void BuyZoneMoneySafe::OpenOffer() {
    _parameters["open_number"] = std::to_string(Saved().OpenAmount + 1);
    _parameters["reward"] = std::to_string(_offer.Offered(_rewardAmount));
    // Passes the plain amount, since the offer applies the high-value multiplier itself; the
    // raised one would be multiplied twice.
    _offer.Open(*this, _settings->offer, _parameters, _rewardAmount, [this] { Open(); });
}

void BuyZoneMoneySafe::Open() {
    ++Saved().OpenAmount;
    _offer.Pay();
    // Must be raised before the event, or `OnSafeOpened` would take this chest for one of the
    // others and hide it while its lid opens.
    _isDisableRequested = true;
    Opened.Invoke();
    Tween::DelayedCall(*this, _openDuration, [this] { Hide(_hideDuration); });
}

void BuyZoneMoneySafeManager::OnCreated() {
    // The publisher chooses between these chests and the line of them by the advert clock.
    if (!Ruvel::RvMoneySafeAutotriggered()) {
        Object().SetActive(false);
        return Object().Destroy();
    }
    std::vector<BuyZoneMoneySafeData>& safes = _setup.safesData;
    if (!Ruvel::MoneySafeDisappearing()) {
        // Stops at one chest, because `ShowNextSafe` reads the state of the whole group from the
        // first.
        while (safes.size() > 1) {
            safes.back().safe->Object().Destroy();
            safes.back().transform->Destroy();
            safes.pop_back();
        }
    }
    _saveData = RecordAt(Saved().MoneySafeGroupsSaveData, _setup.groupNumber);
    if (!Shared<ads::RewardedConfig>().IsEnabled(RewardedType::MoneySafe)) return Object().Destroy();

    Shared<QuestUpdatedEventSO>().Subscribe(this, &BuyZoneMoneySafeManager::OnQuestUpdated);
    const BuyZoneMoneySafeGeneralSettings& settings = _setup.settings;
    for (const BuyZoneMoneySafeData& data : safes) {
        data.safe->Construct(RewardedType::MoneySafe, settings.safeOpenDuration, settings.safeHideDuration);
        data.safe->Init(data.analyticGroupNumber);
        data.safe->Opened.Subscribe(this, &BuyZoneMoneySafeManager::OnSafeOpened);
    }
}

void BuyZoneMoneySafeManager::OnFrame() {
    if (!_waitingForSessionDelay || SaveFile::Instance().sessionPlayTime <= _setup.settings.sessionStartShowDelay)
        return;
    _waitingForSessionDelay = false;
    const bool anyVisible =
        std::ranges::any_of(_setup.safesData, [](const auto& data) { return data.safe->IsVisible(); });
    // `ShowNextSafe` stores the index after the step it showed, so a saved 3 brings entry 2 back,
    // at the reward saved then and not at a newly reckoned price.
    const int shown = _saveData->NextIndex - 1;
    // A ranch whose quests have since changed may no longer have the step that was shown.
    if (!_saveData->IsActive || anyVisible || shown < 0 || shown >= Count(_setup.settingsList)) return;
    ShowSafe(_setup.settingsList[shown], _saveData->LastReward);
}

void BuyZoneMoneySafeManager::OnQuestUpdated(const progression::Quest*, const progression::QuestData* step) {
    if (!step) return;
    const std::vector<SafeSettingWithTransforms>& list = _setup.settingsList;
    // Starting at the next index keeps past steps from calling the chests again. A match further
    // on skips those between: from 1, a match at 3 leaves the next index at 4.
    for (int index = std::max(_saveData->NextIndex, 0); index < Count(list); ++index) {
        if (list[index].settings.linkedQuestName != step->Name) continue;
        _showNextSafeRoutine.Stop();
        _showNextSafeRoutine = StartRoutine(ShowNextSafe(step->EarnCondition, index));
        return;
    }
}

/// A step further down the list than the next one uses its own place and share throughout, so that the chest stands
/// by the purchase whose price it shares.
Routine BuyZoneMoneySafeManager::ShowNextSafe(std::string earnCondition, int index) {
    BuyZoneMoneySafe& first = *_setup.safesData.front().safe;
    const float hideDuration = _setup.settings.safeHideDuration;
    // Chests still standing are sent off here and given time to sink. If they are already going,
    // after a payment or because a new quest update restarted this routine in mid-wait, the other
    // branch waits for them instead of hiding them twice.
    if (_saveData->IsActive && !first.IsDisableRequested()) {
        for (const BuyZoneMoneySafeData& data : _setup.safesData) data.safe->Hide(hideDuration);
        co_await Seconds(hideDuration);
    } else if (first.IsDisableRequested()) {
        co_await Until([&first] { return !first.IsDisableRequested(); });
    }
    const SafeSettingWithTransforms& entry = _setup.settingsList[index];
    const std::optional<int> price = NextPrice(*_setup.priceList, earnCondition);
    if (!price) {
        _saveData->IsActive = false;  // Its chest, if one was out, has gone.
        Log(LogLevel::Warning, fmt::format("No chest for {}: \"{}\" has no price to share",
                                           entry.settings.linkedQuestName, earnCondition));
        co_return;
    }
    // The fraction is cut off: a share of 0.25 of a price of 150 promises 37.
    _saveData->LastReward = int(entry.settings.rewardMultiplier * float(*price));
    ShowSafe(entry, _saveData->LastReward);
    _saveData->NextIndex = index + 1;
}

void BuyZoneMoneySafeManager::ShowSafe(const SafeSettingWithTransforms& entry, int reward) {
    _saveData->IsActive = true;
    // During the session delay only the record is marked; `OnFrame` shows the chests from it once
    // the delay is over.
    if (_waitingForSessionDelay) return;
    for (int i = 0; i < Count(_setup.safesData); ++i) {
        // Each entry needs a point for every chest of the group, as `at` throws when one is
        // lacking.
        _setup.safesData[i].safe->Show(reward, *entry.transforms.at(i), entry.settings);
    }
}

void BuyZoneMoneySafeManager::OnSafeOpened() {
    _saveData->IsActive = false;
    // The opened chest stands open first and then sinks, so the others take both times together:
    // with 3 and 3 seconds, all are gone after 6.
    const float going = _setup.settings.safeOpenDuration + _setup.settings.safeHideDuration;
    for (const BuyZoneMoneySafeData& data : _setup.safesData) {
        if (!data.safe->IsDisableRequested()) data.safe->Hide(going);
    }
}

}  // namespace rewarded
