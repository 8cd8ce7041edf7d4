#pragma once

#include "engine/animation/Clip.h"

namespace art {

using namespace engine;

/// Shuts the "Eyes" of a person or an animal for a moment every few seconds.
inline Clip Blink() {
    return Clip::Loop(3.7f).Scale("Eyes", {{0.94f, kOne}, {0.96f, {1, 0.1f, 1}}, {0.99f, kOne}});
}

}  // namespace art
