#pragma once

#include <span>

#include "core/Game.h"
#include "core/kinds/ResourceType.h"
#include "engine/base/NamedEnum.h"
#include "engine/ui/Sprite.h"

namespace core {
struct PriceListSO;
}

namespace progression {

/// One step of a quest: a progress key that has to reach a level, and how the player is led there.
struct QuestData {
    std::string Name;
    std::string BubbleText = "New Quest";
    std::string Condition;
    int Level = 1;

    bool IsEarn = false;  ///< The player has to save up the `EarnLevel`-th price of `EarnCondition`.
    std::string EarnCondition;
    int EarnLevel = 1;
    bool IsCounter = false;

    bool ShouldWaitCondition = false;  ///< Held back until `WaitingCondition` reaches `WaitingLevel`.
    bool ShowQuestUIWhileWaiting = true;
    std::string WaitingCondition;
    int WaitingLevel = 1;

    bool ShowHeroArrow = false;
    bool ShowBubble = true;
    bool ShowBubbleOnlyIfCurrentQuestData = true;
    bool ShowCam = true;
    float BeforeCameraDelay = 0;

    /// For a delivery: the key that is earned where its `Load` is picked up.
    std::string FetchCondition;
    ResourceType Load = ResourceType::Hay;

    /// Where the arrows lead while nothing offers what the step asks for, such as hungry cows that give no milk: a
    /// key, and the load and the key of the place that it comes from, as for a delivery. A trough counts only once
    /// it is empty.
    std::string MeanwhileCondition;
    std::string MeanwhileFetchCondition;
    ResourceType MeanwhileLoad = ResourceType::Hay;
    /// In English: what the note at the foot of the screen says while the arrows have nowhere to lead, such as while
    /// the herd eats and none of it is ready yet.
    std::string Hint;

    Handle<GameObject> NamedTarget;  ///< A place that signed up for this very step.

    bool HasCondition() const;
    bool HasWaitingCondition() const;
    /// The step's own place, or else wherever its key is earned; none when nothing has signed up.
    GameObject* Target() const;
    /// Where the arrows lead: to the load while the player carries none of it, and otherwise to the target, or to the
    /// `Meanwhile` place while there is no target. An animal to take waits until the one on his rope is delivered.
    GameObject* NextStop() const;
    /// 0 when there is nothing to save up for.
    int EarnCost(const PriceListSO& prices) const;
};

NAMED_ENUM(QuestAutoCompleteConditionFlags, IsFeederActive, IsRuvelCondition);

/// One goal of the quest line: a single step, or a list of them.
struct Quest {
    struct Checkmarks {
        int total = 0;
        int met = 0;
    };

    std::string DisplayDescription = "New Quest";
    std::string GroupName;  ///< Its name when it has sub-steps.
    Sprite Icon;
    Sprite AdditionalIcon;

    bool CheckForSkipCondition = false;
    std::string ConditionToSkip;
    int ConditionToSkipLevel = 1;
    bool HasRequiredCondition = false;
    std::string RequiredCondition;
    int RequiredLevel = 1;

    int MoneyReward = 10;
    bool AutoComplete = false;
    std::string AutoCompleteRuvelCondition;
    std::vector<QuestAutoCompleteConditionFlags> AutoCompleteConditionFlagsList;

    progression::QuestData QuestData;  ///< Never tested when there are sub-steps.
    std::vector<progression::QuestData> SubQuests;

    const std::string& Name() const { return SubQuests.empty() ? QuestData.Name : GroupName; }
    /// The steps that count: the sub-steps, or the main step alone.
    std::span<const progression::QuestData> Steps() const;
    /// The first step that is not met; null when the quest is completed.
    const progression::QuestData* Current() const;
    bool IsCompleted() const { return !Current(); }
    std::vector<std::string> GetCompletedNames() const;
    /// Of the sub-steps only.
    Checkmarks GetCheckmarks() const;
    /// 0 for an unknown name.
    int GetSubIndex(std::string_view subName) const;

    bool ReachedRequiredCondition() const;
    bool ShouldSkipByCondition() const;
    bool IsAutoComplete() const;
    bool IsAutoCompleteByRuvel() const;
};

/// The quest line of the loaded ranch: `Shared<QuestListSO>()`. Every lookup takes the first match, or answers null.
struct QuestListSO {
    /// What the saved quest reads when the line is over, and when it is to start again.
    static constexpr std::string_view kCompleted = "Completed";
    static constexpr std::string_view kForceStart = "ForceStartQuestLine";

    std::vector<Quest> Quests;
    std::vector<Quest> AbHorsesSwitchQuests;
    std::vector<Quest> AbXpProgressionQuests;
    float XpPerQuest = 10;
    /// What leads a player who saves up for a purchase while nothing is left to sell: its `Meanwhile` place, where
    /// more goods come from, and its `Hint` instead of the note that sends him to the market.
    QuestData SavingUp;

    /// The list that the save's A/B flags choose.
    std::vector<Quest>& Active();

    /// -1 when it is not in the active list.
    int GetQuestIndex(const Quest* quest);
    /// The first later quest that is open to the player and not done yet.
    const Quest* GetNextQuest(const Quest* current);
    /// By its own name or that of a step.
    const Quest* FindQuest(std::string_view name);
    const QuestData* FindQuestData(std::string_view name);
    void SetTargetTransformByQuestName(GameObject& target, std::string_view name);

    struct Match {
        const Quest* quest = nullptr;
        const QuestData* step = nullptr;
    };
    /// The first step that still waits for this key, so that each purchase at a plate finds its own quest.
    Match FindQuestAndQuestDataByCondition(std::string_view key);
};

/// Whether a completed quest's money has yet to be claimed. Arrows, bubbles and cameras hold back meanwhile.
bool IsRewardPending();

}  // namespace progression
