/*
 * Late in the frame, runs the step from the stance last recorded to the present one through
 * `BulkList::Pass` and moves the agent by the difference, then times how long his steps fall
 * short.
 */
#include "level/player/KeepsClear.h"

#include "engine/navigation/NavAgent.h"

namespace level {

void KeepsClear::OnEnabled() {
    _stood.reset();  // Wherever he was put meanwhile, he did not walk there.
}

void KeepsClear::OnLateFrame() {
    if (_stood && _setup.agent->IsActiveAndEnabled()) KeepClear(*_stood, Stance());
    // Read again after the correction, so that the next step starts from where he was let stand.
    _stood = Stance();
}

void KeepsClear::KeepClear(const Pose& stood, const Pose& walked) {
    BulkList& bodies = Shared<BulkList>();
    if (_isPassing) {
        _isPassing = bodies.Touches(walked, _setup.berth);
        return;
    }
    NavAgent& agent = *_setup.agent;
    const Pose kept = bodies.Pass(stood, walked, _setup.berth);
    if (kept.rotation != walked.rotation) agent.Object().SetRotation(kept.rotation);
    agent.Move(kept.position - walked.position);

    const Vec3 step = Flat(walked.position - stood.position);
    // Measured along the step walked, so sliding sideways gains nothing: of 0.10 m walked, 0.04 m
    // kept forwards is under half and counts as held up.
    const float gained = glm::dot(Flat(kept.position - stood.position), Normalized(step));
    const bool isHeldUp = Length(step) > 0 && gained < Length(step) * kHeldUp;
    _heldUpFor = isHeldUp ? _heldUpFor + Time::Delta() : 0;
    if (_heldUpFor < kPatience) return;
    _heldUpFor = 0;
    _isPassing = true;
}

Pose KeepsClear::Stance() const {
    return {.position = _setup.agent->Position(), .rotation = _setup.agent->Object().Rotation()};
}

}  // namespace level
