/*
 * Switches objects and outlines according to saved progress counts. One class shows its object at
 * the first count above 0; the other lights its outlines for a progress caller and puts them out
 * when that caller reports.
 */
#include "level/progress/ProgressReactors.h"

#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/render/ModelRenderer.h"

namespace level {

void EnableOnProgress::OnCreated() {
    if (IsReached()) return;
    Shared<ProgressEvent>().Subscribe(this, &EnableOnProgress::Refresh);
    Object().SetActive(false);
}

void EnableOnProgress::Refresh() {
    if (!IsReached()) return;
    Shared<ProgressEvent>().Unsubscribe(this, &EnableOnProgress::Refresh);
    Object().SetActive(true);
}

bool EnableOnProgress::IsReached() const {
    return SaveFile::Instance().GetProgress(_progress) > 0;
}

void ProgressOutliner::EnableOutlineIfCondition(Handle<SimpleProgressCaller> progressCaller) {
    // With a limit of 0, the first caller accepted is the only one; with a higher limit, a later
    // caller may replace it.
    const bool outlinedOnce = _simpleProgressCaller && _setup.maxProgressToEnable == 0;
    if (outlinedOnce || !progressCaller || progressCaller->GetProgress() > _setup.maxProgressToEnable) return;
    if (_simpleProgressCaller) _simpleProgressCaller->OnCalled.UnsubscribeAll(this);
    _simpleProgressCaller = progressCaller;
    EnableOutline(true);
    progressCaller->OnCalled.Subscribe(this, &ProgressOutliner::OnCalled);
}

void ProgressOutliner::EnableOutline(bool enabled) {
    for (const Handle<Outliner>& outliner : _setup.outlinables) outliner->SetEnabled(enabled);
}

void ProgressOutliner::OnCalled() {
    EnableOutline(false);
    // The handle is kept after unsubscribing, because the check for an earlier outline reads it.
    if (_simpleProgressCaller) _simpleProgressCaller->OnCalled.UnsubscribeAll(this);
}

}  // namespace level
