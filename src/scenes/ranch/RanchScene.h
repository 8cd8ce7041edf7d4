#pragma once

#include "core/Game.h"

namespace scenes {

/// One playable ranch: the services and screens that every ranch has, then the things and the land of its content
/// folder. Throws a `ContentError` when those do not fit together.
void RanchScene(GameObject& root, const std::string& name);

}  // namespace scenes
