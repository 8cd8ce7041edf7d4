#pragma once

#include <cstdint>

#include "core/Game.h"
#include "engine/model/Outlines.h"

namespace scenes {

/// What a spot of ground is or is used for; it can be several of these.
namespace cover {
enum : std::uint8_t {
    kWalkable = 1,
    kGrass = 2,
    kPath = 4,
    kBare = 8,     ///< Nothing grows here.
    kOpen = 16,    ///< Nothing may stand in the way here.
    kInView = 32,  ///< Nothing tall may grow here: it would hide what goes by just behind it.
};
}

/// A fine grid over the land that remembers its cover while the land is laid out. Points are (x, z).
class GroundMap {
public:
    GroundMap(Vec2 min, Vec2 max);

    Vec2 Min() const { return _min; }
    Vec2 Max() const { return _max; }

    /// The outline is measured from `center`.
    void Mark(const Outline& outline, Vec2 center, int covers);
    void MarkDisc(Vec2 center, float radius, int covers);
    void MarkLine(const std::vector<Vec2>& line, float width, int covers);

    /// Whether the point has any of these covers. Beyond the map there are none.
    bool Has(Vec2 point, int covers) const;
    /// Whether any point of an ellipse does.
    bool HasWithin(Vec2 center, Vec2 radii, int covers) const;

private:
    glm::ivec2 CellOf(Vec2 point) const;
    void MarkRow(int row, float fromX, float toX, int covers);

    Vec2 _min;
    Vec2 _max;
    glm::ivec2 _size;
    std::vector<std::uint8_t> _cells;
};

}  // namespace scenes
