/*
 * Fades the dimmed screen behind a popup and keeps the shared `DimmedScreens` count in step with
 * it. `Hide` lowers the count and stops taps at once, but the object stays active until its fade
 * completes.
 */
#include "core/popups/CloseBackground.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace core {

void CloseBackground::Show(float duration) {
    Object().SetActive(true);
    SetCounted(true);
    SetCatchesTaps(true);
    FadeTo(_setup.activeAlpha, duration);
}

void CloseBackground::Hide(float duration) {
    SetCounted(false);
    SetCatchesTaps(false);
    FadeTo(0, duration).OnComplete([this] { Object().SetActive(false); });
}

void CloseBackground::SetCounted(bool counted) {
    // Repeated calls count once, so destroying a screen after `Hide` does not subtract it twice.
    if (counted == _isCounted) return;
    _isCounted = counted;
    DimmedScreens& screens = Shared<DimmedScreens>();
    screens.count += counted ? 1 : -1;
    // Raised after the count has moved, because listeners read the new count.
    screens.Changed.Invoke();
}

void CloseBackground::SetCatchesTaps(bool catches) {
    _setup.button->SetEnabled(catches);
}

Tween CloseBackground::FadeTo(float alpha, float duration) {
    _setup.image->KillTweens();
    return _setup.image->FadeTo(alpha, duration).SetUnscaled();
}

}  // namespace core
