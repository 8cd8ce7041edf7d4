/*
 * Fills the bar by current over maximum, and keeps a shown flag so that repeated Show or Hide
 * calls do not replay their pop.
 */
#include "core/fillbars/FillBar.h"

#include "engine/ui/Image.h"

namespace core {

void FillBar::Init(float max, bool show) {
    _max = max;
    if (!show) return _setup.bar->SetFillAmount(0);

    _showed = true;
    PopUp();
}

void FillBar::SetCurrent(float current) {
    // A maximum of 0 gives an empty bar instead of a division by zero; 3 of 4 fills 0.75.
    _setup.bar->SetFillAmount(_max > 0 ? current / _max : 0);
}

float FillBar::Fill() const {
    return _setup.bar->FillAmount();
}

void FillBar::Show() {
    if (_showed) return;
    _showed = true;
    PopUp();
}

void FillBar::Hide() {
    if (!_showed) return;
    _showed = false;
    DoPopDown(Object());
}

void FillBar::PopUp(float percent, bool fromInitialScale) {
    if (fromInitialScale) Object().SetLocalScale(GetSetInitialScale(Object()));
    DoPulse(Object(), {.percent = percent});
}

void FillBar::OnCreated() {
    if (!_showed) PopDownAtOnce(Object());
}

}  // namespace core
