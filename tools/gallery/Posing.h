#pragma once

#include "engine/animation/Clip.h"
#include "gallery/Sheet.h"

namespace gallery {

/// The model as it stands at a share of the clip.
Exhibit Posed(const Model& model, std::string label, const Clip& clip, float time, IconView view = kSideOn);

}  // namespace gallery
