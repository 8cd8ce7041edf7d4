/*
 * Runs both ends of a rope. StickTo links the rope and the follower to each other, and Unstick
 * clears both links. Late in each frame the tied rope measures the gap between hand and animal and
 * draws itself; the follower's OnFrame reads that stored measure through IsStretched and passes it
 * to its towing.
 */
#include "core/events/Channels.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/LineRenderer.h"
#include "level/ropes/RopeFollower.h"
#include "level/ropes/SimpleRope.h"

namespace level {

void RopeCurve::Hang(std::vector<Vec3>& points, Vec3 start, Vec3 end, float length, float flexibility) const {
    // At least two points, so last is 1 or more and the division below never meets zero.
    const int last = std::max(numPoints, 2) - 1;
    // Capped at the rope's length, so the slack is never negative. With length 2, a gap of 1 and
    // flexibility 1, points near the middle sag by almost 1 before smoothing.
    const float distance = std::min(Distance(start, end), length);
    const Vec3 direction = Normalized(end - start);

    points.assign(last + 1, start);
    points[last] = end;
    for (int i = 1; i < last; ++i) {
        const float share = float(i) / float(last);
        const float sag = std::sin(share * kPi) * (length - distance) / flexibility;
        points[i] = start + direction * (share * distance);
        points[i].y = std::max(points[i].y - sag, minY);
    }
    for (int pass = 0; pass < smoothIterations; ++pass) {
        // Works in place from start to end, so each point averages a neighbour already moved in
        // this pass. The two ends are never touched.
        for (int i = 1; i < last; ++i) points[i] = (points[i - 1] + points[i + 1]) / 2.f;
    }
}

void SimpleRope::StickTo(RopeFollower& follower) {
    _currentFollower = follower;
    follower.SetRope(*this);
    // Comes last, so that listeners already find the animal through GetAnimal.
    OnStick.Invoke(true);
}

void SimpleRope::Unstick() {
    if (!_currentFollower) return;
    // The field is emptied first, so listeners to OnStick find no animal. A second call returns
    // above without another event.
    std::exchange(_currentFollower, nullptr)->Unstick();
    _setup.line->Clear();
    OnStick.Invoke(false);
}

void SimpleRope::Free() {
    if (_currentFollower) _currentFollower->Free();
}

animals::BaseAnimal* SimpleRope::GetAnimal() const {
    return _currentFollower ? _currentFollower->GetAnimal() : nullptr;
}

float SimpleRope::GetAgentSpeed() const {
    return _setup.agent->Speed();
}

GameObject& SimpleRope::Target() const {
    if (_setup.figure) _setup.figure->CatchUp();
    return *_setup.start;
}

Vec3 SimpleRope::HolderPosition() const {
    return _setup.agent->Position();
}

void SimpleRope::OnLateFrame() {
    if (_currentFollower.Life().HasEnded()) {  // The animal went while it was tied.
        _currentFollower = nullptr;
        _setup.line->Clear();
        OnStick.Invoke(false);
    }
    if (!_currentFollower) return;

    const Vec3 start = Target().Position();
    const Vec3 end = _currentFollower->StickPoint().Position();
    _distance = Distance(start, end);
    // At exactly ropeLength the rope counts as stretched but is still drawn by Hang, with no
    // slack.
    if (_distance > _setup.ropeLength) {
        _ropePoints = {start, end};
    } else {
        _setup.curve.Hang(_ropePoints, start, end, _setup.ropeLength, _setup.flexibility);
    }
    _setup.line->SetPoints(_ropePoints);
}

void RopeFollower::SetRope(SimpleRope& rope) {
    // For a leader at speed 4 and the default 90 percent, the animal gets 3.6 until Unstick
    // restores its own speed.
    _setup.agent->SetSpeed(rope.GetAgentSpeed() * _setup.targetSpeedPercent / 100);
    _rope = rope;
    AnnounceBusy(true);
}

void RopeFollower::Unstick() {
    _setup.agent->SetSpeed(_defaultSpeed);
    _rope = nullptr;
}

GameObject& RopeFollower::StickPoint() const {
    if (_setup.figure) _setup.figure->CatchUp();
    return *_setup.stickPoint;
}

void RopeFollower::OnCreated() {
    // Must be read before the first SetRope overwrites the agent's speed.
    _defaultSpeed = _setup.agent->Speed();
}

void RopeFollower::OnFrame() {
    if (!_rope) return;
    _towing.Follow(*_setup.agent, _rope->Target().Position(), StickPoint().Position(), _rope->IsStretched(),
                   _rope->HolderPosition());
}

void RopeFollower::AnnounceBusy(bool busy) const {
    if (_animal) Shared<AnimalBusyEvent>().Invoke(*_animal, busy);
}

}  // namespace level
