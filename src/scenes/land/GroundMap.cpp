/*
 * Draws shapes into a grid of square cells, each a byte of cover bits, and answers which covers
 * lie at or near a point. Outlines, discs and lines all come down to spans of one row, which
 * MarkRow clips to the grid, so shapes may reach past the edge. Bits are added and never cleared,
 * so a query sees whatever was marked before it.
 */
#include "scenes/land/GroundMap.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

constexpr float kCell = 0.25f;
constexpr float kProbeStep = 0.6f;

}  // namespace

// CellOf reads _min, so _min has to be set before _size. The extra cell keeps max itself inside: a
// span of 1 makes 5 cells.
GroundMap::GroundMap(Vec2 min, Vec2 max)
    : _min(min), _max(max), _size(CellOf(max) + 1), _cells(std::size_t(_size.x * _size.y)) {}

void GroundMap::Mark(const Outline& outline, Vec2 center, int covers) {
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vec2 point) { return point.y; });
    std::vector<float> crossings;
    for (int row = CellOf(center + lowest).y; row <= CellOf(center + highest).y; ++row) {
        // The middle of the row, measured from the center as the outline's points are.
        const float z = _min.y + (float(row) + 0.5f) * kCell - center.y;
        crossings.clear();
        const Vec2* a = &outline.back();
        for (const Vec2& b : outline) {
            // A corner exactly on z counts as below it, so crossings come in pairs, and a level
            // edge is skipped before it could divide by zero.
            if ((a->y > z) != (b.y > z))
                crossings.push_back(center.x + a->x + (b.x - a->x) * (z - a->y) / (b.y - a->y));
            a = &b;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) MarkRow(row, crossings[i], crossings[i + 1], covers);
    }
}

void GroundMap::MarkDisc(Vec2 center, float radius, int covers) {
    for (int row = CellOf(center - radius).y, last = CellOf(center + radius).y; row <= last; ++row) {
        const float z = _min.y + (float(row) + 0.5f) * kCell - center.y;
        // The row's middle can miss a disc that touches the row, and the root below would be of a
        // negative number.
        if (std::abs(z) > radius) continue;
        const float reach = std::sqrt(radius * radius - z * z);
        MarkRow(row, center.x - reach, center.x + reach, covers);
    }
}

void GroundMap::MarkLine(const std::vector<Vec2>& line, float width, int covers) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Discs stand at most half a width apart, or a cell if that is more: 5 along at width 2
        // takes 6 steps.
        const int steps = 1 + int(glm::distance(line[i], line[i + 1]) / std::max(width / 2, kCell));
        for (int k = 0; k < steps; ++k)
            MarkDisc(Lerp(line[i], line[i + 1], float(k) / float(steps)), width / 2, covers);
    }
    // Each stretch stops short of its end, so the last point is marked here; the line must not be
    // empty.
    MarkDisc(line.back(), width / 2, covers);
}

bool GroundMap::Has(Vec2 point, int covers) const {
    const glm::ivec2 cell = CellOf(point);
    if (cell.x < 0 || cell.y < 0 || cell.x >= _size.x || cell.y >= _size.y) return false;
    return (_cells[std::size_t(cell.y * _size.x + cell.x)] & covers) != 0;
}

bool GroundMap::HasWithin(Vec2 center, Vec2 radii, int covers) const {
    // Radii of 1.7 give 3 steps each way, about 0.57 apart.
    const int steps = 1 + int(std::max(radii.x, radii.y) / kProbeStep);
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            if (row * row + column * column > steps * steps) continue;
            if (Has({center.x + radii.x * float(column) / float(steps), center.y + radii.y * float(row) / float(steps)},
                    covers))
                return true;
        }
    }
    return false;
}

glm::ivec2 GroundMap::CellOf(Vec2 point) const {
    return {int(std::floor((point.x - _min.x) / kCell)), int(std::floor((point.y - _min.y) / kCell))};
}

void GroundMap::MarkRow(int row, float fromX, float toX, int covers) {
    if (row < 0 || row >= _size.y) return;
    const int last = std::min(CellOf({toX, 0}).x, _size.x - 1);
    std::uint8_t* cells = &_cells[std::size_t(row * _size.x)];
    for (int column = std::max(CellOf({fromX, 0}).x, 0); column <= last; ++column)
        cells[column] |= std::uint8_t(covers);
}

}  // namespace scenes
