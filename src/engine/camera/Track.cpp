/*
 * Samples a curve through the waypoints once, storing each point beside its running length.
 * Lookups by distance then search the lengths and blend between two neighbouring samples, so both
 * lists must stay equally long and in step. The cart keeps a distance along such a track and
 * places its object from it.
 */
#include "engine/camera/Track.h"

namespace engine {
namespace {

constexpr int kSamplesPerLeg = 16;
constexpr float kLookAhead = 0.25f;

/// The Catmull-Rom curve from `b` to `c`.
Vec3 CurvePoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // t = 0 gives `b` and t = 1 gives `c`; `a` and `d` only shape the bend.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Track::Track(std::span<const Vec3> waypoints) {
    if (waypoints.size() < 2) throw std::invalid_argument("A track needs two waypoints");
    for (int leg = 0; leg + 1 < Count(waypoints); ++leg) {
        for (int step = 0; step < kSamplesPerLeg; ++step) {
            _samples.push_back(CurvePoint(AtClamped(waypoints, leg - 1), waypoints[leg], waypoints[leg + 1],
                                          AtClamped(waypoints, leg + 2), float(step) / kSamplesPerLeg));
        }
    }
    // Each leg stops a step short of its end, so the last waypoint is added here: three waypoints
    // make 2 * 16 + 1 = 33 samples.
    _samples.push_back(waypoints.back());

    _distances.push_back(0);
    // `Length()` reads the last entry so far, which is why the 0 has to go in first.
    for (int n = 1; n < Count(_samples); ++n) _distances.push_back(Length() + Distance(_samples[n - 1], _samples[n]));
}

Vec3 Track::PointAt(float distance) const {
    // Leaving the first and last entries out of the search keeps `next` between 1 and the last
    // index, so `next - 1` is valid even beyond the ends.
    const auto next = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
    return Lerp(_samples[next - 1], _samples[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

Vec3 Track::DirectionAt(float distance) const {
    // Far beyond an end, both probes would otherwise fall on the same point and leave no
    // direction.
    distance = std::clamp(distance, 0.f, Length());
    return Normalized(PointAt(distance + kLookAhead) - PointAt(distance - kLookAhead));
}

float Track::ClosestDistance(Vec3 point) const {
    float closest = 0;
    float smallestGap = Distance(point, _samples[0]);
    for (int n = 1; n < Count(_samples); ++n) {
        const float along = glm::dot(point - _samples[n - 1], Normalized(_samples[n] - _samples[n - 1]));
        // Keeps the projected point within its own segment.
        const float candidate = std::clamp(_distances[n - 1] + along, _distances[n - 1], _distances[n]);
        const float gap = Distance(point, PointAt(candidate));
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        closest = candidate;
    }
    return closest;
}

void TrackCart::SetDistance(float distance) {
    const engine::Track& track = _setup.track;
    _setup.distance = std::clamp(distance, 0.f, track.Length());
    Object().SetPositionAndRotation(track.PointAt(distance), LookRotation(track.DirectionAt(distance)));
}

void TrackCart::OnFrame() {
    if (_setup.speed != 0) SetDistance(_setup.distance + _setup.speed * Time::Delta());
}

}  // namespace engine
