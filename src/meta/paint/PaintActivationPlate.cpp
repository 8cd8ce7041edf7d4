/*
 * Shows the plate once its progress key is reached, and turns its activation into the event that
 * opens painting mode. PaintManager and PaintUI both listen for that event, so the plate knows
 * neither of them.
 */
#include "meta/paint/PaintActivationPlate.h"

#include "ads/service/AdsService.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "level/plates/ActivationPlate.h"
#include "meta/paint/PaintableObject.h"
#include "progression/quests/QuestTargets.h"

namespace meta {

void PaintActivationPlate::OnCreated() {
    _setup.triggerFill->OnActivated.Subscribe(this, &PaintActivationPlate::OnActivated);
    if (!_setup.pointedBy.empty()) {
        Shared<progression::QuestTargets>().SetTargetTransformByCondition(_setup.triggerFill->Object(),
                                                                          _setup.pointedBy);
    }
    // The quest target is registered before this return, so quests know the plate even while it is
    // hidden.
    if (IsUnlocked()) return;
    _setup.triggerFill->Object().SetActive(false);
    Shared<ProgressEvent>().Subscribe(this, &PaintActivationPlate::AppearIfUnlocked);
}

bool PaintActivationPlate::IsUnlocked() const {
    return _setup.progressToShow.empty() || SaveFile::Instance().GetProgress(_setup.progressToShow) > 0;
}

void PaintActivationPlate::AppearIfUnlocked() {
    // The progress event does not say which key moved, so each one leads to a fresh look at the
    // save.
    if (!IsUnlocked()) return;
    // Later progress must not pop the plate up again.
    Shared<ProgressEvent>().Unsubscribe(this, &PaintActivationPlate::AppearIfUnlocked);
    GameObject& plate = _setup.triggerFill->Object();
    plate.SetActive(true);
    DoPopUp(plate);
}

void PaintActivationPlate::OnActivated() {
    PaintableObject& object = *_setup.paintableObject;
    Shared<PaintableSelectEvent>().Invoke(object);
    Analytics::Design("Paint", "Name", object.Settings().displayName);
    // PaintManager brings the banner back a second after painting ends.
    ads::AdsService::HideBanner();
}

}  // namespace meta
