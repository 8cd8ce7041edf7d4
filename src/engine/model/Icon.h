#pragma once

#include "engine/base/Bitmap.h"
#include "engine/model/Model.h"

namespace engine {

/// How a model sits for its picture. With no yaw it is seen from -z, as the game's camera sees it.
struct IconView {
    float yaw = 15;          ///< Degrees that the model is turned; about 200 shows the face of a person or an animal.
    float pitch = 22;        ///< Degrees that the eye looks down.
    float outline = 0.027f;  ///< Width of the ink line as a share of the picture; 0 for none.
    Color ink = Rgb(0x4A2A1C);
};

/// Draws what a model shows at rest, in the game's daylight, as large as fits a clear square of `size` pixels.
/// Needs no GPU.
Bitmap RenderIcon(const Model& model, int size, const IconView& view = {});

}  // namespace engine
