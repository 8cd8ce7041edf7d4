/*
 * Shows the current tutorial step on the HUD and aims the hero's arrow at its place. The panel
 * reads the saved step name and counter, and refreshes on step, counter and language events.
 * `_info` keeps the step last shown, so it can differ from the saved one while the panel is
 * leaving. The arrow goes by the name in the step event instead, so it has a target only while a
 * pointer is meant to show.
 */
#include "progression/tutorial/TutorialViews.h"

#include "core/common/NumberText.h"
#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tutorial/TutorialListSO.h"
#include "progression/tutorial/TutorialStepController.h"

namespace progression {
namespace {

/// Seconds between the pops of two checkpoint marks.
constexpr float kCheckpointStagger = 0.025f;

}  // namespace

void TutorialDescription::OnClick() {
    TutorialStepController* place = Shared<TutorialListSO>().GetListener(SaveFile::Instance().tutorialStepName());
    if (_info && place) place->ShowCam();
}

void TutorialDescription::OnCreated() {
    // A finished tutorial leaves before subscribing, so no later event can bring the panel back.
    if (SaveFile::Instance().tutorialStepName() == TutorialListSO::kCompletedStep) return Object().SetActive(false);

    PopDownAtOnce(Object());
    Shared<UpdateTutorialCounterEvent>().Subscribe(this, &TutorialDescription::ShowCounter);
    Shared<TutorialStepChangedEvent>().Subscribe(this, &TutorialDescription::OnStepChanged);
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &TutorialDescription::ShowDescription);
    ShowStep();
}

void TutorialDescription::OnStepChanged(const std::string& stepName) {
    if (_setup.completePs) _setup.completePs->Play();
    // An empty name means that no step is pointed at for now, as between two steps, and the panel
    // goes away until the next one.
    if (!stepName.empty() && stepName != TutorialListSO::kCompletedStep) return ShowStep();
    DoPopDown(Object());
}

void TutorialDescription::ShowStep() {
    _info = Shared<TutorialListSO>().GetInfo(SaveFile::Instance().tutorialStepName());
    if (!_info) return;
    // A manual step stays hidden until its activation, which raises the step event again and leads
    // back here.
    if (_info->Description.empty() || TutorialListSO::IsAwaitingActivation(*_info)) {
        DoPopDown(Object());
        return;
    }

    ShowDescription();
    _setup.iconBox->SetActive(bool(_info->Icon));
    _setup.icon->SetSprite(_info->Icon);
    _setup.counterGm->SetActive(_info->Counter > 1);
    ShowCounter();
    ShowCheckpoints();
    DoPulse(Object());
}

void TutorialDescription::ShowDescription() {
    if (_info) _setup.description->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(_info->Description));
}

void TutorialDescription::ShowCounter() {
    // The count may be the next step's already, while this one's panel is still popping away.
    if (!_info || _info->StepName != SaveFile::Instance().tutorialStepName()) return;

    const int count = SaveFile::Instance().tutorialCounter();
    // For 2 reports out of 5 the text is made from 2 and 5, and the bar is filled to 0.4.
    _setup.counter->SetText(PrettifyNumber(count) + "/" + PrettifyNumber(_info->Counter));
    _setup.counterFillBar->SetFillAmount(InverseLerp(0, float(_info->Counter), float(count)));
}

void TutorialDescription::ShowCheckpoints() {
    for (int index = 0; index < Count(_setup.checkpoints); ++index) {
        GameObject& mark = *_setup.checkpoints[index];
        // With 3 checkpoints of which 1 is active, mark 0 looks done, marks 1 and 2 look open and
        // the rest are hidden. Mark 2 pops up after 0.05 seconds.
        const bool done = index < _info->CheckpointsActive;
        mark.Children().at(0)->SetActive(!done);
        mark.Children().at(1)->SetActive(done);
        mark.SetActive(index < _info->Checkpoints);
        PopDownAtOnce(mark);
        if (mark.IsActiveSelf()) DoPopUp(mark).SetDelay(float(index) * kCheckpointStagger);
    }
}

GameObject* TutorialDirectionalArrow::Target() const {
    const TutorialStepController* place = Shared<TutorialListSO>().GetListener(_stepName);
    // Looked up anew on each call, since a step's place can change while it runs. Without a place,
    // or for a step that wants no arrow, there is no target.
    return place && place->ShowDirectionalArrow() ? place->Pointer().Get() : nullptr;
}

void TutorialDirectionalArrow::OnCreated() {
    DirectionalArrow::OnCreated();
    Shared<TutorialStepChangedEvent>().Subscribe(this, [this](const std::string& name) { _stepName = name; });
}

}  // namespace progression
