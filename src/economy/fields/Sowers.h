#pragma once

#include "core/common/Ranges.h"
#include "level/player/PlayerRoles.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace level {
class Player;
}

namespace economy {

class GardenCell;
class GardenGrid;

/// The look of sowing: the seed bag and the sowing walk.
class SowerAnimations final : public Component {
public:
    struct Setup {
        Handle<Animator> animator;
        Handle<GameObject> bag;
        float layerChangeTime = 0.35f;
    };

    explicit SowerAnimations(Setup setup) : _setup(std::move(setup)) {}

    void EnableSowing(bool on);
    Event<> OnSowed;  ///< At each throw of seeds.

private:
    void OnCreated() override;

    Setup _setup;
    Tween _blend;
};

/// Somebody who slows down on a plowed field and sows the cells within reach at each throw. The field finds it on the
/// object of their collider.
class Sower : public Component {
public:
    struct Setup {
        Handle<SowerAnimations> sowerAnimations;
        Handle<NavAgent> agent;
        float rangeToSow = 1;
        float sowAgentSpeed = 2;
    };

    explicit Sower(Setup setup) : _setup(std::move(setup)) {}

    virtual bool CanSow(const GardenGrid& grid) const = 0;
    /// None ends the sowing.
    void SetGrid(GardenGrid* grid);
    GardenGrid* Grid() const { return _grid.Get(); }

    void SetRangeToSow(float range) { _setup.rangeToSow = range; }
    void SetSowAgentSpeed(float speed) { _setup.sowAgentSpeed = speed; }

protected:
    virtual void Sow() = 0;
    bool CanReach(const GardenCell& cell) const;

private:
    void OnCreated() override;

    Setup _setup;
    Handle<GardenGrid> _grid;
    float _initialSpeed = 0;
};

/// The player sows cell after cell, each with a sound.
class PlayerSower final : public Sower, public level::ISower {
public:
    struct Setup {
        Sower::Setup base;
        Handle<level::Player> player;
        FloatRange sowRate{0.04f, 0.07f};
    };

    explicit PlayerSower(Setup setup) : Sower(std::move(setup.base)), _setup(std::move(setup)) {}

    bool CanSow(const GardenGrid& grid) const override;
    bool IsSowing() const override { return Grid() != nullptr; }
    void StopSow() override;

private:
    void Sow() override;
    Routine SowCells(Handle<GardenGrid> grid);

    Setup _setup;
    RoutineHandle _sowRoutine;
    int _counter = 0;
};

/// A worker sows everything in reach at once.
class SowerWorker final : public Sower {
public:
    using Sower::Sower;

    bool CanSow(const GardenGrid& grid) const override { return CanDropSow && Grid() != &grid; }

    bool CanDropSow = true;

private:
    void Sow() override;
};

}  // namespace economy
