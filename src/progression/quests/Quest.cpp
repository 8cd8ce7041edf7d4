/*
 * Answers what the quest line asks now and where it leads. Whether a step is met is read from the
 * save on each call and not stored in the step, so the answers change as soon as a key's progress
 * does. A quest is judged by its steps, and the list functions search whichever list the save's
 * flags select at that moment. Places come from the targets that have signed up, unless a load or
 * a led animal has to be dealt with first.
 */
#include "progression/quests/Quest.h"

#include "animals/feeders/IFeeder.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/yards/AnimalsManager.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"
#include "level/ropes/SimpleRope.h"
#include "platform/RemoteConfig.h"
#include "progression/quests/QuestTargets.h"
#include "rewarded/feeders/HayFeederStatus.h"

namespace progression {
namespace {

bool HasReached(const std::string& key, int level) {
    return SaveFile::Instance().GetProgress(key) >= level;
}

bool PlayerCarries(ResourceType load) {
    const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance();
    if (!player) return false;
    const level::IItemsHolder& hands = player->ItemsHolder();
    return (hands.IsHolding() && hands.ItemType() == load) || player->Backpack().CanTake(load);
}

/// The place of a delivery's load while the player carries none of it, and otherwise its target.
GameObject* LoadFirst(GameObject* target, const std::string& fetchCondition, ResourceType load) {
    // The load's place is looked up even when `target` is null, so a delivery can lead there
    // before its target exists.
    if (fetchCondition.empty() || PlayerCarries(load)) return target;
    return Shared<QuestTargets>().TargetOf(fetchCondition, 1);
}

/// The rope takes one animal at a time: a player sent to take an animal while he leads another is first shown where
/// hers is going, since he would otherwise stand beside the one asked for and nothing would happen.
GameObject* LeadFirst(GameObject* target) {
    const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance();
    const animals::BaseAnimal* led = player ? player->Rope().GetAnimal() : nullptr;
    if (!target || !led || &led->Object() == target || !target->Find<animals::BaseAnimal>()) return target;
    GameObject* door = led->Manager().DoorFor(*led);
    return door ? door : target;
}

/// A trough with food in it has nothing to ask: those who eat from it will soon give what the step waits for.
bool IsWanting(const GameObject* place) {
    const animals::IFeeder* feeder = place ? place->Find<animals::IFeeder>() : nullptr;
    return place && (!feeder || feeder->IsEmpty());
}

QuestData* FindSubStep(Quest& quest, std::string_view name) {
    for (QuestData& step : quest.SubQuests) {
        if (step.Name == name) return &step;
    }
    return nullptr;
}

}  // namespace

bool QuestData::HasCondition() const {
    return HasReached(Condition, Level);
}

bool QuestData::HasWaitingCondition() const {
    return !ShouldWaitCondition || HasReached(WaitingCondition, WaitingLevel);
}

GameObject* QuestData::Target() const {
    return NamedTarget ? NamedTarget.Get() : Shared<QuestTargets>().TargetOf(Condition, Level);
}

GameObject* QuestData::NextStop() const {
    GameObject* target = Target();
    // The meanwhile place stands in just while the target is missing. If it is a trough that still
    // has food, the answer is null and the arrows have nowhere to lead.
    if (!target && !MeanwhileCondition.empty()) {
        GameObject* meanwhile = Shared<QuestTargets>().TargetOf(MeanwhileCondition, 1);
        return IsWanting(meanwhile) ? LoadFirst(meanwhile, MeanwhileFetchCondition, MeanwhileLoad) : nullptr;
    }
    // The led animal is considered first and the load last, so a missing load wins over both the
    // target and the door.
    return LoadFirst(LeadFirst(target), FetchCondition, Load);
}

int QuestData::EarnCost(const PriceListSO& prices) const {
    const PriceItem* price = IsEarn ? prices.GetItem(EarnCondition) : nullptr;
    if (!price || price->Costs.empty()) return 0;
    // Levels count from 1 and are held to the list: with three prices, level 2 reads index 1,
    // level 5 reads index 2 and level 0 reads index 0.
    return price->Costs[std::clamp(EarnLevel - 1, 0, Count(price->Costs) - 1)];
}

std::span<const QuestData> Quest::Steps() const {
    // The single step is viewed in place, not copied, so a pointer that `Current` takes from here
    // holds as long as the quest and its `SubQuests` stay where they are.
    return SubQuests.empty() ? std::span(&QuestData, 1) : std::span(SubQuests);
}

const QuestData* Quest::Current() const {
    // Steps may be met out of order: with the first and third of three met, this gives the second,
    // while `GetCheckmarks` counts two.
    for (const auto& step : Steps()) {
        if (!step.HasCondition()) return &step;
    }
    return nullptr;
}

std::vector<std::string> Quest::GetCompletedNames() const {
    std::vector<std::string> names;
    for (const auto& step : Steps()) {
        if (step.HasCondition()) names.push_back(step.Name);
    }
    return names;
}

Quest::Checkmarks Quest::GetCheckmarks() const {
    if (SubQuests.empty()) return {};
    return {.total = Count(SubQuests), .met = Count(GetCompletedNames())};
}

int Quest::GetSubIndex(std::string_view subName) const {
    for (int index = 0; index < Count(SubQuests); ++index) {
        if (SubQuests[index].Name == subName) return index;
    }
    return 0;
}

bool Quest::ReachedRequiredCondition() const {
    return !HasRequiredCondition || HasReached(RequiredCondition, RequiredLevel);
}

bool Quest::ShouldSkipByCondition() const {
    return CheckForSkipCondition && HasReached(ConditionToSkip, ConditionToSkipLevel);
}

bool Quest::IsAutoComplete() const {
    if (AutoComplete) return true;

    const auto isMet = [this](QuestAutoCompleteConditionFlags flag) {
        if (flag == QuestAutoCompleteConditionFlags::IsRuvelCondition) return IsAutoCompleteByRuvel();
        return Shared<rewarded::HayFeederStatus>().IsFeederActive;
    };
    const auto& flags = AutoCompleteConditionFlagsList;
    // `all_of` is true for an empty list, so without the first test a quest with no flags would
    // complete itself.
    return !flags.empty() && std::all_of(flags.begin(), flags.end(), isMet);
}

bool Quest::IsAutoCompleteByRuvel() const {
    return !AutoCompleteRuvelCondition.empty() &&
           Shared<platform::RemoteConfig>().Flag(AutoCompleteRuvelCondition).value_or(false);
}

std::vector<Quest>& QuestListSO::Active() {
    const SaveFile& save = SaveFile::Instance();
    // With both flags on, the horses list wins; a chosen list that is empty is passed over for the
    // next.
    if (save.abHorsesSwitched && !AbHorsesSwitchQuests.empty()) return AbHorsesSwitchQuests;
    if (save.abXpProgression && !AbXpProgressionQuests.empty()) return AbXpProgressionQuests;
    return Quests;
}

int QuestListSO::GetQuestIndex(const Quest* quest) {
    const std::vector<Quest>& quests = Active();
    for (int index = 0; index < Count(quests); ++index) {
        if (&quests[index] == quest) return index;
    }
    return -1;
}

const Quest* QuestListSO::GetNextQuest(const Quest* current) {
    // A null `current` has index -1, so the search starts at 0, as it does for a quest from a list
    // that is not active. After the last quest the span is empty and the answer is null.
    for (const Quest& quest : std::span(Active()).subspan(GetQuestIndex(current) + 1)) {
        if (quest.ReachedRequiredCondition() && !quest.ShouldSkipByCondition() && !quest.IsCompleted()) return &quest;
    }
    return nullptr;
}

const Quest* QuestListSO::FindQuest(std::string_view name) {
    for (Quest& quest : Active()) {
        if (quest.Name() == name || FindSubStep(quest, name)) return &quest;
    }
    return nullptr;
}

const QuestData* QuestListSO::FindQuestData(std::string_view name) {
    for (Quest& quest : Active()) {
        if (quest.QuestData.Name == name) return &quest.QuestData;
        if (const QuestData* step = FindSubStep(quest, name)) return step;
    }
    return nullptr;
}

void QuestListSO::SetTargetTransformByQuestName(GameObject& target, std::string_view name) {
    for (Quest& quest : Active()) {
        if (QuestData* step = quest.Name() == name ? &quest.QuestData : FindSubStep(quest, name)) {
            // From now on `Target` answers with this place rather than the one found by key; a
            // later call for the same name replaces it.
            step->NamedTarget = target;
            return;
        }
    }
}

QuestListSO::Match QuestListSO::FindQuestAndQuestDataByCondition(std::string_view key) {
    for (const Quest& quest : Active()) {
        for (const QuestData& step : quest.Steps()) {
            // Met steps are passed over: when two steps wait for the same key at levels 1 and 2,
            // progress 1 makes this find the second.
            if (step.Condition == key && !step.HasCondition()) return {&quest, &step};
        }
    }
    return {};
}

bool IsRewardPending() {
    return !SaveFile::Instance().questPendingRewards().empty();
}

}  // namespace progression
