/*
 * Both components here take their state from the save as they are created, and leave that state at
 * most once, through a flag that stays set. The entrance reads the progress of its key and the
 * torches look for their id in a saved list; when either is found done, the change is made without
 * its animation.
 */
#include "economy/mine/MineScenery.h"

#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "level/player/PlayerRefSO.h"

namespace economy {
namespace {

constexpr float kFallTime = 1;

}  // namespace

void MineEntrance::OnCreated() {
    if (SaveFile::Instance().GetProgress(_setup.openedBy) > 0) Hide(true);
}

void MineEntrance::Hide(bool immediately) {
    // A second call does nothing, even with `immediately` set while the planks still fall.
    if (std::exchange(_open, true)) return;
    // The way is open to navigation as the fall begins, not when it ends.
    if (_setup.obstacle) _setup.obstacle->SetEnabled(false);
    if (immediately) return Object().SetActive(false);
    _steering = Joystick::HoldSteering();
    Object().LocalRotateTo(Euler(_setup.fallRotation), kFallTime).SetEase(Ease::InQuart).OnComplete([this] {
        _steering.Release();
        Object().SetActive(false);
    });
}

void TorchActivator::OnCreated() {
    for (const Handle<GameObject>& flame : _setup.flames) flame->SetActive(false);
    const std::vector<std::string>& lit = SaveFile::Instance().torches();
    if (std::ranges::find(lit, _setup.saveId) != lit.end()) Light(true);
}

void TorchActivator::OnTriggerEnter(Collider& other) {
    if (!_lit && Shared<level::PlayerRefSO>().IsOn(other.Object())) Light(false);
}

void TorchActivator::Light(bool loaded) {
    _lit = true;
    for (const Handle<GameObject>& flame : _setup.flames) {
        flame->SetActive(true);
        if (!loaded) DoPopUp(*flame);
    }
    // Only a first lighting adds the id; on a load it is already in the list.
    if (!loaded) {
        SaveFile::Instance().torches().push_back(_setup.saveId);
        if (_setup.lighting) Sounds::Play(*_setup.lighting);
    }
    if (_setup.trigger) _setup.trigger->SetEnabled(false);
}

}  // namespace economy
