/*
 * Leads a fisher through one catch. Init hides Exit, turns misses off and listens to him; a bite
 * brings Show, the catch brings Hide, which ends the listening and allows misses again. Exit
 * returns with the delay or with the catch, whichever comes first.
 */
#include "units/fishing/FishingTutorial.h"

#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Canvas.h"
#include "units/fishing/Fisher.h"

namespace units {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void FishingTutorial::OnCreated() {
    _setup.hand->SetActive(false);
    _setup.background->Object().SetActive(false);
}

void FishingTutorial::Init(Fisher& fisher) {
    if (SaveFile::Instance().GetProgress(_setup.progressToCheckTutorial) > 0) return;
    _fisher = fisher;
    fisher.OnBiting.Subscribe(this, &FishingTutorial::Show);
    fisher.OnCaught.Subscribe(this, &FishingTutorial::Hide);
    fisher.SetCanMiss(false);
    _setup.exitButton->SetActive(false);
    _exitDelay.Kill();
    _exitDelay = Tween::DelayedCall(*this, _setup.exitAfter, [this] { ShowExit(); });
}

void FishingTutorial::Show() {
    _exitDelay.Kill();  // A fish bites: Exit waits for the catch.
    _setup.background->Object().SetActive(true);
    _setup.background->SetAlpha(0);
    _setup.background->FadeTo(1, kFadeSeconds);
    _setup.hand->SetActive(true);
    // The pulse loops forever, so one that is still running is kept rather than joined by a
    // second.
    if (!_pulse.IsActive()) {
        _pulse = _setup.hand->ScaleTo(_setup.scale, _setup.scaleDuration)
                     .SetEase(Ease::InOutQuad)
                     .SetLoops(kForever, Loop::BackAndForth);
    }
}

void FishingTutorial::Hide() {
    if (_fisher) {
        _fisher->SetCanMiss(true);
        _fisher->OnBiting.UnsubscribeAll(this);
        _fisher->OnCaught.UnsubscribeAll(this);
    }
    _fisher = nullptr;
    _pulse.Kill();
    // The killed pulse leaves the hand at whatever scale it had reached, so the size is put back
    // by hand.
    _setup.hand->SetLocalScale(kOne);
    _setup.hand->SetActive(false);
    _setup.background->Object().SetActive(false);
    ShowExit();
}

void FishingTutorial::ShowExit() {
    _exitDelay.Kill();
    // If the delay has already shown Exit, the catch must not pop it up again.
    if (_setup.exitButton->IsActive()) return;
    _setup.exitButton->SetActive(true);
    DoPopUp(*_setup.exitButton);
}

}  // namespace units
