#pragma once

#include "core/Game.h"

namespace core {

/// Saves when the player turns away from the game, which may be the last chance, and offers the save to the cloud.
class SaveOnLoseFocus final : public Component {
private:
    void OnFocusChanged(bool focused) override;
};

}  // namespace core
