/*
 * Shows a house's work through its figures, trade sign, smoke and extensions. The house's OnWork
 * event drives the animators and HouseDress, while the level is polled each frame. Control also
 * runs the other way: the butcher's OnHit animation event can report a blow to the butchery, so
 * his animation speed sets how often blows come.
 */
#include "animals/houses/HouseViews.h"

#include "animals/houses/DeathHouse.h"
#include "animals/houses/HouseSteps.h"
#include "animals/yards/YardTools.h"
#include "core/events/Channels.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEffect.h"

namespace animals {
namespace {

constexpr float kSwingDegrees = 22;
constexpr float kSwingSeconds = 1.1f;
constexpr int kFirstExtendedLevel = 2;

void WorkWith(BaseHouse& house, Animator& figure) {
    house.OnWork.Subscribe(&figure, [&figure](bool working) { figure.SetBool("Progress", working); });
}

}  // namespace

void MilkMaid::OnAttached() {
    WorkWith(*_setup.house, *_setup.animator);
}

void DeathProgressFollower::SetSpeedMod() {
    _setup.animator->SetFloat("SpeedMod", _setup.initialSpeed * AnimalBoost());
}

void DeathProgressFollower::OnAttached() {
    WorkWith(*_setup.deathHouse, *_setup.animator);
    _setup.animator->On("OnHit").Subscribe(this, &DeathProgressFollower::OnHit);
    Shared<ProductionUpgradeEvent>().Subscribe(this, &DeathProgressFollower::SetSpeedMod);
}

void DeathProgressFollower::OnHit() {
    if (_setup.hitEffect) _setup.hitEffect->Play();
    if (_setup.triggerSpawnPiece) _setup.deathHouse->OnDeathAnimationTriggered();
}

void HouseDress::OnAttached() {
    _setup.house->OnWork.Subscribe(this, &HouseDress::ShowWork);
}

void HouseDress::OnFrame() {
    const int level = _setup.house->Level();
    if (std::exchange(_shownLevel, level) == level) return;
    // Extension i belongs to level 2 + i, so level 3 shows the first two and level 1 none.
    for (int i = 0; i < Count(_setup.extensions) && kFirstExtendedLevel + i <= level; ++i) {
        PopInIfHidden(*_setup.extensions[i]);
    }
}

void HouseDress::ShowWork(bool working) {
    _setup.smoke->SetPlaying(working);
    _swing.Kill();
    GameObject& tool = *_setup.tool;
    if (!working) {
        _swing = tool.LocalRotateTo(kNoRotation, kSwingSeconds / 4);
        return;
    }
    const auto swing = [&tool](float share) {
        // One full sine per 1.1-second loop starts and ends at 0, so the sign swings to 22
        // degrees, through to -22 and round again without a jump.
        tool.SetLocalRotation(Euler({0, 0, kSwingDegrees * std::sin(2 * kPi * share)}));
    };
    _swing = Tween::Progress(tool, kSwingSeconds, swing).SetEase(Ease::Linear).SetLoops(kForever);
}

}  // namespace animals
