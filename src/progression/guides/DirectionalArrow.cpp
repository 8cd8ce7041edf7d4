#include "progression/guides/DirectionalArrow.h"

#include <span>

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"

namespace progression {
namespace {

/// An arrow further than this from its place jumps there instead of gliding.
constexpr float kGlideRange = 2;
/// The walk is looked up again at this interval, in seconds, or sooner when the player has gone this far.
constexpr float kSurveyInterval = 0.25f;
constexpr float kSurveyDrift = 0.5f;
/// A bend nearer than this is underfoot and already taken.
constexpr float kBendRadius = 0.4f;
/// A new walk replaces the one the arrow keeps to only when it is shorter by this many metres, or by this share of
/// what is left of the old one if that is more: the ways round either side of a pen or a house are often nearly as
/// long, and which one is shorter changes with every step the player or a wandering animal takes.
constexpr float kLeastGain = 3;
constexpr float kLeastGainShare = 0.05f;

/// How near a bend must be for the player to be watched for taking it at every frame, not only at each survey.
constexpr float kBendLookout = 1.5f;

bool IsBlocked(Vec3 from, Vec3 to, float clearance) {
    return Navigation::Raycast(from, to, clearance).has_value();
}

/// The corners of the walk from `from` to `goal` that lie ahead: its bends, unless they are underfoot, and its end.
std::vector<Vec3> WalkOn(Vec3 from, Vec3 goal, float clearance) {
    const NavPath walk = Navigation::FindPath(from, goal, clearance);
    std::vector<Vec3> ahead;
    for (std::size_t i = 1; i < walk.corners.size(); ++i) {
        const bool isEnd = i + 1 == walk.corners.size();
        if (isEnd || !IsInRangeXZ(from, walk.corners[i], kBendRadius)) ahead.push_back(walk.corners[i]);
    }
    return ahead;
}

/// From `from` over `corners` in turn.
float LengthXZ(Vec3 from, const std::vector<Vec3>& corners) {
    float length = 0;
    for (const Vec3& corner : corners) {
        length += DistanceXZ(from, corner);
        from = corner;
    }
    return length;
}

}  // namespace

void DirectionalArrow::OnCreated() {
    GetSetInitialScale(*_setup.arrow);
    _setup.arrow->SetActive(false);
    Shared<PlayerMountEvent>().Subscribe(this, [this](bool mounted) { _isMounted = mounted; });
}

void DirectionalArrow::OnLateFrame() {
    const GameObject* target = Target();
    const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
    _setup.arrow->SetActive(player && target && target->IsActive());
    if (!_setup.arrow->IsActiveSelf()) {
        // The way chosen for an earlier step, or before a pause, would lead from wherever the player stood then.
        _walkTarget = nullptr;
        _walk.clear();
        return;
    }

    Follow(player->Position(), NextBend(player->Position(), *target), target->Position());
    SetHidden(IsInRangeXZ(player->Position(), target->Position(), _setup.hideDistance) &&
              IsOnScreen(target->Position()));
}

Vec3 DirectionalArrow::NextBend(Vec3 from, const GameObject& target) {
    const bool isNewGoal = &target != _walkTarget.Get();
    const float clearance = Shared<level::PlayerRefSO>().Instance()->Agent().Clearance();
    if (isNewGoal || Time::Now() >= _nextSurvey || !IsInRangeXZ(from, _walkStart, kSurveyDrift)) {
        Survey(from, target, clearance);
    } else {
        TakeBends(from, clearance, kBendLookout);
    }
    // The last corner is only as near as one can get to the goal, which may stand on a fence or in a house.
    return _walk.size() > 1 ? _walk.front() : target.Position();
}

void DirectionalArrow::Survey(Vec3 from, const GameObject& target, float clearance) {
    const bool isNewGoal = &target != _walkTarget.Get();
    _walkTarget = &target;
    _walkStart = from;
    _nextSurvey = Time::Now() + kSurveyInterval;
    std::vector<Vec3> fresh = WalkOn(from, target.Position(), clearance);
    const bool keeps = !isNewGoal && Resume(from, fresh.back(), clearance) && [&] {
        const float left = LengthXZ(from, _walk);
        return LengthXZ(from, fresh) > left - std::max(kLeastGain, kLeastGainShare * left);
    }();
    if (keeps) return;
    _walk = std::move(fresh);
    _legStart = from;
}

bool DirectionalArrow::Resume(Vec3 from, Vec3 end, float clearance) {
    if (_walk.empty()) return false;
    _walk.back() = end;  // The goal may have moved.
    TakeBends(from, clearance, 0);
    // A leg that he has stepped out of sight of, round a trough or a post, or that the goal's move or a new house has
    // blocked, goes round by the way between its ends.
    for (std::size_t i = 0; i < _walk.size(); ++i) {
        const Vec3 start = i == 0 ? from : _walk[i - 1];
        if (!IsBlocked(start, _walk[i], clearance)) continue;
        const NavPath detour = Navigation::FindPath(start, _walk[i], clearance);
        if (!detour.complete) return false;
        if (detour.corners.size() < 2) continue;
        auto bends = std::span(detour.corners).subspan(1, detour.corners.size() - 2);
        // A bend underfoot is one he has taken, as at every other frame: put back, it would turn the arrow round.
        while (i == 0 && !bends.empty() && IsInRangeXZ(from, bends.front(), kBendRadius)) bends = bends.subspan(1);
        if (bends.empty()) continue;
        _walk.insert(_walk.begin() + std::ptrdiff_t(i), bends.begin(), bends.end());
        if (i == 0) _legStart = from;
        i += bends.size();
    }
    // Where his steps or the goal's have made a bend needless, it goes straight on.
    for (std::size_t i = 0; i + 1 < _walk.size();) {
        if (IsBlocked(i == 0 ? from : _walk[i - 1], _walk[i + 1], clearance)) {
            ++i;
        } else {
            _walk.erase(_walk.begin() + std::ptrdiff_t(i));
            if (i == 0) _legStart = from;
        }
    }
    return true;
}

void DirectionalArrow::TakeBends(Vec3 from, float clearance, float lookout) {
    while (_walk.size() > 1) {
        const Vec3 bend = _walk.front();
        const float distance = DistanceXZ(from, bend);
        // Beside a wall the next bend may lie along its very edge, out of sight by a hair: he has gone past this one.
        const bool isPassed = glm::dot(Flat(from - bend), Flat(bend - _legStart)) > 0;
        const bool isTaken =
            distance <= kBendRadius || isPassed || (distance <= lookout && !IsBlocked(from, _walk[1], clearance));
        if (!isTaken) return;
        _legStart = bend;
        _walk.erase(_walk.begin());
    }
}

void DirectionalArrow::Follow(Vec3 anchor, Vec3 bend, Vec3 target) {
    GameObject& arrow = *_setup.arrow;
    const Vec3 direction = Normalized(Flat(bend - anchor));
    if (direction != kZero) arrow.SetRotation(LookRotation(direction));

    const float reach = std::min(DistanceXZ(anchor, target), _isMounted ? _setup.mountDistance : _setup.distance);
    const Vec3 goal = WithY(anchor + direction * reach, _isMounted ? _setup.mountHeight : _setup.height);
    const bool glides = IsInRangeXZ(arrow.Position(), goal, kGlideRange);
    arrow.SetPosition(glides ? Lerp(arrow.Position(), goal, _setup.arrowSpeed * Time::Delta()) : goal);
}

void DirectionalArrow::SetHidden(bool hidden) {
    if (std::exchange(_hidden, hidden) == hidden) return;
    hidden ? DoPopDown(*_setup.arrow) : DoPulse(*_setup.arrow);
}

}  // namespace progression
