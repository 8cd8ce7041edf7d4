/*
 * Opens and closes a window by running a canvas fade, the staggered pops of its items and a hold
 * on the `UpgradeWatcher` queue side by side. `Hide` releases the hold at once, without waiting
 * for the fade or the shrinking items. The canvas blocks input only from the end of the opening
 * fade until `Hide`.
 */
#include "core/popups/BasePopupUI.h"

#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/sound/Sounds.h"
#include "engine/ui/Canvas.h"

namespace core {
namespace {

constexpr float kFadeDuration = 0.2f;

}  // namespace

void PopupWindow::Show() {
    _queueHold = UpgradeWatcher::HoldForWindow();
    _hidden = false;
    Sounds::Play(SoundType::Popup);
    FadeTo(1).OnComplete([this] { _setup.canvas->SetBlocksInput(true); });

    float delay = _setup.delayToTween;
    for (GameObject* item : ItemObjects()) {
        // With the default setup the items start after 0.1, 0.15, 0.2 s and so on.
        DoPopUp(*item).SetDelay(delay);
        delay += _setup.rate;
    }
}

void PopupWindow::Hide() {
    // `_hidden` starts true, so hiding a window that was never shown does nothing and skips
    // `OnHidden` too.
    if (_hidden) return;

    _queueHold.Release();
    _hidden = true;
    OnHidden();
    _setup.canvas->SetBlocksInput(false);
    FadeTo(0);

    float delay = 0;
    for (GameObject* item : ItemObjects()) {
        DoPopDown(*item).SetDelay(delay);
        delay += _setup.rate;
    }
}

void PopupWindow::OnCreated() {
    _setup.canvas->SetBlocksInput(false);
    _setup.canvas->SetAlpha(0);
}

void PopupWindow::OnFirstFrame() {
    // Called for its side effect: it records the size each item will pop up to, unless one is
    // already known.
    for (const GameObject* item : ItemObjects()) GetSetInitialScale(*item);
}

Tween PopupWindow::FadeTo(float alpha) {
    // Left running, an opening fade would make the closed window catch touches.
    _fade.Kill();
    _fade = _setup.canvas->FadeTo(alpha, kFadeDuration).SetEase(Ease::InOutQuad);
    return _fade;
}

}  // namespace core
