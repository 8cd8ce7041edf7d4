/*
 * Shows a button while the player's backpack holds birds. A routine waits for the player to exist,
 * then follows the backpack's add and remove events; a click asks the backpack to release the
 * birds.
 */
#include "animals/birds/ReleaseBirdsButton.h"

#include "core/pops/Pops.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/player/PlayerRefSO.h"

namespace animals {

void ReleaseBirdsButton::OnClick() {
    if (_stack) _stack->ReleaseBirds();
}

void ReleaseBirdsButton::OnCreated() {
    PopDownAtOnce(Object());
}

void ReleaseBirdsButton::OnFrame() {
    // The flag turns true only in Refresh, after the backpack was found, so it also guards the
    // pointer.
    if (_isShowing) _button->SetInteractable(!_stack->IsReleasingBirds());
}

Routine ReleaseBirdsButton::WatchThePlayer() {
    while (!Shared<level::PlayerRefSO>().Object()) co_await NextFrame();
    _stack = Shared<level::PlayerRefSO>().Object()->Get<level::IConsumer>().Backpack();
    _stack->OnItemAdded.Subscribe(this, &ReleaseBirdsButton::Refresh);
    _stack->OnItemRemoved.Subscribe(this, [this](ResourceType) { Refresh(); });
    // Covers birds that were already carried before the subscription.
    Refresh();
}

void ReleaseBirdsButton::Refresh() {
    const bool shown = _stack->HaveBirds();
    if (shown == std::exchange(_isShowing, shown)) return;
    shown ? DoPopUp(Object()) : DoPopDown(Object());
}

}  // namespace animals
