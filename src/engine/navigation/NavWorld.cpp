/*
 * Keeps the meshes in step with the obstacles and moves the agents each frame. Whatever comes,
 * goes or moves marks tiles as stale and notes the changed ground in `_changes`; the costly
 * rebuilding waits for `Refresh`, which `Locate` and `Step` call before they use a mesh. An
 * obstacle's `_carved` is the footprint that the meshes were last told of, and they are rebuilt
 * from that alone.
 */
#include "engine/navigation/NavWorld.h"

#include <algorithm>

#include "engine/navigation/NavAgent.h"

namespace engine {
namespace {

/// Seconds between looks at whether obstacles have moved.
constexpr double kFollowingPeriod = 0.15;
/// Paths that can wait are planned anew in turns, over this many frames.
constexpr std::size_t kPlanningTurns = 8;

float DistanceTo(const Bounds& bounds, Vec3 point) {
    return Distance(point, glm::clamp(point, bounds.min, bounds.max));
}

}  // namespace

NavWorld::NavWorld() {
    Engine::Current().At(Phase::Agents).Subscribe(this, &NavWorld::Step);
}

void NavWorld::Add(NavMesh& mesh) {
    _surfaces.push_back({&mesh, {}});
    _changes.push_back(mesh.Extent());
}

void NavWorld::Remove(NavMesh& mesh) {
    // The wider copies belong to the entry and go with it.
    std::erase_if(_surfaces, [&](const Surface& surface) { return surface.mesh == &mesh; });
    _changes.push_back(mesh.Extent());
}

void NavWorld::Add(NavObstacle& obstacle) {
    _obstacles.push_back(&obstacle);
    obstacle._carved = obstacle.Measure();
    obstacle._poseVersion = obstacle.Object().PoseVersion();
    Invalidate(obstacle._carved);
}

void NavWorld::Remove(NavObstacle& obstacle) {
    RemoveFirst(_obstacles, &obstacle);
    // Reopens the ground that was in fact closed, even if the object has moved since.
    Invalidate(obstacle._carved);
}

void NavWorld::Refresh() {
    if (_changes.empty()) return;
    // Comes before the changes are taken, as it may add to them, and lets the rebuilding use the
    // obstacles' latest places.
    FollowObstacles();
    const std::vector<Bounds> changes = std::exchange(_changes, {});
    for (NavAgent* agent : _agents) {
        const Vec3 position = agent->Position();
        float distance = kAnyDistance;
        for (const Bounds& change : changes) distance = std::min(distance, DistanceTo(change, position));
        // Agents hear how far the nearest change is while the old tiles still stand; the
        // rebuilding follows below.
        agent->OnMeshChanged(distance);
    }
    const std::vector<NavObstacle::Footprint> footprints = Footprints();
    ForEachMesh([&](NavMesh& mesh) { mesh.Rebuild(footprints); });
}

NavWorld::Place NavWorld::Locate(Vec3 point, float reach, float clearance) {
    Refresh();
    // If nothing is found within reach, the answer is the point itself, with polygon 0.
    Place best{.spot = {point}};
    float bestDistance = kAnyDistance;
    const auto search = [&](Surface& surface) {
        // A copy has the same extent as its surface, so a surface too far away is dropped before
        // `MeshOf` might have to build one for it.
        if (DistanceTo(surface.mesh->Extent(), point) >= bestDistance) return;
        const NavMesh& mesh = MeshOf(surface, clearance);
        // A spot already found narrows the search: with one at 2, a reach of 5 shrinks to 2. As
        // the reach is measured on the ground and `Distance` counts height too, the result is
        // compared once more.
        const std::optional<NavSpot> spot = mesh.Nearest(point, std::min(reach, bestDistance));
        if (!spot || Distance(spot->position, point) >= bestDistance) return;
        best = {&mesh, *spot};
        bestDistance = Distance(spot->position, point);
    };
    // The likeliest surface goes first, which mostly spares the others a search.
    const auto likeliest = std::ranges::min_element(
        _surfaces, {}, [&](const Surface& surface) { return DistanceTo(surface.mesh->Extent(), point); });
    if (likeliest != _surfaces.end()) search(*likeliest);
    for (auto surface = _surfaces.begin(); surface != _surfaces.end(); ++surface) {
        if (surface != likeliest) search(*surface);
    }
    return best;
}

void NavWorld::Step() {
    if (Time::UnscaledNow() >= _nextFollowing) {
        _nextFollowing = Time::UnscaledNow() + kFollowingPeriod;
        FollowObstacles();
    }
    Refresh();
    // While time stands still nobody walks, but the meshes have been brought up to date above.
    if (Time::Delta() <= 0) return;

    _crowd.clear();
    // Places are noted before anyone moves, so that all agents react to the same moment. The order
    // matches `_agents`, as `CrowdingOf` takes the same index.
    for (const NavAgent* agent : _agents) _crowd.push_back({agent->Position(), agent->_setup.radius});
    for (std::size_t i = 0; i < _agents.size(); ++i) {
        NavAgent& agent = *_agents[i];
        // Agent 3 gets its turn on frames 5, 13, 21 and so on, since (5 + 3) % 8 = 0.
        const bool turnToPlan = (std::size_t(Time::Frame()) + i) % kPlanningTurns == 0;
        agent.Step(Time::Delta(), turnToPlan, agent.HasPath() ? CrowdingOf(i) : kZero);
    }
}

void NavWorld::FollowObstacles() {
    for (NavObstacle* obstacle : _obstacles) {
        const std::uint32_t version = obstacle->Object().PoseVersion();
        if (std::exchange(obstacle->_poseVersion, version) == version) continue;
        const NavObstacle::Footprint footprint = obstacle->Measure();
        // A new pose need not change the ground covered, as when a cylinder turns about its own
        // centre.
        if (footprint == obstacle->_carved) continue;
        // The old place has to be reopened as well as the new one closed.
        Invalidate(std::exchange(obstacle->_carved, footprint));
        Invalidate(footprint);
    }
}

void NavWorld::Invalidate(const NavObstacle::Footprint& footprint) {
    ForEachMesh([&](NavMesh& mesh) {
        const Bounds change = mesh.Invalidate(footprint);
        // An obstacle away from every surface notes no change, so it causes no rebuilding.
        if (change.Overlaps(mesh.Extent())) _changes.push_back(change);
    });
}

const NavMesh& NavWorld::MeshOf(Surface& surface, float clearance) {
    if (clearance <= surface.mesh->Clearance()) return *surface.mesh;
    for (const std::unique_ptr<NavMesh>& mesh : surface.wider) {
        // Comparing exactly works because a copy keeps the clearance it was asked for. Each
        // different value above the surface's own gets a mesh that lasts as long as the surface,
        // so a great many values would be costly.
        if (mesh->Clearance() == clearance) return *mesh;
    }
    NavMesh& mesh = *surface.wider.emplace_back(std::make_unique<NavMesh>(*surface.mesh, clearance));
    // `Refresh` has already run by now, so the new copy has to be built here before it is
    // searched.
    mesh.Rebuild(Footprints());
    return mesh;
}

std::vector<NavObstacle::Footprint> NavWorld::Footprints() const {
    std::vector<NavObstacle::Footprint> footprints;
    footprints.reserve(_obstacles.size());
    for (const NavObstacle* obstacle : _obstacles) footprints.push_back(obstacle->_carved);
    return footprints;
}

template <class Visit>
void NavWorld::ForEachMesh(Visit visit) {
    for (Surface& surface : _surfaces) {
        visit(*surface.mesh);
        for (const std::unique_ptr<NavMesh>& mesh : surface.wider) visit(*mesh);
    }
}

/// Points away from those who stand too close; of length 1 for someone on the very same spot.
Vec3 NavWorld::CrowdingOf(std::size_t agent) const {
    const Walker self = _crowd[agent];
    Vec3 crowding = kZero;
    if (self.radius <= 0) return crowding;
    for (const Walker& other : _crowd) {
        const float room = self.radius + other.radius;
        // A look at x alone spares most pairs the full distance. Someone without a radius neither
        // pushes nor is pushed.
        if (std::abs(self.position.x - other.position.x) >= room || other.radius <= 0) continue;
        const Vec3 away = self.position - other.position;
        // The push fades evenly with distance: two radii of 0.5 give a room of 1, so 0.25 apart
        // pushes with 0.75 and 1 apart not at all. Pushes from several neighbours add up.
        if (glm::dot(away, away) < room * room) crowding += Normalized(away) * (1 - Length(away) / room);
    }
    return crowding;
}

}  // namespace engine
