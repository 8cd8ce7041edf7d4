/*
 * Answers where one can stand, slide, see and walk on the surface, by way of Detour's queries. A
 * `NavSpot` pairs a position with its polygon, and sliding, rays and searches start from that
 * polygon. `FindPath` tries a straight ray first, then a search, then a second search to the
 * nearest place that the first one reached, and lastly `Relax` tidies the corners. The searches
 * share `_query`, whose node pool holds only the latest one, so `NearestSearched` must run
 * straight after the search that failed.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

using glm::value_ptr;

constexpr int kMostPolygons = 1024;
constexpr int kMostCorners = 256;
constexpr int kMostSearchSteps = 1 << 16;
constexpr int kMostSlidPolygons = 32;
constexpr float kSamePlace = 1e-3f;
constexpr float kFirstReach = 0.25f;
constexpr float kReachGrowth = 4;
constexpr float kAnyDistance = 1000;
/// Detour slides over a few polygons at a time.
constexpr float kLongestSlide = 1;
/// A slide that gets less far than this share of the way is caught on something.
constexpr float kCaughtShare = 0.02f;
constexpr float kNotchProbe = 0.06f;
constexpr float kLargestNotch = 0.5f;
constexpr float kLeastGainPastNotch = 0.02f;
/// Paths keep this far from the corners they round, so that the way on from there is plainly clear or blocked.
constexpr float kCornerGap = 0.06f;
/// Ground smaller than this, in square units, is a nook.
constexpr float kSmallestOpenArea = 6;
constexpr float kRefugeReach = 12;

const dtQueryFilter kEverywhere;

// Adds up a fan of triangles around the first corner, which works because Detour's polygons are
// convex.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int index) { return glm::make_vec3(tile.verts + 3 * polygon.verts[index]); };
    float area = 0;
    for (int i = 2; i < polygon.vertCount; ++i) {
        area += Length(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0))) / 2;
    }
    return area;
}

}  // namespace

std::optional<NavSpot> NavMesh::Nearest(Vec3 point, float reach) const {
    point = OnGround(point);
    // Starts small, so that a near hit stays cheap. A reach of 1000 tries 0.25, 1, 4, 16, 64, 256
    // and then 1000.
    for (float radius = std::min(kFirstReach, reach);; radius = std::min(radius * kReachGrowth, reach)) {
        // The small extra lets a reach of 0 still find a point that stands on the mesh, which
        // `Relax` relies on.
        const Vec3 box(radius + kSamePlace, 1, radius + kSamePlace);
        NavSpot spot;
        _query->findNearestPoly(value_ptr(point), value_ptr(box), &kEverywhere, &spot.polygon,
                                value_ptr(spot.position));
        if (spot.polygon) {
            const float distance = DistanceXZ(spot.position, point);
            // A point already on the mesh is kept as given, so rounding does not shift it.
            spot.position = distance < kSamePlace ? point : OnGround(spot.position);
            // The search covers a square box, so its result may lie further off than the radius
            // while something nearer waits just outside the box. Such a result is left for a wider
            // round.
            if (distance <= box.x) return spot;
        }
        if (radius >= std::min(reach, kAnyDistance)) return std::nullopt;
    }
}

std::optional<NavSpot> NavMesh::NearestInTheOpen(Vec3 point) const {
    point = OnGround(point);
    const Vec3 box(kRefugeReach, 1, kRefugeReach);
    std::array<dtPolyRef, kMostPolygons> polygons;
    int count = 0;
    _query->queryPolygons(value_ptr(point), value_ptr(box), &kEverywhere, polygons.data(), &count, kMostPolygons);

    std::optional<NavSpot> best;
    for (int i = 0; i < count; ++i) {
        const NavSpot spot = NearestOn(polygons[i], point);
        // The distance is compared first because it is cheap, while `IsInTheOpen` may have to walk
        // over many polygons.
        if (best && Distance(spot.position, point) >= Distance(best->position, point)) continue;
        if (IsInTheOpen(spot.polygon)) best = spot;
    }
    return best;
}

NavSpot NavMesh::Slide(const NavSpot& from, Vec3 to) const {
    // Always at least one step, so the division below holds: a distance of 2.5 makes 3 steps of
    // about 0.83.
    const int steps = int(std::min(DistanceXZ(from.position, to), kAnyDistance) / kLongestSlide) + 1;
    const Vec3 step = Flat(to - from.position) / float(steps);
    NavSpot spot = from;
    for (int i = 0; i < steps; ++i) {
        // Each step pushes the same way rather than towards `to`, so a slide along a wall does not
        // bend back to the target.
        spot = Push(spot, step);
        // A trial push whose result is dropped: it only shows whether the next step would get
        // anywhere.
        const bool caught = Distance(Push(spot, step).position, spot.position) < kCaughtShare * Length(step);
        if (caught) spot = SlipPastNotch(spot, Normalized(step));
    }
    return spot;
}

// Gives the point where the way is blocked, or nothing when it is clear.
std::optional<Vec3> NavMesh::Raycast(const NavSpot& from, Vec3 to) const {
    to = OnGround(to);
    dtRaycastHit hit{};
    _query->raycast(from.polygon, value_ptr(from.position), value_ptr(to), &kEverywhere, 0, &hit);
    const Vec3 end = Lerp(from.position, to, hit.t);
    // A ray that stops within rounding of its goal counts as clear, so a goal right at an edge can
    // be reached.
    return Distance(end, to) < kSamePlace ? std::nullopt : std::optional(end);
}

NavPath NavMesh::FindPath(const NavSpot& from, Vec3 goal) const {
    // Open ground needs no search.
    if (!Raycast(from, goal)) return {{from.position, OnGround(goal)}, true};

    NavPath path;
    // A goal off the mesh is replaced by the nearest spot on it, and a path to there still counts
    // as complete.
    path.corners = CornersBetween(from, Nearest(goal, kAnyDistance).value_or(from), path.complete);
    if (!path.complete) {
        bool reached = false;
        // `NearestSearched` is an argument, so it reads the failed search before `CornersBetween`
        // starts a new one. `reached` is dropped and the path stays incomplete, since it ends
        // short of the goal.
        path.corners = CornersBetween(from, NearestSearched(from, goal), reached);
    }
    Relax(path.corners);
    return path;
}

NavSpot NavMesh::Push(const NavSpot& from, Vec3 offset) const {
    const Vec3 end = from.position + offset;
    NavSpot spot = from;
    std::array<dtPolyRef, kMostSlidPolygons> crossed;
    int count = 0;
    _query->moveAlongSurface(from.polygon, value_ptr(from.position), value_ptr(end), &kEverywhere,
                             value_ptr(spot.position), crossed.data(), &count, kMostSlidPolygons);
    // The last polygon crossed is the one the slide ends on. With none, the push failed and the
    // spot stays where it was.
    return count > 0 ? NavSpot{OnGround(spot.position), crossed[count - 1]} : from;
}

/// The grid leaves small notches in slanted edges, which must not catch someone who slides along them.
NavSpot NavMesh::SlipPastNotch(const NavSpot& from, Vec3 ahead) const {
    const Vec3 right = glm::cross(kUp, ahead);
    // Tries the smallest sidestep first, right before left: 0.06, 0.12 and so on up to 0.48. One
    // that then gains at least 0.02 of the 0.06 ahead is taken; against a plain wall none does,
    // and the spot stays put.
    for (float aside = kNotchProbe; aside <= kLargestNotch; aside += kNotchProbe) {
        for (const float side : {aside, -aside}) {
            const NavSpot beyond = Push(Push(from, right * side), ahead * kNotchProbe);
            if (glm::dot(beyond.position - from.position, ahead) >= kLeastGainPastNotch) return beyond;
        }
    }
    return from;
}

NavSpot NavMesh::NearestOn(std::uint32_t polygon, Vec3 point) const {
    NavSpot spot{.polygon = polygon};
    // A point inside the polygon comes back as it is, not moved to the edge.
    _query->closestPointOnPolyBoundary(polygon, value_ptr(point), value_ptr(spot.position));
    spot.position = OnGround(spot.position);
    return spot;
}

bool NavMesh::IsInTheOpen(std::uint32_t polygon) const {
    // Serves both as the queue and as the list of what was seen, so no polygon is counted twice.
    // The walk stops once the area suffices: polygons of 2, 3 and 1.5 end it after the third.
    std::vector<dtPolyRef> connected{polygon};
    float area = 0;
    for (std::size_t next = 0; next < connected.size() && area < kSmallestOpenArea; ++next) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* shape = nullptr;
        _mesh->getTileAndPolyByRefUnsafe(connected[next], &tile, &shape);
        area += AreaOf(*tile, *shape);
        // Links lead to the neighbours, also across the borders of tiles.
        for (unsigned link = shape->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            if (!Contains(connected, tile->links[link].ref)) connected.push_back(tile->links[link].ref);
        }
    }
    return area >= kSmallestOpenArea;
}

/// After a search that failed, which has visited every polygon that can be reached.
NavSpot NavMesh::NearestSearched(const NavSpot& from, Vec3 goal) const {
    const dtNodePool& visited = *_query->getNodePool();
    NavSpot best = from;
    // Detour numbers its nodes from 1, as 0 stands for none.
    for (int node = 1; node <= visited.getNodeCount(); ++node) {
        const NavSpot spot = NearestOn(visited.getNodeAtIdx(node)->id, goal);
        // Starting from `from` and taking only what is nearer, the result is never further from
        // the goal than the walker already is.
        if (DistanceXZ(spot.position, goal) < DistanceXZ(best.position, goal)) best = spot;
    }
    return best;
}

std::vector<Vec3> NavMesh::CornersBetween(const NavSpot& from, const NavSpot& to, bool& reached) const {
    std::array<dtPolyRef, kMostPolygons> polygons;
    int count = 0;
    // The sliced search is the one that takes the any-angle option, which shortens the way with
    // rays; it is run in one go here.
    _query->initSlicedFindPath(from.polygon, to.polygon, value_ptr(from.position), value_ptr(to.position), &kEverywhere,
                               DT_FINDPATH_ANY_ANGLE);
    _query->updateSlicedFindPath(kMostSearchSteps, nullptr);
    _query->finalizeSlicedFindPath(polygons.data(), &count, kMostPolygons);
    // A search that ran out of steps, or a path cut off at `kMostPolygons`, does not end on the
    // goal's polygon and counts as not reached either.
    reached = count > 0 && polygons[count - 1] == to.polygon;
    // Two corners even here, because `NavAgent` drops the first and then reads the last.
    if (!reached) return {from.position, from.position};

    std::array<float, 3 * kMostCorners> points;
    int found = 0;
    _query->findStraightPath(value_ptr(from.position), value_ptr(to.position), polygons.data(), count, points.data(),
                             nullptr, nullptr, &found, kMostCorners);
    std::vector<Vec3> corners{from.position};
    // Detour's first and last points are left out in favour of the exact positions asked for.
    for (int i = 1; i + 1 < found; ++i) corners.push_back(OnGround(glm::make_vec3(&points[3 * i])));
    corners.push_back(to.position);
    return corners;
}

/// Drops the bends that only the borders of tiles caused, and eases the others off their corners.
void NavMesh::Relax(std::vector<Vec3>& corners) const {
    const auto isClear = [this](Vec3 from, Vec3 to) {
        // An eased corner may have left the mesh, and a ray needs a polygon to start from.
        const std::optional<NavSpot> start = Nearest(from, 0);
        return start && !Raycast(*start, to);
    };
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Points away from the inside of the bend, where the obstacle is. For corners at (0, 0),
        // (1, 0) and (1, 1) it is (1, -1), which moves the middle one to about (1.04, -0.04).
        const Vec3 outwards = Normalized(corners[i] - corners[i - 1]) + Normalized(corners[i] - corners[i + 1]);
        const Vec3 eased = corners[i] + Normalized(outwards) * kCornerGap;
        // In a passage too tight for the gap the corner stays where it was.
        if (isClear(eased, corners[i - 1]) && isClear(eased, corners[i + 1])) corners[i] = eased;
    }
    for (std::size_t i = 1; i + 1 < corners.size();) {
        if (isClear(corners[i - 1], corners[i + 1])) {
            // The next corner moves into this place, so `i` stays to test it as well. The first
            // and last corners are never dropped.
            corners.erase(corners.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

}  // namespace engine
