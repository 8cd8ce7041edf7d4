/*
 * Swings the two leaves of the gates and switches their obstacle, on calls from two triggers and
 * the mount event. The inside trigger lets out a mounted player with followers, the outside one
 * marks in _wasOutside that he has left, and the next touch of the inside one ends the trip.
 * Getting off the horse closes the gates and clears the mark.
 */
#include "animals/yards/Gates.h"

#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "animals/yards/YardTools.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "level/player/PlayerRefSO.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/riding/DismountButton.h"
#include "progression/tutorial/TutorialStepController.h"

namespace animals {
namespace {

constexpr float kLoadCheckDelay = 1;

void ShowDismountButton(bool shown) {
    if (const auto button = Shared<level::DismountButtonRefSO>().Instance()) button->SetActive(shown);
}

void Swing(GameObject& leaf, float degrees, float seconds) {
    // An earlier swing may still be running and would pull the leaf towards its old angle.
    leaf.KillTweens();
    leaf.LocalRotateTo(Yaw(degrees), seconds);
}

}  // namespace

void GateTrigger::OnTriggerEnter(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) OnEnter.Invoke();
}

bool Gates::IsOpen() const {
    return !_setup.obstacle->IsEnabled();
}

void Gates::Open(bool open) {
    if (_forceOpened) return;
    const float angle = open ? _setup.openAngle : 0;
    Swing(*_setup.left, angle, _setup.openDuration);
    Swing(*_setup.right, -angle, _setup.openDuration);
    // The obstacle switches at once, before the leaves come to rest, and IsOpen() goes by it.
    _setup.obstacle->SetEnabled(!open);
}

void Gates::ForceOpen() {
    Open(true);
    // Set last, since Open() returns early once the flag is up.
    _forceOpened = true;
}

void Gates::OnCreated() {
    _setup.insideTrigger->OnEnter.Subscribe(this, &Gates::OnEnterInside);
    _setup.outsideTrigger->OnEnter.Subscribe(this, &Gates::OnEnterOutside);
    Shared<PlayerMountEvent>().Subscribe(this, &Gates::CloseByUnmount);
}

void Gates::OnEnterInside() {
    if (!IsPlayerMounted()) return;
    const bool hasFollowers = !_setup.horsesManager->AnimalsIn<FollowState>().empty();
    if (!_wasOutside) {
        if (!hasFollowers) return;
        Open(true);
        return Shared<GatesStateChangedEvent>().Invoke(true);
    }

    // With followers still behind him the gates stay open until the mount event reports false;
    // alone, he is home and they shut at once.
    hasFollowers ? ShowDismountButton(true) : WelcomeHome();
    if (_setup.tutorialOnClose) _setup.tutorialOnClose->DoProgress();
}

void Gates::OnEnterOutside() {
    // Closed gates can be reached from outside too, by the yard's other way.
    if (!IsOpen() || !IsPlayerMounted()) return;
    _wasOutside = true;
    ShowDismountButton(false);
}

void Gates::WelcomeHome() {
    CloseByUnmount(false);
    Shared<GatesStateChangedEvent>().Invoke(false);
    // This comes back to CloseByUnmount(), which finds _wasOutside cleared and just sends the
    // leaves to 0 again.
    Shared<PlayerMountEvent>().Invoke(false);
    level::Call(_setup.onCloseProgress);
}

void Gates::CloseByUnmount(bool mounted) {
    if (mounted) return;
    _wasOutside = false;
    Open(false);
}

Routine Gates::CheckProgressOnLoad() {
    co_await Seconds(kLoadCheckDelay);
    const int progress = SaveFile::Instance().GetProgress(_setup.progressToCheckOnLoad);
    // With the default level of 2, a saved progress of 1 does nothing, while 2 or 3 makes the
    // call.
    if (progress >= _setup.progressToCheckOnLoadLevel) level::Call(_setup.onCloseProgress);
}

}  // namespace animals
