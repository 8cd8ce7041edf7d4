/*
 * Runs one trading visit from greeting to payment. Enable starts a routine that waits for the
 * greeting, then switches on the trigger and shows the order; from there OnFrame takes wanted
 * items one at a time from a player standing in the trigger. The saved Needs carry the progress:
 * each item taken lowers an amount, and once none is above zero CompleteTrade shuts the trade,
 * books the reward and drops the coins. Enable has to come first, since the reward code reads the
 * visit it stores.
 */
#include "units/trader/TraderInteractions.h"

#include "core/analytics/Analytics.h"
#include "core/common/Extensions.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/TraderSettingsSO.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "level/carrying/BackpackController.h"
#include "level/money/MoneyItem.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"
#include "level/progress/SimpleProgressCaller.h"
#include "units/trader/TraderViews.h"

namespace units {
namespace {

constexpr float kRewardPitchMod = 30;

TraderSaveData& Saved() {
    return SaveFile::Instance().traderData();
}

}  // namespace

void TraderInteractions::Enable(const ArrivalData& visit) {
    // Set before the routine starts, because OnFrame must already run the greeting that the
    // routine waits for.
    _enabled = true;
    // Only the address is kept, so the visit must outlive the trade and the dropping of the
    // rewards after it.
    _arrivalData = &visit;
    StartRoutine(EnableTradeAfterDialogue());
}

void TraderInteractions::Disable() {
    _setup.collider->SetEnabled(false);
    _setup.orderView->Hide();
    _enabled = false;
    _playerInRange = false;
}

void TraderInteractions::ClearBackpack() {
    _setup.backpack->ClearBackpack();
}

bool TraderInteractions::IsTradeCompleted() const {
    const TradeResourceDataByType& needs = Saved().Needs;
    // An empty order counts as completed, since all_of is true for an empty range.
    return std::all_of(needs.begin(), needs.end(), [](const auto& need) { return need.second.Amount <= 0; });
}

void TraderInteractions::OnCreated() {
    _setup.collider->SetEnabled(false);
    _setup.dialogue->Construct(_setup.settings->OpeningPhrases);
    _setup.dialogue->Finished.Subscribe(this, [this] { StartRoutine(HideDialogueAfterDelay()); });
}

void TraderInteractions::OnFrame() {
    if (!_enabled) return;
    HandleDialogue();
    HandleTrading();
}

void TraderInteractions::OnTriggerEnter(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) _playerInRange = true;
}

void TraderInteractions::OnTriggerExit(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) _playerInRange = false;
}

Routine TraderInteractions::EnableTradeAfterDialogue() {
    if (!ShouldSkipDialogue()) {
        co_await Until([&] { return Saved().DialogueFinished && !_setup.dialogue->IsShowing(); });
    }
    _stayingTime = 0;
    _droppedItemsDuringCurrentInteraction = 0;
    // Until now the trigger was off and _playerInRange stayed false, which keeps HandleTrading
    // from taking items during the greeting.
    _setup.collider->SetEnabled(true);
    _setup.orderView->Show(Saved().Needs);
    OrderShown.Invoke();
}

bool TraderInteractions::ShouldSkipDialogue() const {
    return _setup.onGiveProgress && _setup.onGiveProgress->GetProgress() == 0;
}

void TraderInteractions::HandleDialogue() {
    if (Saved().DialogueFinished || ShouldSkipDialogue()) return;
    const float distance = Distance(Shared<level::PlayerRefSO>().Object()->Position(), Position());
    const bool isNear = distance <= _setup.settings->DistanceToTriggerPhrase;
    // Acts only when the player crosses the distance; otherwise the bubble would start a new
    // phrase in every frame he is near.
    if (isNear == _setup.dialogue->IsShowing()) return;
    isNear ? _setup.dialogue->Show() : _setup.dialogue->Hide();
}

Routine TraderInteractions::HideDialogueAfterDelay() {
    co_await Seconds(_setup.settings->HideDialogueDelay);
    // With the flag set, HandleDialogue no longer reopens the bubble for a player who is still
    // near, and the wait in EnableTradeAfterDialogue can end.
    Saved().DialogueFinished = true;
    _setup.dialogue->Hide();
}

void TraderInteractions::HandleTrading() {
    const level::Player& player = *Shared<level::PlayerRefSO>().Instance();
    level::BackpackItem* item = _playerInRange && !player.IsMoving() ? FindWantedItem(player.Backpack()) : nullptr;
    if (!item) {
        // Moving, leaving or running out of wanted goods ends the streak, so the cooldown curve
        // and the pitch run start over. _lastThrowTime stays, so stepping off and back doesn't
        // skip the cooldown.
        _stayingTime = 0;
        _droppedItemsDuringCurrentInteraction = 0;
        return;
    }
    _stayingTime += Time::Delta();
    const float cooldown = _setup.settings->DropCooldownByStayingTime.Evaluate(_stayingTime);
    if (Time::Now() - _lastThrowTime >= cooldown) TakeFromPlayer(*item, player.Backpack());
}

level::BackpackItem* TraderInteractions::FindWantedItem(const level::BackpackController& backpack) const {
    for (auto item = backpack.Items().rbegin(); item != backpack.Items().rend(); ++item) {
        if (Saved().Needs.ValueOr((*item)->Type(), {}).Amount > 0) return item->Get();
    }
    return nullptr;
}

void TraderInteractions::TakeFromPlayer(level::BackpackItem& item, level::BackpackController& backpack) {
    level::Call(_setup.onTakeProgress);
    _lastThrowTime = Time::Now();
    // FindWantedItem has found a listed type with at least 1 wanted, so the result can't go below
    // zero: 3 wanted becomes 2, and 1 becomes 0.
    const int stillWanted = --Saved().Needs.At(item.Type()).Amount;

    item.Remove(backpack, {.position = item.Position(), .rotation = item.Object().Rotation()});
    item.Add(*_setup.backpack);
    backpack.RemoveSpaces();
    // Must precede CompleteTrade, which hides the view and with it the rows.
    _setup.orderView->UpdateViewAmount(item.Type(), stillWanted);
    Sounds::Play(SoundType::Drop, Sounds::RunPitch(_droppedItemsDuringCurrentInteraction++));
    if (IsTradeCompleted()) CompleteTrade();
}

void TraderInteractions::CompleteTrade() {
    Disable();
    _setup.tradeCompletedEffect->Play();
    Sounds::Play(SoundType::Quest);
    TradeCompleted.Invoke();
    GiveRewardToPlayer();
    StartRoutine(DropRewards());
}

void TraderInteractions::GiveRewardToPlayer() {
    // Everything is booked before the reports, whose listeners may save.
    SaveFile::Instance().xpData.XP += _arrivalData->ExperienceReward;
    Shared<MoneySO>().Add(_arrivalData->MoneyReward);
    Shared<GoldNuggetsSO>().Add(_arrivalData->GoldenNuggetsReward);

    level::Call(_setup.onGiveProgress);
    Shared<OnXpEarnedEvent>().Invoke();
    Analytics::ResourceFlow(ResourceFlowType::Source, "TraderOrder", _arrivalData->MoneyReward, "Trader", "Money",
                            ItemFlowReason::Progression);
}

Routine TraderInteractions::DropRewards() {
    const ArrivalData& visit = *_arrivalData;
    // Both kinds share one duration: 2 seconds with 6 coins and 2 nuggets gives 0.25 seconds an
    // item. The floor of 1 avoids dividing by zero when nothing drops.
    const float pause = visit.RewardDropDuration / float(std::max(1, visit.CoinsToDrop + visit.NuggetsToDrop));
    co_await DropItemsRoutine(_setup.coinTemplate, visit.CoinsToDrop, pause);
    co_await DropItemsRoutine(_setup.goldenNuggetTemplate, visit.NuggetsToDrop, pause);
}

Routine TraderInteractions::DropItemsRoutine(Prefab item, int amount, float timeToDropItem) {
    for (int dropped = 1; dropped <= amount; ++dropped) {
        if (timeToDropItem > 0) co_await Seconds(timeToDropItem);
        auto& coin = Instantiate(item, nullptr, Position() + kUp, RandomRotation()).Get<level::MoneyItem>();
        coin.FlyToPlayer(Sounds::RunPitch(dropped, kRewardPitchMod));
    }
}

}  // namespace units
