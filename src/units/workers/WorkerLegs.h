#pragma once

#include <optional>

#include "core/Game.h"
#include "level/player/Bulk.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace core {
struct WorkerUpgradeSettings;
}

namespace units {

/// How every hired worker gets about: as fast as its upgrades allow, and back to where it started when there is
/// nothing to do. An XP bonus takes effect with the next upgrade or the next visit to the ranch. On his way he keeps
/// out of the animals' bodies as the hero does: pressed against one, he slides round her while she steps aside.
class WorkerLegs final : public Component {
public:
    struct Setup {
        Handle<NavAgent> agent;
        Handle<Animator> animator;
        const WorkerUpgradeSettings* speed = nullptr;  ///< Without it the agent keeps its own.
        level::Berth berth;                            ///< With none he walks through the animals.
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
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void OnWorkerUpgrade();
    Pose Stance() const;

    Setup _setup;
    Vec3 _idlePos = kZero;
    float _speed = 0;
    std::optional<Pose> _stood;  ///< At the end of the last frame, after keeping out of the animals.
};

}  // namespace units
