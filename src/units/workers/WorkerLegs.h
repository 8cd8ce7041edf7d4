#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace core {
struct WorkerUpgradeSettings;
}

namespace units {

/// How every hired worker gets about: as fast as its upgrades allow, and back to where it started when there is
/// nothing to do. An XP bonus takes effect with the next upgrade or the next visit to the ranch.
class WorkerLegs final : public Component {
public:
    struct Setup {
        Handle<NavAgent> agent;
        Handle<Animator> animator;
        const WorkerUpgradeSettings* speed = nullptr;  ///< Without it the agent keeps its own.
    };

    explicit WorkerLegs(Setup setup) : _setup(std::move(setup)) {}

    void WalkTo(Vec3 point);
    void GoIdle() { WalkTo(_idlePos); }
    void Stop();
    /// Back to its upgraded speed, after something has slowed it.
    void ResumeSpeed();

    NavAgent& Agent() const { return *_setup.agent; }
    engine::Animator& Animator() const { return *_setup.animator; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnWorkerUpgrade();

    Setup _setup;
    Vec3 _idlePos = kZero;
    float _speed = 0;
};

}  // namespace units
