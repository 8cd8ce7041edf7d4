#pragma once

#include "engine/model/ModelBuilder.h"

namespace art {

using namespace engine;

/// A head that is drawn facing +z, made finely and turned up towards the eye of the default `IconView`.
inline ModelRef BuildPortrait(const std::string& name, ModelBuilder::Drawing<ModelBuilder&> drawHead) {
    return BuildModel(name + " portrait", [&](ModelBuilder& m) {
        m.Detailed(1.7f, [&] { m.Group(At().Pitch(-14).Yaw(172), [&] { drawHead(m); }); });
    });
}

}  // namespace art
