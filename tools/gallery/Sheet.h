#pragma once

#include <string>
#include <vector>

#include "engine/base/Bitmap.h"
#include "engine/model/Icon.h"

namespace engine {
class Font;
}

namespace gallery {

using namespace engine;

/// For what faces the camera: buildings, goods, scenery.
inline constexpr IconView kFromCamera{.yaw = 20, .pitch = 28, .outline = 0};
/// For what faces +z: people and animals.
inline constexpr IconView kFaceOn{.yaw = 155, .pitch = 14, .outline = 0};
inline constexpr IconView kSideOn{.yaw = 120, .pitch = 14, .outline = 0};
/// As the HUD shows it.
inline constexpr IconView kAsIcon{};

struct Exhibit {
    ModelRef model;
    IconView view = kFromCamera;
    std::string label;  ///< The model's name when empty.
};

/// One picture of related models, each labelled with its name, triangles and size.
struct Sheet {
    std::string name;
    std::vector<Exhibit> exhibits;
    int columns = 5;
};

using Sheets = std::vector<Sheet>;

Bitmap DrawSheet(const Sheet& sheet, Font& font);

}  // namespace gallery
