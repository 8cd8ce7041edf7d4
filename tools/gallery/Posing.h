#pragma once

#include <utility>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Clip.h"
#include "gallery/Sheet.h"

namespace gallery {

/// The model as it stands at a share of the clip.
Exhibit Posed(const Model& model, std::string label, const Clip& clip, float time, IconView view = kSideOn);

/// Seen from the play camera as the game poses it, heading the way that `screenDegrees` points on the screen (0 up,
/// 90 to the right), after a second of its graph with these parameters.
Exhibit Played(const ModelRef& model, std::string label, const AnimatorGraphRef& graph, float screenDegrees,
               const std::vector<std::pair<std::string, float>>& parameters = {});

}  // namespace gallery
