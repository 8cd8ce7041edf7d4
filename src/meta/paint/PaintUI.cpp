/*
 * Fades the painting screen in when a thing is selected and out on Exit, telling listeners of both
 * changes. Exit can appear by two routes, the progress event or a timer started by Show, and both
 * end in ShowExit. Once shown, the button stays active for later visits.
 */
#include "meta/paint/PaintUI.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "meta/paint/PaintManager.h"

namespace meta {
namespace {

constexpr float kFade = 0.25f;

}  // namespace

void PaintUI::Show(PaintableObject& /*object*/) {
    _shown = true;
    Shared<OnPaintingChangedEvent>().Invoke(true);
    _fade.Kill();
    _fade = _setup.canvas->FadeTo(1, kFade).SetEase(Ease::InOutQuad);
    _setup.canvas->SetInteractable(true);
    _setup.canvas->SetBlocksInput(true);
    if (_setup.exitButton->Object().IsActiveSelf()) return;
    _exitDelay.Kill();
    _exitDelay = Tween::DelayedCall(*this, _setup.exitDelay, [this] {
        if (_shown) ShowExit();
    });
}

void PaintUI::OnExitClick() {
    // A second click during the fade out would otherwise announce the end of painting twice.
    if (!_shown) return;
    _shown = false;
    _exitDelay.Kill();
    Shared<OnPaintingChangedEvent>().Invoke(false);
    if (const Handle<PaintManager> manager = Shared<PaintManagerRefSO>().Instance()) manager->DeselectCurrent();
    _fade.Kill();
    _fade = _setup.canvas->FadeTo(0, kFade).SetEase(Ease::InOutQuad);
    // Input is let through at once, without waiting for the fade to finish.
    _setup.canvas->SetBlocksInput(false);
    _setup.canvas->SetInteractable(false);
}

void PaintUI::OnClearClick() {
    if (const Handle<PaintManager> manager = Shared<PaintManagerRefSO>().Instance()) manager->ClearCurrent();
}

void PaintUI::OnCreated() {
    _setup.canvas->SetAlpha(0);
    _setup.canvas->SetBlocksInput(false);
    _setup.canvas->SetInteractable(false);
    _setup.exitButton->OnClick.Subscribe(this, &PaintUI::OnExitClick);
    _setup.clearButton->OnClick.Subscribe(this, &PaintUI::OnClearClick);
    Shared<PaintableSelectEvent>().Subscribe(this, &PaintUI::Show);
    // When Exit is due from the start, the button stays as it was placed and no progress event is
    // needed.
    if (ExitIsDue()) return;
    _setup.exitButton->Object().SetActive(false);
    Shared<ProgressEvent>().Subscribe(this, &PaintUI::ShowExitIfDue);
}

bool PaintUI::ExitIsDue() const {
    return _setup.progressToShowExit.empty() || SaveFile::Instance().GetProgress(_setup.progressToShowExit) > 0;
}

void PaintUI::ShowExitIfDue() {
    if (ExitIsDue()) ShowExit();
}

void PaintUI::ShowExit() {
    GameObject& exit = _setup.exitButton->Object();
    // Whichever route comes second finds the button active and does nothing, so it pops up just
    // once.
    if (exit.IsActiveSelf()) return;
    // After the timer has shown Exit, the key no longer matters.
    Shared<ProgressEvent>().Unsubscribe(this, &PaintUI::ShowExitIfDue);
    exit.SetActive(true);
    DoPopUp(exit);
}

}  // namespace meta
