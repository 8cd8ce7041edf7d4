/*
 * Looks at the save once per CheckDelay and, when the banner is due, asks UpgradeWatcher for a
 * turn; the Hold that comes with the turn is kept until the button is clicked. Until then the
 * object stays active but transparent and deaf to touches, because its own OnFrame does the
 * looking. A click releases both holds and switches the object off before the map is opened.
 */
#include "meta/map/GrindLevelBanner.h"

#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "level/trolley/Trolley.h"
#include "meta/map/GrindLevel.h"
#include "meta/map/MapController.h"

namespace meta {
namespace {

constexpr float kFadeDuration = 0.25f;

bool HasShown() {
    return SaveFile::Instance().grindLevel.Progress.ValueOr(GrindLevelBanner::GrindBannerShown, 0) > 0;
}

/// The player is on his way out by the trolley, and the map has not opened at the end of the ride yet.
bool IsLeavingByTrolley() {
    if (MapController::IsOnMap()) return false;
    for (const level::Trolley* trolley : Shared<Scenes>().FindAll<level::Trolley>()) {
        if (trolley->IsBoarded()) return true;
    }
    return false;
}

}  // namespace

void GrindLevelBanner::OnClick() {
    _pause.Release();
    _moment.Release();
    Object().SetActive(false);
    if (!MapController::IsOnMap()) {
        if (MapController* map = Shared<MapControllerRefSO>().Instance().Get()) map->Show();
    }
}

bool GrindLevelBanner::IsShown() const {
    return Object().IsActive() && _setup.canvasGroup->IsInteractable();
}

void GrindLevelBanner::OnCreated() {
    CanvasGroup& group = *_setup.canvasGroup;
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksInput(false);
    _setup.button->OnClick.Subscribe(this, &GrindLevelBanner::OnClick);
    if (!SaveFile::Instance().grindLevel.IsLoadingFirstTime || HasShown()) Object().SetActive(false);
}

void GrindLevelBanner::OnFrame() {
    // A queued request must not be queued again, and a held pause means that the banner is already
    // up.
    if (_waitsForTurn || _pause.IsHolding() || Time::Now() - _lastCheckTime < CheckDelay) return;
    _lastCheckTime = Time::Now();
    if (!Shared<MapControllerRefSO>().Instance() || !IsDue()) return;
    _waitsForTurn = true;
    UpgradeWatcher::Enqueue(*this, [this](Hold moment) { Show(std::move(moment)); });
}

bool GrindLevelBanner::IsDue() {
    const SaveFile& save = SaveFile::Instance();
    // One past the last campaign index: with a last index of 4, newOpenedLevel has to be 5.
    const int end = Shared<Tuning>().Global().Get<LevelListSO>().GetLastIndex() + 1;
    return save.grindLevel.IsLoadingFirstTime && save.newOpenedLevel == end && !HasShown() && !IsLeavingByTrolley() &&
           GrindLevelStatusChecker::CanEnterGrindLevel();
}

void GrindLevelBanner::Show(Hold moment) {
    // Cleared ahead of the early returns, so that a turn given up because of the trolley lets
    // OnFrame ask for another.
    _waitsForTurn = false;
    if (HasShown()) return;
    // The trolley may have been boarded while the banner waited for its turn.
    if (IsLeavingByTrolley()) return;
    SaveFile::Instance().grindLevel.Progress[std::string(GrindBannerShown)] = 1;
    _moment = std::move(moment);
    _pause = Time::HoldPause();
    CanvasGroup& group = *_setup.canvasGroup;
    // The pause taken above stops game time, so a scaled fade would stay at alpha 0.
    group.FadeTo(1, kFadeDuration).SetUnscaled();
    group.SetInteractable(true);
    group.SetBlocksInput(true);
}

}  // namespace meta
