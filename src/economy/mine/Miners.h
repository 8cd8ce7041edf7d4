#pragma once

#include "economy/mine/Mining.h"

namespace core {
struct PlayerSettingsSO;
}

namespace engine {
class Animator;
}

namespace economy {

/// The note over the hero that his stack has no room for more ore. Asked for again every frame while that lasts, it
/// stays up, and goes a while after the last time.
class FullBackpackWarningView final : public Component {
public:
    struct Setup {
        Handle<GameObject> shown;  ///< Popped in and out.
    };

    explicit FullBackpackWarningView(Setup setup) : _setup(setup) {}

    void Show(float visibilityDuration);
    void Hide(float duration);
    bool IsShown() const { return _visible; }

private:
    void OnCreated() override;
    void OnFrame() override;

    Setup _setup;
    double _lastWarningTime = 0;
    float _visibilityDuration = 0;
    bool _visible = false;
};

/// Someone who brings out a pickaxe and swings it at a wall while the wall lets him. Each strike of the swing, which
/// the animation marks with "OnPickaxeHit", is one blow.
class Miner : public Component, public IMiner {
public:
    static constexpr std::string_view AnimationLayerName = "FullBodyWork";
    static constexpr std::string_view MineParameter = "Mine";
    static constexpr std::string_view HitEvent = "OnPickaxeHit";

    struct Setup {
        Handle<engine::Animator> animator;
        Handle<GameObject> pickaxe;
    };

    explicit Miner(Setup setup) : _miner(setup) {}

    void OnStartMine(IMinable& minable) override;
    void OnEndMine() override;
    bool Mining() const override { return _minable != nullptr; }
    float MiningDamage() const override { return _damage; }
    void OnStayingInRange() override {}

    /// One blow at the wall being mined.
    void OnHit();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual bool UseHaptic() const = 0;

    void SetMiningDamage(float damage) { _damage = damage; }

private:
    Routine FaceTheWall();

    Setup _miner;
    IMinable* _minable = nullptr;
    Handle<Component> _minableLife;
    RoutineHandle _facing;
    float _damage = 0;
};

/// The hero at a wall: he mines standing still with his hands and rope free, on foot, with room in his stack. His blows
/// grow stronger with his capacity upgrades, and the ore they free counts for the daily missions.
class PlayerMiner final : public Miner {
public:
    struct Setup {
        Miner::Setup miner;
        const core::PlayerSettingsSO* settings = nullptr;
        Handle<FullBackpackWarningView> fullBackpackWarning;
        std::string capacityUpgrade;  ///< The key whose count picks the damage.
    };

    explicit PlayerMiner(Setup setup) : Miner(setup.miner), _setup(std::move(setup)) {}

    bool CanMine() const override;
    void OnStayingInRange() override;
    void OnResourceExtracted(ResourceType type, int amount) override;

private:
    void OnCreated() override;
    bool UseHaptic() const override { return true; }
    void ReadDamage();

    Setup _setup;
};

}  // namespace economy
