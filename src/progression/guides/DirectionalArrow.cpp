#include "progression/guides/DirectionalArrow.h"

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
    if (!_setup.arrow->IsActiveSelf()) return;

    Follow(player->Position(), NextBend(player->Position(), *target), target->Position());
    SetHidden(IsInRangeXZ(player->Position(), target->Position(), _setup.hideDistance) &&
              IsOnScreen(target->Position()));
}

Vec3 DirectionalArrow::NextBend(Vec3 from, const GameObject& target) {
    const bool isDue =
        &target != _walkTarget || Time::Now() >= _nextSurvey || !IsInRangeXZ(from, _walkStart, kSurveyDrift);
    if (!isDue) return _bend;

    _walkTarget = &target;
    _walkStart = from;
    _nextSurvey = Time::Now() + kSurveyInterval;
    const float clearance = Shared<level::PlayerRefSO>().Instance()->Agent().Clearance();
    const NavPath walk = Navigation::FindPath(from, target.Position(), clearance);
    const auto bend = std::find_if(walk.corners.begin(), walk.corners.end(),
                                   [&](Vec3 corner) { return DistanceXZ(from, corner) > kBendRadius; });
    // The last corner is only as near as one can get to the goal, which may stand on a fence or in a house.
    const bool isStraight = bend == walk.corners.end() || bend + 1 == walk.corners.end();
    _bend = isStraight ? target.Position() : *bend;
    return _bend;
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
