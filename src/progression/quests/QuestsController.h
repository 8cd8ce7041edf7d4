#pragma once

#include "core/references/BaseRefSO.h"
#include "economy/market/SaleWatch.h"
#include "progression/quests/Quest.h"

namespace engine {
class VirtualCamera;
}

namespace progression {

/// Takes back progress when the ranch loads in the middle of a quest that cannot be resumed half done.
struct StartRules {
    std::string QuestName;
    std::vector<std::string> ExceptProgresses;  ///< Nothing is taken back once any of these has been raised.
    std::vector<std::string> ProgressesToRevert;
};

/// Leads the player along the ranch's quest line. It watches the progress keys, pays XP for each step, leaves each
/// quest's money for the panel to pay out, and shows where the next step is. Those who display the line follow
/// `QuestUpdatedEventSO`.
class QuestsController final : public Component {
public:
    struct Setup {
        const PriceListSO* priceList = nullptr;
        Handle<VirtualCamera> questCamera;  ///< On an inactive object of its own.
        float cameraDuration = 1.5f;
        bool startQuestsLineOnInit = false;  ///< Otherwise the line waits for `QuestStartEventSO`.
        std::vector<StartRules> startRules;
        /// The key counted where someone takes an animal, and the one counted where he brings her. Nobody leads or
        /// carries anything into a new start, so at each start the first is taken back to the second.
        OrderedMap<std::string, std::string> deliveries;
    };

    explicit QuestsController(Setup setup) : _setup(std::move(setup)) {}

    /// Raises whatever the current quest still asks for.
    void AutoCompleteQuest();
    /// Shows the current step's place again, as a tap on the panel asks.
    void ShowCam();

    /// Both are null before the line starts and after it ends.
    const Quest* CurrentQuest() const { return _quest; }
    const QuestData* CurrentQuestData() const { return _currentQuestData; }
    bool IsCurrentQuestData(std::string_view name) const;
    /// True too for a step that costs nothing.
    bool HasEnoughMoneyForEarnQuest() const;
    /// While the player saves up for the current step and nothing is left to sell: the ranch's lead to more goods.
    const QuestData* SavingUpLead() const;
    /// The step whose place every arrow of the line points at: the lead to more goods while there is one, and
    /// otherwise the current step once it is due. Null while a reward waits to be claimed, so that no arrow shows.
    const QuestData* PointedStep() const;
    /// While the player saves up, as last seen: what he has to sell and collect. Empty otherwise.
    const economy::SaleWatch::Stock& AtHand() const { return _atHand; }
    /// While the player saves up: whether selling what is at hand and collecting the takings would bring what the
    /// current step still costs.
    bool IsMoneyAtHand() const;

    /// The name of the step whose bubble should show itself.
    Event<const std::string&> ForceShowBubble;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    /// The animals that were on their way have to be taken again: at a start all of them, and when the player lets
    /// go only those that `quest` asks for, since hired hands may be leading others meanwhile.
    void TakeBackUndelivered(const Quest* quest = nullptr) const;
    void ApplyStartRules() const;
    /// What a restart undoes is undone, and the quest goes on from there.
    void OnLetGo();
    Routine InitSoon();
    bool IsSavingUp() const;
    Routine WatchSales();
    /// At each step's start too, so that its arrows know from the first frame whether they lead to more goods.
    void LookForSales();
    void Init();
    void OnStartRequested();
    void StartLine();

    void BeginQuest();
    Routine BeginWhenDue(const QuestData* step);
    void OnProgress(const std::string& key);
    void CompleteStep();
    void Advance();

    GameObject* CurrentTarget() const;
    /// Shows the place of `step`, the one current when the shot was asked for, unless another has taken its turn.
    Routine FlyToNewStep(const QuestData* step);
    Routine FlyToOnTap();
    Routine LookAt(Handle<GameObject> target);
    void ReleaseCamera();
    void StopCameras();

    Setup _setup;
    const Quest* _quest = nullptr;
    const QuestData* _currentQuestData = nullptr;
    int _completedSubs = 0;  ///< The sub-steps of the current quest that XP has been paid for.
    RoutineHandle _waitRoutine;
    RoutineHandle _cameraRoutine;
    RoutineHandle _tapCameraRoutine;
    float _initialCameraFollowYOffset = 0;
    bool _cameraOnClickEnqueued = false;
    Hold _moment;  ///< The popup queue, while a shot flies to the quest's target.
    economy::SaleWatch _sales;
    economy::SaleWatch::Stock _atHand;
};

using QuestsControllerRefSO = BaseRefSO<QuestsController>;
using QuestsControllerRefSetter = BaseRefSetter<QuestsController>;

}  // namespace progression
