#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"

namespace core {

/// The icon that an animal shows while it is in the state of that name.
struct StatusData {
    std::string State;
    engine::Sprite Sprite;
};

}  // namespace core
