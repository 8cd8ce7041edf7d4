#pragma once

#include "core/Game.h"

namespace engine {
class Button;
}
namespace level {
class BackpackController;
}

namespace animals {

/// Shows while the player carries birds, and lets them all go.
class ReleaseBirdsButton final : public Component {
public:
    explicit ReleaseBirdsButton(Handle<Button> button) : _button(std::move(button)) {}

    void OnClick();

private:
    void OnCreated() override;
    void OnFirstFrame() override { StartRoutine(WatchThePlayer()); }
    void OnFrame() override;

    Routine WatchThePlayer();
    void Refresh();

    Handle<Button> _button;
    Handle<level::BackpackController> _stack;
    bool _isShowing = false;
};

}  // namespace animals
