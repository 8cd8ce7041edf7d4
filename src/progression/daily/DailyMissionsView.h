#pragma once

#include "core/references/BaseRefSO.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace level {
class ActivationPlate;
class SimpleProgressCaller;
}  // namespace level

namespace meta {
class PressableButton;
}

namespace progression {

using platform::EventParameters;

class BaseDailyMissionSettings;
class DailyMissionsManager;

/// One mission's row on the missions page: what to do, how far it got, its badges and its buttons.
class DailyMissionView final : public Component {
public:
    struct Setup {
        Handle<Image> icon;
        Handle<Text> description;
        Handle<Image> progressBar;
        Handle<Text> progressText;
        Handle<Text> reward;
        Handle<GameObject> rewardBox;
        Handle<meta::PressableButton> changeMissionButton;  ///< For a video.
        Handle<meta::PressableButton> claimButton;
        Handle<meta::PressableButton> changeMissionByRvTickets;
        Handle<GameObject> claimed;  ///< The mark of a claimed mission.
    };

    explicit DailyMissionView(Setup setup) : _setup(std::move(setup)) {}

    const BaseDailyMissionSettings* Settings() const { return _settings; }
    bool IsClaimed() const { return _isClaimed; }
    meta::PressableButton& ChangeMissionButton() const { return *_setup.changeMissionButton; }
    meta::PressableButton& ChangeMissionButtonByRvTickets() const { return *_setup.changeMissionByRvTickets; }
    meta::PressableButton& ClaimButton() const { return *_setup.claimButton; }
    const EventParameters& AnalyticsParameters() const { return _analyticsParameters; }
    /// The number that the row shows, once its count has run.
    int ShownCounter() const { return _previousCounter; }
    const Text& ProgressText() const { return *_setup.progressText; }

    void Construct(const BaseDailyMissionSettings& settings, EventParameters analyticsParameters);
    void Init(int counter, bool claimed);
    void OnCounterChanged(int counter);
    /// Shows the change buttons that fit the tickets the player has.
    void UpdateState();
    void ResetVisuals();

    /// The row has turned to its claimed look by its own claim button.
    Event<DailyMissionView&> Claimed;

private:
    void OnCreated() override;

    void ShowDescription();
    void ShowProgress(int shown);
    void ShowCompleted();
    void OnClaimed(bool fromLoad);
    bool ChangeShown() const;

    Setup _setup;
    const BaseDailyMissionSettings* _settings = nullptr;
    EventParameters _analyticsParameters;
    bool _isClaimed = false;
    int _previousCounter = 0;
    Tween _count;
    Tween _pulse;
};

/// The burst of badges that fly from a claimed row to the badge counter.
class DailyMissionRewardEffect final : public Component {
public:
    struct Setup {
        Prefab badgeIcon;      ///< One badge.
        Vec2 amount{20, 30};   ///< How many, the upper bound excluded.
        float maxRadius = 10;  ///< In canvas units, times ten: how far they spread before they fly.
        float moveToCircleDuration = 0.1f;
        float moveFromCircleDelay = 0.1f;
        Vec2 flyDuration{0.8f, 1.2f};
        Vec2 midPointOffset{10, 20};
    };

    explicit DailyMissionRewardEffect(Setup setup) : _setup(std::move(setup)) {}

    /// How long the player waits before the badges count: until the first of them lands.
    float MinimumDuration() const { return 2 * _setup.moveFromCircleDelay + _setup.flyDuration.x; }
    void Play(Vec2 spawnPoint, const UiRect& target);
    int InFlight() const { return _inFlight; }

private:
    Routine PlayRoutine(Vec2 spawnPoint, Handle<UiRect> target);

    Setup _setup;
    int _inFlight = 0;
};

/// The missions page of the shop: one row to a mission, and the time to the next day's.
class DailyMissionsView final : public Component {
public:
    struct Setup {
        Handle<GameObject> page;
        Handle<Text> newQuestsTimer;
        Handle<DailyMissionRewardEffect> effect;
        Handle<UiRect> badgesIcon;  ///< Where the badges fly.
        std::vector<Handle<DailyMissionView>> dailyMissionsViews;
        Handle<GameObject> tutorialFinger;  ///< Its pivot is its tip.
        Vec2 fingerOffset{64, -22};         ///< Where the tip points, from the middle of a claim button.
        std::string quest;                  ///< During which the finger shows.
        Handle<level::SimpleProgressCaller> openDailyMissionsProgressCaller;
        Handle<GameObject> lockedNote;  ///< Shown while the missions are locked.
    };

    explicit DailyMissionsView(Setup setup) : _setup(std::move(setup)) {}

    void Show();
    void Hide();

    void Init();
    DailyMissionView& GetView();
    void ResetVisuals(const BaseDailyMissionSettings& settings);
    void ResetVisuals();
    void UpdateTimeLeft(int hours, int minutes, int seconds);
    void UpdateMissionsState();
    void HideTutorialFingerIfNeeded();
    bool IsTutorialFingerShown() const;
    /// The claim button that the finger points at, if any.
    const GameObject* TutorialFingerTarget() const { return _fingerTarget.Get(); }
    void CleanUp();
    float MinimumEffectDuration() const;
    void SetUnlocked(bool unlocked);

    const std::vector<Handle<DailyMissionView>>& Slots() const { return _setup.dailyMissionsViews; }
    const Text& Timer() const { return *_setup.newQuestsTimer; }
    DailyMissionRewardEffect& Effect() const { return *_setup.effect; }

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void Sort();
    void ShowTutorialFinger();
    void OnSlotClaimed(DailyMissionView& view);

    Setup _setup;
    std::vector<DailyMissionView*> _notUsedViews;
    bool _sortRequested = true;
    Tween _finger;
    Handle<GameObject> _fingerTarget;
};

using DailyMissionsViewRefSO = BaseRefSO<DailyMissionsView>;
using DailyMissionsViewRefSetter = BaseRefSetter<DailyMissionsView>;

/// The missions' house on the ranch: it stands once the missions are unlocked, and its plate opens their page.
class DailyMissionsHouse final : public Component {
public:
    struct Setup {
        Handle<level::ActivationPlate> enterTrigger;
        Handle<GameObject> house;                     ///< Hidden until the missions unlock.
        Handle<level::SimpleProgressCaller> onShown;  ///< Called whenever it stands; may be none.
    };

    explicit DailyMissionsHouse(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFirstFrame() override;
    void Reveal(bool pop);
    void Enter();

    Setup _setup;
};

/// Opens the shop on the missions' page.
void OpenDailyMissionsPage();

}  // namespace progression
