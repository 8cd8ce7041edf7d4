/*
 * Connects a mission's saved record with its slot on the page: reports raise the counter, and
 * button presses are passed on as the mission's own events. Init and CleanUp are a pair guarded by
 * _listening. The registry finds the factory for a settings type.
 */
#include "progression/daily/DailyMissions.h"

#include <fmt/core.h>

#include "meta/dioramas/DioramasRoot.h"
#include "progression/daily/DailyMissionsView.h"

namespace progression {

DailyMissionBase::DailyMissionBase(const BaseDailyMissionSettings& settings, DailyMissionView& view,
                                   std::shared_ptr<DailyMissionSaveData> saveData)
    : _settings(&settings), _view(view), _saveData(std::move(saveData)) {
    _analyticsParameters["mission_id"] = settings.Id();
    view.Construct(settings, _analyticsParameters);
}

void DailyMissionBase::Init() {
    // A repeated Init subscribes nothing twice, and a claimed mission is only displayed.
    if (!_saveData->Claimed && !_listening) {
        _listening = true;
        SubscribeCounter();
        DailyMissionView& view = *_view;
        view.ClaimButton().Pressed.Subscribe(this, [this] { RewardClaimed.Invoke(*this); });
        view.ChangeMissionButton().Pressed.Subscribe(this, [this] { ChangeRequested.Invoke(*this, false); });
        view.ChangeMissionButtonByRvTickets().Pressed.Subscribe(this, [this] { ChangeRequested.Invoke(*this, true); });
    }
    _view->Init(_saveData->Counter, _saveData->Claimed);
}

void DailyMissionBase::CleanUp() {
    // A second call does nothing, while a later Init may subscribe afresh.
    if (!std::exchange(_listening, false)) return;
    UnsubscribeCounter();
    // The slot may have been destroyed before the mission.
    if (DailyMissionView* view = _view.Get()) {
        view->ClaimButton().Pressed.UnsubscribeAll(this);
        view->ChangeMissionButton().Pressed.UnsubscribeAll(this);
        view->ChangeMissionButtonByRvTickets().Pressed.UnsubscribeAll(this);
    }
}

void DailyMissionBase::Count(int amount) {
    // With a target of 10, a counter of 8 and a report of 5 give 13; later reports are then
    // ignored.
    if (_saveData->Counter >= _settings->TargetCounter) return;
    _saveData->Counter += amount;
    if (DailyMissionView* view = _view.Get()) view->OnCounterChanged(_saveData->Counter);
}

const IDailyMissionFactory& DailyMissionsFactoriesRegistry::GetFactory(std::type_index type) const {
    // Only the exact type matches; a base or derived type is not found.
    const auto found = _factories.find(type);
    if (found == _factories.end()) {
        throw std::logic_error(fmt::format("Factory for type {} is not registered.", type.name()));
    }
    return *found->second;
}

}  // namespace progression
