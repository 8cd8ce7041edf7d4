#pragma once

#include "engine/model/ModelBuilder.h"

namespace art {

using namespace engine;

/// The wide, glinting eyes of every person and animal, as a part named "Eyes". `rightEye` looks along +z.
void DrawEyes(ModelBuilder& m, const Place& rightEye);

}  // namespace art
