#include "core/popups/CloseBackground.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace core {

void CloseBackground::Show(float duration) {
    Object().SetActive(true);
    SetCatchesTaps(true);
    FadeTo(_setup.activeAlpha, duration);
}

void CloseBackground::Hide(float duration) {
    SetCatchesTaps(false);
    FadeTo(0, duration).OnComplete([this] { Object().SetActive(false); });
}

void CloseBackground::SetCatchesTaps(bool catches) {
    _setup.button->SetEnabled(catches);
}

Tween CloseBackground::FadeTo(float alpha, float duration) {
    _setup.image->KillTweens();
    return _setup.image->FadeTo(alpha, duration).SetUnscaled();
}

}  // namespace core
