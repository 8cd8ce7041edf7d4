/*
 * Runs a factory's cycle from frame to frame. OnFrame waits for room in the output and enough
 * goods in the input, counts out the start delay and calls StartCycle; from then on _inProgress
 * sends each frame to Work, until FinishCycle puts out the product. StartCycle counts the goods
 * being worked into the saved stock and FinishCycle counts them out, so both loops must run over
 * the same InputAmount.
 */
#include "economy/factories/BaseConverter.h"

#include "core/analytics/Analytics.h"
#include "core/fillbars/FillBar.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProductionSettings.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "level/plates/UpgradePlate.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace economy {

// The two percentages add up and divide the time: a Duration of 12 with boosts of 30 and 20 takes
// 12 / 1.5 = 8 seconds. The overall boost helps only factories with one of these three types.
float BaseConverter::GetDuration() const {
    const SaveFile& save = SaveFile::Instance();
    const auto boosted = [&](float percent) {
        return _setup.settings->Duration / ((percent + save.overallBoost) / 100 + 1);
    };
    if (_setup.xpType == XpRewardType::BoostAnimals) return boosted(save.xpData.BoostAnimals);
    if (_setup.xpType == XpRewardType::BoostPlants) return boosted(save.xpData.BoostPlants);
    if (_setup.xpType == XpRewardType::BoostBirds) return boosted(save.xpData.BoostBirds);
    return _setup.settings->Duration;
}

void BaseConverter::OnAttached() {
    _setup.upgradePlate->OnUpgraded.Subscribe(this, &BaseConverter::OnUpgraded);
}

void BaseConverter::OnCreated() {
    std::vector<std::string>& bought = SaveFile::Instance().converters();
    // The list is saved, so a factory bought earlier is already in it and must not be entered
    // twice.
    if (!Contains(bought, _setup.index)) bought.push_back(_setup.index);

    _setup.input->SetCapacity(_setup.settings->InputCapacity);
    _setup.output->SetCapacity(_setup.settings->OutputCapacity);
    _setup.input->OnSpecificItemAdded.Subscribe(this, &BaseConverter::OnInputAdded);
    for (const Handle<GameObject>& object : _setup.scaleUpOnWork) PopDownAtOnce(*object);
}

void BaseConverter::OnFrame() {
    const FactorySettingsSO& settings = *_setup.settings;
    const bool hasRoom = _setup.output->CanAdd(settings.OutputAmount);
    _setup.max->SetActive(!hasRoom);
    // Room and input are tested only before a cycle starts; one under way runs to its end.
    if (_inProgress) return Work();
    if (!hasRoom || !_setup.input->CanTake(settings.InputAmount)) return;
    if (_startDelay >= settings.DelayToStart) return StartCycle();
    // The count is kept when room or goods run out in the meantime; only StartCycle clears it.
    _startDelay += Time::Delta();
}

void BaseConverter::OnUpgraded() {
    if (_setup.onUpgradeActivator) _setup.onUpgradeActivator->Activate();
    Analytics::Design("Build_factory", "Name", Analytics::Underscored(_setup.index));
}

void BaseConverter::OnInputAdded(level::BackpackItem& item, level::IConsumer* /*carrier*/) {
    item.RemoveData();
    Shared<ConverterFedEvent>().Invoke({InputType(), OutputType()}, 1);
}

void BaseConverter::StartCycle() {
    _startDelay = _currentDuration = 0;
    SetWorking(true);
    OnWorkStart.Invoke();
    _setup.progressBar->Init(GetDuration(), true);
    for (int i = 0; i < _setup.settings->InputAmount; ++i) {
        CountInTheWorks(true);
        Cook(_setup.input->RemoveFromWarehouse());
    }
}

void BaseConverter::CountInTheWorks(bool counted) const {
    const std::string& pile = _setup.input->GetId();
    // A pile without an id has no saved stock to correct.
    if (pile.empty()) return;
    SaveFile& save = SaveFile::Instance();
    counted ? save.AddToWarehouse(pile) : save.RemoveFromWarehouse(pile);
}

void BaseConverter::Cook(level::BackpackItem& item) {
    item.JumpDropTo(_setup.cook->Position(), _setup.cook->Rotation(), _setup.settings->JumpDuration, [this, &item] {
        item.Object().Destroy();
        // The cycle may end before the item lands. Popping the objects up then would leave them
        // showing on an idle factory.
        if (!_inProgress) return;
        for (const Handle<GameObject>& object : _setup.scaleUpOnWork) DoPopUp(*object);
    });
}

void BaseConverter::Work() {
    // Asked for every frame, so a boost gained in mid-cycle counts at once: at 6 seconds gone, a
    // drop from 10 to 5 ends the cycle in this frame. The bar's maximum has to follow.
    const float duration = GetDuration();
    _currentDuration += Time::Delta();
    _setup.progressBar->SetMax(duration);
    _setup.progressBar->SetCurrent(_currentDuration);
    if (_currentDuration >= duration) FinishCycle();
}

void BaseConverter::FinishCycle() {
    SetWorking(false);
    OnWorkEnd.Invoke();
    _setup.progressBar->Hide();
    for (int i = 0; i < _setup.settings->InputAmount; ++i) CountInTheWorks(false);
    for (int i = 0; i < _setup.settings->OutputAmount; ++i) {
        _setup.output->AddItemManual({.from = _setup.outputPoint, .jumpTime = _setup.settings->JumpDuration});
    }
    Shared<GoodsProducedEvent>().Invoke(OutputType(), _setup.settings->OutputAmount);
    for (const Handle<GameObject>& object : _setup.scaleUpOnWork) DoPopDown(*object);
}

void BaseConverter::SetWorking(bool working) {
    _inProgress = working;
    _setup.workEffect->SetPlaying(working);
    _setup.animator->SetBool("Progress", working);
}

}  // namespace economy
