#pragma once

#include "progression/quests/Quest.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace level {
class SimpleProgressCaller;
}

namespace progression {

class QuestMoneyEffectController;

/// The mark of one step on the quest panel.
class QuestCheckmark final : public Component {
public:
    struct Setup {
        Handle<GameObject> filled;
        Handle<GameObject> empty;
    };

    explicit QuestCheckmark(Setup setup) : _setup(std::move(setup)) {}

    void UpdateState(int index, Quest::Checkmarks marks);

private:
    Setup _setup;
};

/// The HUD panel of the current quest. When a quest is done it turns into a card that pays the reward, on a tap or by
/// itself, and only then shows the next. It comes in only once the tutorial's panel, in the same place, has gone, so
/// that the two never stand over each other.
class QuestUI final : public Component {
public:
    /// Has the player tap their first reward. Without a caller there is no such lesson.
    struct FirstRewardLesson {
        Handle<level::SimpleProgressCaller> onTakeFirstReward;
        Handle<GameObject> hand;
        Handle<Image> fade;
        float handDuration = 0.75f;
        float handScale = 1.25f;
    };
    struct Setup {
        const PriceListSO* priceList = nullptr;
        Handle<QuestMoneyEffectController> moneyEffectController;
        Handle<Text> text;
        Handle<Image> icon;
        Handle<Image> additionalIcon;
        Handle<Image> bg;
        Handle<GameObject> barParent;
        Handle<Image> fillBar;
        Handle<Text> counter;
        Handle<GameObject> moneyParent;  ///< Marks the bar as one of money.
        Handle<Text> reward;
        Handle<GameObject> rewardIcon;  ///< Hidden with the amount when there is nothing to pay.
        Handle<GameObject> checkmarksParent;
        std::vector<Handle<QuestCheckmark>> checkmarks;
        Sprite emptyIcon;
        Sprite defaultBg;
        Sprite completedBg;
        std::string completedText = "Mission Completed";
        float autoClaimRewardDelay = 2;
        float rewardScale = 1.2f;
        float rewardScaleDuration = 0.6f;
        bool earnProgressBarEnabled = false;
        FirstRewardLesson firstReward;
        Handle<GameObject> tutorialPanel;  ///< None on a ranch without a tutorial.
    };

    explicit QuestUI(Setup setup) : _setup(std::move(setup)) {}
    /// Where the quest is described; it shows every quest of the line in turn.
    const Text* DescriptionLabel() const { return _setup.text.Get(); }

    /// Claims the reward, or else shows where the current step is.
    void OnClick();
    /// Whether there were any.
    bool GivePendingRewards();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void OnQuestUpdated(const Quest* quest, const QuestData* step);
    void ShowQuest(const Quest& quest);
    void ShowTitle();
    void ShowMoneyBar();
    void ShowCounter();
    void ShowReward(int amount);
    void ShowRewardCard();
    void StopPulse();
    /// Pops the panel in, or nudges it if it shows already.
    void PopIn();
    Routine PopInOnceThePlaceIsFree();
    /// Whether the tutorial's panel still shows, or is still shrinking away.
    bool IsPlaceTaken() const;
    bool IsLessonShowing() const;
    /// The next quest waits for the reward's notes, so that they never cover its title.
    Routine ShowNextQuestAfter(RoutineHandle flight);
    void ShowLesson(bool shown);

    Setup _setup;
    const QuestData* _questData = nullptr;
    const Quest* _nextQuest = nullptr;  ///< The latest update, which a pending reward holds back.
    const QuestData* _nextQuestData = nullptr;
    std::string _currentQuestDescription;  ///< In English.
    Tween _rewardScaleTween;
    Tween _autoRewardTween;
    RoutineHandle _nextQuestWait;
    RoutineHandle _popInWait;
    Hold _steering;  ///< While the first reward's lesson shows.
};

}  // namespace progression
