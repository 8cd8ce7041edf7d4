// How a `NavMesh` is made: outlines and obstacles are painted on a grid, which Detour turns into polygons.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/model/Outlines.h"
#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

constexpr float kCellSize = 0.125f;
constexpr int kTileCells = 48;
constexpr int kCellCount = kTileCells * kTileCells;
constexpr float kTileSize = kCellSize * kTileCells;
// Detour packs a polygon's index, its tile's index and a counter of the tile's reuse into 32 bits,
// and wants at least 10 for the counter. 512 polygons take 9 bits, which leaves 13 for up to 8192
// tiles; with a higher number here, `Prepare` throws at smaller surfaces.
constexpr int kMostPolygonsInATile = 512;
constexpr int kMostSearchNodes = 8192;
/// How far, in cells, an edge may stray from the grid's steps: enough to make a slanted fence one straight edge.
constexpr float kEdgeTolerance = 1.3f;
/// An obstacle this far above or below a surface does not stand on it.
constexpr float kHeadroom = 3;

void Check(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("The navigation mesh is too large or too intricate");
}

/// Where a cell is tested, from the tile's edge: in its middle, but the outermost on the edge itself. Neighbouring
/// tiles so agree on where their border is open; Detour does not slide along a border that is only partly so.
float SampleOf(int cell) {
    // Cell 1 is tested at 0.1875 and cell 46 at 5.8125, but cell 47 at 6, the very point that the
    // next tile tests for its cell 0.
    return cell == 0 ? 0 : cell == kTileCells - 1 ? kTileSize : (float(cell) + 0.5f) * kCellSize;
}

/// The first cell that is tested at or beyond `distance`.
int CellAfter(float distance) {
    if (distance <= 0) return 0;
    // One past the last cell, so that the result can end a range. A distance of exactly 6 still
    // gives cell 47, which is tested there.
    if (distance > kTileSize) return kTileCells;
    // Inverts the formula for a cell's middle: 1 gives ceil(7.5) = 8, tested at 1.0625. The clamp
    // sees to the outermost cells: 0.01 comes out as 0, but cell 0 is tested before it, so the
    // answer is 1; 5.99 comes out as 48, though cell 47 lies beyond it.
    return std::clamp(int(std::ceil(distance / kCellSize - 0.5f)), 1, kTileCells - 1);
}

/// `corner` is the tile's, in the outline's space.
void Fill(std::vector<unsigned char>& cells, Vec2 corner, const Outline& outline, unsigned char area) {
    // Goes along each row of cells and fills between the places where the outline crosses it.
    // Cells outside keep their value, so several outlines add up, and where they overlap the last
    // one filled wins.
    std::vector<float> crossings;
    for (int row = 0; row < kTileCells; ++row) {
        const float z = corner.y + SampleOf(row);
        crossings.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            const Vec2 to = outline[i + 1 < outline.size() ? i + 1 : 0];
            // A corner right on the row counts for one side only, so crossings come in pairs. An
            // edge that runs along the row is no crossing, which also keeps `InverseLerp` from
            // dividing by zero.
            if ((from.y <= z) != (to.y <= z)) crossings.push_back(Lerp(from.x, to.x, InverseLerp(from.y, to.y, z)));
        }
        std::sort(crossings.begin(), crossings.end());
        const auto line = cells.begin() + row * kTileCells;
        // Crossings at 1 and 2 from the tile's edge fill cells 8 to 15, tested at 1.0625 to
        // 1.9375. A stretch wholly beside the tile becomes an empty range at 0 or at 48.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            std::fill(line + CellAfter(crossings[i - 1] - corner.x), line + CellAfter(crossings[i] - corner.x), area);
        }
    }
}

/// Closes what lies within `margin` of a hole; the hole itself is closed already. `corner` is the tile's, in the
/// outline's space.
void Shrink(std::vector<unsigned char>& cells, Vec2 corner, const Outline& hole, float margin) {
    Vec2 min = hole.front();
    Vec2 max = min;
    for (const Vec2& point : hole) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The hole's bounds, grown by the margin and measured from the tile's corner: a hole from 10
    // to 12, with the corner at 6 and a margin of 0.5, gives 3.5 to 6.5, so only cells from 28 on
    // are looked at.
    min -= corner + margin;
    max -= corner - margin;
    for (int z = CellAfter(min.y), endZ = CellAfter(max.y); z < endZ; ++z) {
        for (int x = CellAfter(min.x), endX = CellAfter(max.x); x < endX; ++x) {
            unsigned char& cell = cells[z * kTileCells + x];
            if (cell && DistanceTo(hole, corner + Vec2(SampleOf(x), SampleOf(z))) < margin) {
                cell = DT_TILECACHE_NULL_AREA;
            }
        }
    }
}

/// For each cell, Detour's bits for -x, +z, +x and -z: the low four for a walkable neighbour, the high four for the
/// next tile.
std::vector<unsigned char> Connect(const std::vector<unsigned char>& cells) {
    constexpr int kLast = kTileCells - 1;
    std::vector<unsigned char> connections(kCellCount);
    for (int z = 0; z < kTileCells; ++z) {
        for (int x = 0; x < kTileCells; ++x) {
            const unsigned char* cell = cells.data() + z * kTileCells + x;
            if (!*cell) continue;
            // At the border the step would land in another row or outside the grid, so the cell is
            // marked as open to the next tile without a look at what is there. A walkable cell at
            // (0, 0) with walkable neighbours on +x and +z gets 0x10 | 0x02 | 0x04 | 0x80 = 0x96.
            const auto side = [cell](bool atBorder, int step) { return atBorder ? 0x10 : cell[step] ? 1 : 0; };
            connections[z * kTileCells + x] = side(x == 0, -1) | side(z == kLast, kTileCells) << 1 |
                                              side(x == kLast, 1) << 2 | side(z == 0, -kTileCells) << 3;
        }
    }
    return connections;
}

/// The polygons that cover the walkable cells of one tile.
class TilePolygons {
public:
    // Regions are built first, then the contours round them, then polygons from the contours; each
    // step reads what the one before left. The heights stay 0, as the ground is level.
    explicit TilePolygons(std::vector<unsigned char>& cells) {
        dtTileCacheLayerHeader header{};
        header.width = header.height = kTileCells;
        std::vector<unsigned char> heights(kCellCount);
        std::vector<unsigned char> regions(kCellCount);
        std::vector<unsigned char> connections = Connect(cells);
        dtTileCacheLayer layer{&header, 0, heights.data(), cells.data(), connections.data(), regions.data()};
        Check(dtBuildTileCacheRegions(&_memory, layer, 1));
        Check(dtBuildTileCacheContours(&_memory, layer, 1, kEdgeTolerance, _contours));
        Check(dtBuildTileCachePolyMesh(&_memory, _contours, _polygons));
        // Detour's query filter passes over polygons that have no flag set, so each gets one.
        std::fill_n(_polygons.flags, _polygons.npolys, 1);
    }

    // Hands over pointers into the arena, not copies, so this object must outlive the use of
    // `tile`.
    void Describe(dtNavMeshCreateParams& tile) const {
        tile.verts = _polygons.verts;
        tile.vertCount = _polygons.nverts;
        tile.polys = _polygons.polys;
        tile.polyAreas = _polygons.areas;
        tile.polyFlags = _polygons.flags;
        tile.polyCount = _polygons.npolys;
        tile.nvp = DT_VERTS_PER_POLYGON;
    }

private:
    /// Frees all that the builder asked for at once.
    struct Arena : dtTileCacheAlloc {
        void* alloc(std::size_t size) override { return blocks.emplace_back(new std::byte[size]).get(); }
        // Blocks are kept until the arena goes, which must not be before the polygons have been
        // read.
        void free(void*) override {}

        std::vector<std::unique_ptr<std::byte[]>> blocks;
    };

    Arena _memory;
    dtTileCacheContourSet _contours{};
    dtTileCachePolyMesh _polygons{};
};

}  // namespace

// The setup's outlines are relative to `origin`, while the extent, the tiles and `_holes` are in
// the world. `Prepare` needs the finished extent, so it comes after the areas are gathered. The
// tiles start out stale, and Detour's mesh stays empty until the first `Rebuild`.
NavMesh::NavMesh(const NavSurface::Setup& setup, Vec3 origin)
    : _clearance(setup.clearance), _mesh(dtAllocNavMesh()), _query(dtAllocNavMeshQuery()) {
    for (const Outline& area : setup.areas) {
        for (Vec2 corner : area) _extent.Include(origin + Vec3(corner.x, 0, corner.y));
    }
    for (const Outline& hole : setup.holes) {
        Outline& placed = _holes.emplace_back(hole);
        for (Vec2& point : placed) point += Vec2(origin.x, origin.z);
    }
    const glm::ivec2 tiles = Prepare();
    const Vec3 start = _extent.min;

    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Vec3 min = start + Vec3(column, 0, row) * kTileSize;
            const Vec2 corner(min.x - origin.x, min.z - origin.z);
            Cells ground(kCellCount, DT_TILECACHE_NULL_AREA);
            for (const Outline& area : setup.areas) Fill(ground, corner, area, DT_TILECACHE_WALKABLE_AREA);
            // Holes come after all the areas, or an area that overlaps a hole would open it again.
            for (const Outline& hole : setup.holes) Fill(ground, corner, hole, DT_TILECACHE_NULL_AREA);
            _tiles.push_back({column, row, {min, min + Vec3(kTileSize, 0, kTileSize)}, std::move(ground)});
        }
    }
}

NavMesh::NavMesh(const NavMesh& ground, float clearance)
    : _extent(ground._extent),
      _clearance(clearance),
      _wider(true),
      _holes(ground._holes),
      _mesh(dtAllocNavMesh()),
      _query(dtAllocNavMeshQuery()) {
    Prepare();
    _tiles = ground._tiles;
    for (Tile& tile : _tiles) {
        const Vec2 corner(tile.extent.min.x, tile.extent.min.z);
        for (const Outline& hole : _holes) Shrink(tile.ground, corner, hole, clearance);
        // The copied flag tells of the other mesh's tiles; this one has none in Detour yet.
        tile.stale = true;
    }
}

// Members go in reverse order, so the query is freed before the mesh that it points to.
NavMesh::~NavMesh() = default;

glm::ivec2 NavMesh::Prepare() {
    // One more than the whole tiles that fit, so that the rest is covered: a width of 13 gives 2 +
    // 1 = 3 columns.
    const int columns = int(_extent.Size().x / kTileSize) + 1;
    const int rows = int(_extent.Size().z / kTileSize) + 1;
    const Vec3 start = _extent.min;
    const dtNavMeshParams grid{{start.x, start.y, start.z}, kTileSize, kTileSize, columns * rows, kMostPolygonsInATile};
    Check(_mesh->init(&grid));
    Check(_query->init(_mesh.get(), kMostSearchNodes));
    return {columns, rows};
}

void NavMesh::Free::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavMesh::Free::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

Bounds NavMesh::Invalidate(const Footprint& footprint) {
    const Bounds bounds = BoundsOf(footprint);
    // Only marks the tiles; a mark stays until `Rebuild`, however many changes come before it. For
    // an obstacle that moves, both the old and the new footprint must be passed, or the old place
    // stays closed.
    for (Tile& tile : _tiles) tile.stale = tile.stale || tile.extent.Overlaps(bounds);
    return bounds;
}

// Wants all obstacles, not just the changed ones, since a stale tile is carved afresh from its
// bare ground.
void NavMesh::Rebuild(const std::vector<Footprint>& obstacles) {
    std::vector<Bounds> bounds;
    for (const Footprint& obstacle : obstacles) bounds.push_back(BoundsOf(obstacle));
    for (Tile& tile : _tiles) {
        if (!std::exchange(tile.stale, false)) continue;
        Cells cells = tile.ground;
        for (std::size_t i = 0; i < obstacles.size(); ++i) {
            if (obstacles[i].widerOnly && !_wider) continue;
            if (tile.extent.Overlaps(bounds[i])) Carve(cells, tile, obstacles[i]);
        }
        Replace(tile, cells);
    }
}

Bounds NavMesh::BoundsOf(const Footprint& footprint) const {
    // Without this, an obstacle of no size would still get an extent as wide as the clearance.
    if (footprint.halfSize == Vec2(0) && footprint.radius == 0) return {};
    const Vec2 axis = glm::abs(footprint.right);
    const Vec2 half = footprint.halfSize + _clearance;
    const float radius = footprint.radius;
    // How far the turned box reaches along the world's axes. Half sizes of (2, 0.5) and a
    // clearance of 0.3 make (2.3, 0.8); with `right` at (0, 1) that reaches 0.8 along x and 2.3
    // along z.
    const Vec3 reach(axis.x * half.x + axis.y * half.y + radius, kHeadroom, axis.y * half.x + axis.x * half.y + radius);
    return {footprint.center - reach, footprint.center + reach};
}

void NavMesh::Carve(Cells& cells, const Tile& tile, const Footprint& footprint) const {
    // A box keeps square corners, which take far fewer polygons than round ones.
    const bool round = footprint.radius > 0;
    const float radius = footprint.radius + _clearance;
    const Vec2 half = footprint.halfSize + _clearance;
    const Vec2 forward(-footprint.right.y, footprint.right.x);
    const Bounds bounds = BoundsOf(footprint);
    const Vec3 center = footprint.center - tile.extent.min;
    const Vec3 min = bounds.min - tile.extent.min;
    const Vec3 max = bounds.max - tile.extent.min;

    // `CellAfter` cuts the range to this tile, so an obstacle that spans several is carved piece
    // by piece.
    for (int z = CellAfter(min.z), endZ = CellAfter(max.z); z < endZ; ++z) {
        for (int x = CellAfter(min.x), endX = CellAfter(max.x); x < endX; ++x) {
            const Vec2 offset(SampleOf(x) - center.x, SampleOf(z) - center.z);
            // The offset is measured along the box's own axes, so its heading needs no further
            // care. A cylinder of radius 1 with a clearance of 0.3 closes cells tested up to 1.3
            // from its centre.
            const bool covered = round ? glm::dot(offset, offset) <= radius * radius
                                       : std::abs(glm::dot(offset, footprint.right)) <= half.x &&
                                             std::abs(glm::dot(offset, forward)) <= half.y;
            if (covered) cells[z * kTileCells + x] = DT_TILECACHE_NULL_AREA;
        }
    }
}

void NavMesh::Replace(const Tile& tile, Cells& cells) {
    // The old tile must go first, as Detour refuses to add one where another stands. Where there
    // is none yet, the call fails harmlessly and its status is ignored.
    _mesh->removeTile(_mesh->getTileRefAt(tile.column, tile.row, 0), nullptr, nullptr);
    if (std::find(cells.begin(), cells.end(), DT_TILECACHE_WALKABLE_AREA) == cells.end()) return;

    const TilePolygons polygons(cells);
    dtNavMeshCreateParams description{};
    polygons.Describe(description);
    // Detour makes no data for a tile without polygons, and `Check` would then throw.
    if (description.polyCount == 0) return;
    description.tileX = tile.column;
    description.tileY = tile.row;
    // The polygons' corners are counted in cells, so this must be the size that they were painted
    // with.
    description.cs = description.ch = description.walkableClimb = kCellSize;
    description.walkableRadius = _clearance;
    std::copy_n(&tile.extent.min[0], 3, description.bmin);
    std::copy_n(&tile.extent.max[0], 3, description.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&description, &data, &size) ? DT_SUCCESS : DT_FAILURE);
    const dtStatus added = _mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
    // The mesh takes over the data only if the tile was added; otherwise it must be freed here,
    // before `Check` throws.
    if (dtStatusFailed(added)) dtFree(data);
    Check(added);
}

}  // namespace engine
