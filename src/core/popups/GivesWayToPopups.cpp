#include "core/popups/GivesWayToPopups.h"

#include "core/popups/CloseBackground.h"
#include "engine/ui/Canvas.h"

namespace core {

void GivesWayToPopups::OnCreated() {
    DimmedScreens& screens = Shared<DimmedScreens>();
    screens.Changed.Subscribe(this, &GivesWayToPopups::Fade);
    _setup.group->SetAlpha(screens.count > 0 ? 0 : 1);
}

void GivesWayToPopups::Fade() {
    _setup.group->KillTweens();
    // In real time, as the popups' own fades run.
    _setup.group->FadeTo(Shared<DimmedScreens>().count > 0 ? 0 : 1, kPopDuration).SetUnscaled();
}

}  // namespace core
