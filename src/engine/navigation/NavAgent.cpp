#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/navigation/NavWorld.h"

namespace engine {
namespace {

/// Less than this is rounding, not a move by someone else.
constexpr float kSamePlace = 1e-3f;
/// Tiles are rebuilt whole, so edges this far from a change may shift a little too.
constexpr float kChangeMargin = 0.5f;
/// A path serves a few frames longer while its destination has wandered less than this.
constexpr float kDestinationDrift = 1;
/// The largest sidestep, as a share of the step forward. Below 1, so that a walker always gains ground.
constexpr float kLargestSidestep = 0.7f;
constexpr float kSidestepEagerness = 3;
/// Nobody steps aside this close to a corner or to the end.
constexpr float kFinalApproach = 0.6f;

/// A step that slides along what is in its way and still gains this share of its length ahead is left to slide: one
/// that gains less is pressed against it.
constexpr float kSlidingGain = 0.5f;
/// How finely it looks along the way for open ground beyond what is in it.
constexpr float kBeyondStep = 0.25f;
/// A walk round that is longer than the straight way by more than this is no way round: sliding along is left.
constexpr float kLongestDetour = 15;

void RequireFinite(Vec3 point) {
    if (!std::isfinite(point.x + point.y + point.z)) throw std::invalid_argument("An agent was sent to no real place");
}

}  // namespace

void NavAgent::SetDestination(Vec3 point) {
    RequireFinite(point);
    if (!IsActiveAndEnabled()) return;
    Shared<NavWorld>().Refresh();
    if (_destination && !WasMovedByOthers()) {
        if (*_destination == point) return;
        const bool pathServes =
            !_complete || (_corners.size() > 1 && _remaining > StoppingDistance() + kDestinationDrift);
        if (pathServes && DistanceXZ(point, _plannedFor) < kDestinationDrift) {
            _destination = point;
            return PlanWithin(kDestinationDrift);
        }
    }
    _destination = point;
    Plan();
}

void NavAgent::ResetPath() {
    _destination.reset();
    _planWithin.reset();
    _corners.clear();
    _remaining = _pace = 0;
    _complete = true;
    _velocity = kZero;
}

void NavAgent::Move(Vec3 offset) {
    RequireFinite(offset);
    if (!IsActiveAndEnabled() || Flat(offset) == kZero) return;
    const NavSpot from = FindFooting();
    StandOn(_mesh ? _mesh->Slide(from, from.position + offset) : NavSpot{from.position + Flat(offset)});
    _moved += _position - from.position;
    OnDisplaced();
}

Vec3 NavAgent::WayRound(Vec3 offset) {
    RequireFinite(offset);
    const Vec3 heading = Normalized(Flat(offset));
    if (!IsActiveAndEnabled() || heading == kZero) return offset;
    const NavSpot from = FindFooting();
    if (!_mesh) return offset;
    const float length = Length(Flat(offset));
    const Vec3 slid = _mesh->Slide(from, from.position + offset).position;
    if (glm::dot(slid - from.position, heading) >= kSlidingGain * length) return offset;

    for (float ahead = length + kBeyondStep; ahead <= kLookBeyond; ahead += kBeyondStep) {
        const Vec3 point = from.position + heading * ahead;
        const std::optional<NavSpot> open = _mesh->Nearest(point, kSamePlace);
        if (!open) continue;
        const NavPath walk = _mesh->FindPath(from, open->position);
        if (!walk.complete || walk.Length() > ahead + kLongestDetour) return offset;
        for (const Vec3& corner : walk.corners) {
            if (DistanceXZ(corner, from.position) > kSamePlace) {
                return Normalized(Flat(corner - from.position)) * length;
            }
        }
        return offset;
    }
    return offset;
}

void NavAgent::Warp(Vec3 point) {
    RequireFinite(point);
    ResetPath();
    Object().SetPosition(point);
    if (IsActiveAndEnabled()) FindFooting();
}

void NavAgent::OnEnabled() {
    Shared<NavWorld>().Add(*this);
    _position = Position();
    _polygon = 0;
    _needsFooting = true;
}

void NavAgent::OnDisabled() {
    Shared<NavWorld>().Remove(*this);
    ResetPath();
    _moved = kZero;
}

void NavAgent::OnMeshChanged(float distance) {
    _polygon = 0;
    _needsFooting |= distance <= kChangeMargin && !WasMovedByOthers();
    const bool arrived = !HasPath() && _complete && !_corners.empty() && DistanceXZ(_corners.front(), _plannedFor) == 0;
    if (_destination && !arrived) PlanWithin(distance - kChangeMargin);
}

void NavAgent::Step(float seconds, bool turnToPlan, Vec3 crowding) {
    if (_destination && WasMovedByOthers()) OnDisplaced();
    if (_planWithin && (turnToPlan || *_planWithin <= Speed() * seconds)) Plan();
    if (_needsFooting) FindFooting();

    const Vec3 start = _position;
    if (HasPath() && !_stopped) Walk(seconds, crowding);
    const bool walking = HasPath() && !_stopped;
    if (!walking) _pace = 0;
    _velocity = (std::exchange(_moved, kZero) + (walking ? _position - start : kZero)) / seconds;
}

void NavAgent::Walk(float seconds, Vec3 crowding) {
    // Ends a hair inside the stopping distance, so that rounding never leaves the agent just outside it.
    const float left = std::min(_remaining - StoppingDistance() + kSamePlace, _remaining);
    const float brakingPace = std::sqrt(2 * Acceleration() * left);
    _pace = std::min(MoveTowards(_pace, std::max(Speed(), 0.f), Acceleration() * seconds), brakingPace);
    const float step = std::min(_pace * seconds, left);
    if (_planWithin) *_planWithin -= step;

    if (crowding != kZero && left > kFinalApproach) StepAside(crowding, step);
    if (const Vec3 heading = Normalized(_corners.back() - _position); heading != kZero) _heading = heading;
    Advance(step);
    Object().SetPosition(_position);
    if (AngularSpeed() > 0 && _heading != kZero) {
        Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(_heading), AngularSpeed() * seconds));
    }
}

void NavAgent::StepAside(Vec3 crowding, float step) {
    const Vec3 corner = _corners.back();
    if (Distance(_position, corner) < kFinalApproach + step) return;
    const Vec3 right = glm::cross(kUp, Normalized(corner - _position));
    // Someone dead ahead is passed on the right, so two who meet head-on choose different sides.
    const float side = glm::dot(crowding, right) < -kSamePlace ? -1 : 1;
    const float share = std::min(Length(crowding) * kSidestepEagerness, kLargestSidestep);

    NavSpot aside{_position + right * (side * share * step)};
    const NavSpot from = FindFooting();
    if (_mesh) {
        aside = _mesh->Slide(from, aside.position);
        if (_mesh->Raycast(aside, corner)) return;
    }
    _position = aside.position;
}

void NavAgent::Advance(float distance) {
    while (_corners.size() > 1 && Distance(_position, _corners.back()) <= distance) {
        distance -= Distance(_position, _corners.back());
        _position = _corners.back();
        _corners.pop_back();
    }
    _position = MoveTowards(_position, _corners.back(), distance);
    if (Distance(_position, _corners.back()) < kSamePlace) _position = _corners.back();
    _polygon = 0;
    MeasurePath();
}

void NavAgent::Plan() {
    const NavSpot start = FindFooting();
    _plannedFor = *_destination;
    const NavPath path = _mesh ? _mesh->FindPath(start, _plannedFor) : Navigation::FindPath(_position, _plannedFor);
    _corners.assign(path.corners.rbegin(), path.corners.rend() - 1);
    _complete = path.complete;
    _planWithin.reset();
    MeasurePath();
    // A sharp change of course costs speed.
    _pace *= std::max(glm::dot(_heading, Normalized(_corners.back() - _position)), 0.f);
}

void NavAgent::PlanWithin(float distance) {
    _planWithin = std::min(distance, _planWithin.value_or(distance));
}

void NavAgent::MeasurePath() {
    _remaining = Distance(_position, _corners.back());
    for (std::size_t i = 1; i < _corners.size(); ++i) _remaining += Distance(_corners[i - 1], _corners[i]);
}

void NavAgent::OnDisplaced() {
    if (HasPath()) return PlanWithin(0);
    if (_destination) ResetPath();
}

NavSpot NavAgent::FindFooting() {
    NavWorld& world = Shared<NavWorld>();
    world.Refresh();
    const bool movedByOthers = WasMovedByOthers();
    const bool mayBeCovered = std::exchange(_needsFooting, false);
    if (_polygon && !movedByOthers) return {_position, _polygon};

    const Vec3 position = movedByOthers ? Position() : _position;
    auto [mesh, spot] = world.Locate(position, NavWorld::kAnyDistance, _setup.clearance);
    if (mesh && mayBeCovered && DistanceXZ(spot.position, position) > kSamePlace) {
        spot = mesh->NearestInTheOpen(position).value_or(spot);
    }
    _mesh = mesh;
    StandOn(spot);
    return spot;
}

void NavAgent::StandOn(const NavSpot& spot) {
    _position = spot.position;
    _polygon = spot.polygon;
    Object().SetPosition(_position);
}

bool NavAgent::WasMovedByOthers() const {
    const Vec3 offset = Position() - _position;
    return glm::dot(offset, offset) > kSamePlace * kSamePlace;
}

}  // namespace engine
