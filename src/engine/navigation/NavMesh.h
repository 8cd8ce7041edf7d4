#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// A point on a mesh and the polygon under it, which holds until the mesh next changes.
struct NavSpot {
    Vec3 position = kZero;
    std::uint32_t polygon = 0;
};

/// The polygons of one surface, in square tiles that are rebuilt one by one when an obstacle on them changes.
class NavMesh {
public:
    using Footprint = NavObstacle::Footprint;

    NavMesh(const NavSurface::Setup& setup, Vec3 origin);
    /// The same ground, kept `clearance` from obstacles and from the surface's holes as well, which its own mesh
    /// leaves as they are, and from the obstacles that stop only such walkers. Its tiles are built at the next
    /// `Rebuild`.
    NavMesh(const NavMesh& ground, float clearance);
    ~NavMesh();

    const Bounds& Extent() const { return _extent; }
    float Clearance() const { return _clearance; }

    /// Notes that an obstacle came or went, and says what ground that may change.
    Bounds Invalidate(const Footprint& footprint);
    void Rebuild(const std::vector<Footprint>& obstacles);

    /// `reach` is measured on the ground.
    std::optional<NavSpot> Nearest(Vec3 point, float reach) const;
    /// The nearest spot that is not shut into a nook, for someone whom an obstacle displaces.
    std::optional<NavSpot> NearestInTheOpen(Vec3 point) const;
    NavSpot Slide(const NavSpot& from, Vec3 to) const;
    /// Where the straight way is blocked, if it is.
    std::optional<Vec3> Raycast(const NavSpot& from, Vec3 to) const;
    NavPath FindPath(const NavSpot& from, Vec3 goal) const;

private:
    using Cells = std::vector<unsigned char>;
    struct Tile {
        int column;
        int row;
        Bounds extent;
        Cells ground;  ///< Which cells are walkable without obstacles.
        bool stale = true;
    };
    struct Free {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    /// Sets Detour up for the extent, and says how many columns and rows of tiles that takes.
    glm::ivec2 Prepare();
    Bounds BoundsOf(const Footprint& footprint) const;
    void Carve(Cells& cells, const Tile& tile, const Footprint& footprint) const;
    void Replace(const Tile& tile, Cells& cells);

    NavSpot Push(const NavSpot& from, Vec3 offset) const;
    NavSpot SlipPastNotch(const NavSpot& from, Vec3 ahead) const;
    NavSpot NearestOn(std::uint32_t polygon, Vec3 point) const;
    bool IsInTheOpen(std::uint32_t polygon) const;
    NavSpot NearestSearched(const NavSpot& from, Vec3 goal) const;
    std::vector<Vec3> CornersBetween(const NavSpot& from, const NavSpot& to, bool& reached) const;
    void Relax(std::vector<Vec3>& corners) const;
    Vec3 OnGround(Vec3 point) const { return {point.x, _extent.min.y, point.z}; }

    Bounds _extent;
    float _clearance;
    bool _wider = false;  ///< A copy for those who keep further from obstacles than the surface's own clearance.
    std::vector<Outline> _holes;  ///< On the world's (x, z).
    std::vector<Tile> _tiles;
    std::unique_ptr<dtNavMesh, Free> _mesh;
    std::unique_ptr<dtNavMeshQuery, Free> _query;
};

}  // namespace engine
