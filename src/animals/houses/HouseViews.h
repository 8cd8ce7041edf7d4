#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

// The figures and moving parts by which a house shows its work.
namespace animals {

class BaseHouse;
class DeathHouse;

/// A figure who works while her house does.
class MilkMaid final : public Component {
public:
    struct Setup {
        Handle<BaseHouse> house;
        Handle<Animator> animator;
    };
    explicit MilkMaid(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnAttached() override;

    Setup _setup;
};

/// The butcher, who chops faster with every boost.
class DeathProgressFollower final : public Component {
public:
    struct Setup {
        Handle<DeathHouse> deathHouse;
        Handle<Animator> animator;
        bool triggerSpawnPiece = true;  ///< Whether the butchery counts his blows.
        float initialSpeed = 1;
        Handle<ParticleEffect> hitEffect;
    };
    explicit DeathProgressFollower(Setup setup) : _setup(std::move(setup)) {}

    void SetSpeedMod();

private:
    void OnAttached() override;
    void OnEnabled() override { SetSpeedMod(); }

    void OnHit();

    Setup _setup;
};

/// Swings a house's trade sign and smokes its chimney while it works, and shows the parts that its level has earned.
class HouseDress final : public Component {
public:
    struct Setup {
        Handle<BaseHouse> house;
        Handle<GameObject> tool;
        Handle<ParticleEffect> smoke;
        std::vector<Handle<GameObject>> extensions;  ///< From level 2 on, one more with each.
    };
    explicit HouseDress(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnAttached() override;
    void OnFrame() override;

    void ShowWork(bool working);

    Setup _setup;
    Tween _swing;
    int _shownLevel = 0;
};

}  // namespace animals
