#include "level/progress/ProgressReactors.h"

#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/player/PlayerRefSO.h"

namespace level {

void SwitchOnProgress::OnCreated() {
    const bool reached = IsReached();
    if (!reached) Shared<ProgressEvent>().Subscribe(this, &SwitchOnProgress::Refresh);
    if (reached != _shownAfterwards) Object().SetActive(false);
}

void SwitchOnProgress::Refresh() {
    if (!IsReached()) return;
    Shared<ProgressEvent>().Unsubscribe(this, &SwitchOnProgress::Refresh);
    Object().SetActive(_shownAfterwards);
}

bool SwitchOnProgress::IsReached() const {
    return SaveFile::Instance().GetProgress(_progress) > 0;
}

void ProgressOutliner::EnableOutlineIfCondition(Handle<SimpleProgressCaller> progressCaller) {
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
    if (_simpleProgressCaller) _simpleProgressCaller->OnCalled.UnsubscribeAll(this);
}

void TriggerZoneProgress::OnTriggerEnter(Collider& other) {
    if (Shared<PlayerRefSO>().IsOn(other.Object())) _simpleProgressCaller->Call();
}

}  // namespace level
