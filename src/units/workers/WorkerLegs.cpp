#include "units/workers/WorkerLegs.h"

#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/tuning/WorkerUpgrades.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace units {

void WorkerLegs::WalkTo(Vec3 point) {
    Agent().SetDestination(point);
}

void WorkerLegs::Stop() {
    Agent().ResetPath();
}

void WorkerLegs::ResumeSpeed() {
    Agent().SetSpeed(_speed);
}

void WorkerLegs::OnCreated() {
    _idlePos = Position();
    _speed = Agent().Speed();
    OnWorkerUpgrade();
    Shared<WorkersUpgradeEvent>().Subscribe(this, &WorkerLegs::OnWorkerUpgrade);
}

void WorkerLegs::OnEnabled() {
    _stood.reset();  // Wherever he was put meanwhile, he did not walk there.
}

void WorkerLegs::OnFrame() {
    Animator().SetFloat("Speed", Length(Agent().Velocity()));
}

void WorkerLegs::OnLateFrame() {
    // The agents have walked: the step that took him into a body is taken back and slid round it instead.
    if (_setup.berth.keepOff > 0 && _stood && Agent().IsActiveAndEnabled()) {
        const Pose walked = Stance();
        const Pose kept = Shared<level::BulkList>().Pass(*_stood, walked, _setup.berth);
        if (kept.rotation != walked.rotation) Agent().Object().SetRotation(kept.rotation);
        Agent().Move(kept.position - walked.position);
    }
    _stood = Stance();
}

void WorkerLegs::OnWorkerUpgrade() {
    if (!_setup.speed || _setup.speed->Upgrades.empty()) return;
    SaveFile& save = SaveFile::Instance();
    const float bonusPercent = float(save.xpData.WorkersSpeed);
    _speed = _setup.speed->GetValue(save.GetProgress(_setup.speed->Progress)) * (1 + bonusPercent / 100);
    ResumeSpeed();
}

Pose WorkerLegs::Stance() const {
    return {.position = Agent().Position(), .rotation = Agent().Object().Rotation()};
}

}  // namespace units
