/*
 * Wraps the navigation agent for the workers: it passes on destinations, feeds the walking speed
 * to the animator and keeps the upgraded speed in _speed, so that ResumeSpeed can restore it.
 */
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
    // Read before the upgrade is applied, as this stays the speed when there are no upgrade
    // settings.
    _speed = Agent().Speed();
    OnWorkerUpgrade();
    Shared<WorkersUpgradeEvent>().Subscribe(this, &WorkerLegs::OnWorkerUpgrade);
}

void WorkerLegs::OnFrame() {
    Animator().SetFloat("Speed", Length(Agent().Velocity()));
}

void WorkerLegs::OnWorkerUpgrade() {
    if (!_setup.speed || _setup.speed->Upgrades.empty()) return;
    SaveFile& save = SaveFile::Instance();
    const float bonusPercent = float(save.xpData.WorkersSpeed);
    // A value of 4 with a bonus of 10 percent gives 4.4.
    _speed = _setup.speed->GetValue(save.GetProgress(_setup.speed->Progress)) * (1 + bonusPercent / 100);
    ResumeSpeed();
}

}  // namespace units
