#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace engine {

class NavAgent;

/// The enabled surfaces, obstacles and agents. It keeps the meshes in line with the obstacles and walks the agents.
/// Each surface has its own mesh, and one more for each clearance beyond its own that an agent or a question asks for.
class NavWorld {
public:
    static constexpr float kAnyDistance = 1000;

    struct Place {
        const NavMesh* mesh = nullptr;  ///< None where there is no surface.
        NavSpot spot;
    };

    NavWorld();

    void Add(NavMesh& mesh);
    void Remove(NavMesh& mesh);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);
    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { RemoveFirst(_agents, &agent); }

    /// Rebuilds what obstacles have changed, and tells the agents.
    void Refresh();
    /// The nearest walkable place within `reach` on the ground, or else the point itself, for someone whose middle
    /// keeps `clearance` from obstacles (0 for each surface's own).
    Place Locate(Vec3 point, float reach = kAnyDistance, float clearance = 0);

private:
    struct Walker {
        Vec3 position;
        float radius;
    };
    struct Surface {
        NavMesh* mesh;
        std::vector<std::unique_ptr<NavMesh>> wider;  ///< By clearance, as first asked for.
    };

    void Step();
    void FollowObstacles();
    void Invalidate(const NavObstacle::Footprint& footprint);
    Vec3 CrowdingOf(std::size_t agent) const;
    const NavMesh& MeshOf(Surface& surface, float clearance);
    std::vector<NavObstacle::Footprint> Footprints() const;
    template <class Visit>
    void ForEachMesh(Visit visit);

    std::vector<Surface> _surfaces;
    std::vector<NavObstacle*> _obstacles;
    std::vector<NavAgent*> _agents;
    std::vector<Walker> _crowd;    ///< Where the agents stood when this frame's walking began.
    std::vector<Bounds> _changes;  ///< Ground that waits to be rebuilt.
    double _nextFollowing = 0;
};

}  // namespace engine
