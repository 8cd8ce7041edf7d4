#pragma once

#include <set>

#include "core/references/BaseRefSO.h"
#include "engine/base/Random.h"
#include "platform/DateTime.h"
#include "progression/daily/DailyMissions.h"

namespace core {
struct GeneralDailyMissionsSaveData;
}

namespace level {
class SimpleProgressCaller;
}

namespace progression {

class DailyMissionsView;

/// The day's missions of the ranch being played: draws them, or brings back the saved ones, counts the time to local
/// midnight, when every ranch gets new ones, pays the badges of a claim and swaps a mission for a ticket or a video.
class DailyMissionsManager final : public Component {
public:
    struct Setup {
        std::shared_ptr<const GeneralDailyMissionsSettings> settings;
        Handle<level::SimpleProgressCaller> simpleProgressCaller;  ///< Called at every claim; may be none.
        bool debugIgnoreSave = false;  ///< Every start empties the saved missions and draws anew.
    };

    explicit DailyMissionsManager(Setup setup);
    ~DailyMissionsManager() override;

    bool IsUnlocked() const;
    /// Once, when the missions unlock.
    Event<> Unlocked;
    bool CanClaimAnyMissions() const;

    const std::vector<std::unique_ptr<IDailyMission>>& Missions() const { return _missions; }
    /// The moment of the next reset, local time.
    platform::DateTime ResetMoment() const { return _questsUpdateDateTime; }
    /// Claims whose badges are still on their way.
    int PendingClaims() const { return _pendingClaims; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    DailyMissionsView& View() const;
    const std::vector<const BaseDailyMissionSettings*>& Pool() const;
    void Restore();
    void Draw(bool firstCreation);
    void SetNextReset();
    const BaseDailyMissionSettings* Pick(const std::vector<DailyMissionDifficulty>& difficulties);
    void AddNew(const BaseDailyMissionSettings& settings);
    void Build(const BaseDailyMissionSettings& settings, std::shared_ptr<DailyMissionSaveData> record);
    void Release(IDailyMission& mission);
    void OnProgress(const std::string& key);
    void OnRewardClaimed(IDailyMission& mission);
    void OnChangeRequested(IDailyMission& mission, bool byTicket);
    void Change(IDailyMission& mission);
    void Reset();

    Setup _setup;
    const GeneralDailyMissionsSettings& _settings;
    GeneralDailyMissionsSaveData* _generalSaveData;
    DailyMissionsFactoriesRegistry _factoriesRegistry;
    std::vector<std::unique_ptr<IDailyMission>> _missions;
    std::vector<const BaseDailyMissionSettings*> _possibleMissions;  ///< In pool order.
    std::vector<const BaseDailyMissionSettings*> _firstIncludedMissions;
    platform::DateTime _questsUpdateDateTime;
    float _effectDelay = 1;
    int _pendingClaims = 0;
    bool _listening = false;
};

using DailyMissionsManagerRefSO = BaseRefSO<DailyMissionsManager>;
using DailyMissionsManagerRefSetter = BaseRefSetter<DailyMissionsManager>;

}  // namespace progression
