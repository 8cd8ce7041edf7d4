#pragma once

#include "core/common/Ranges.h"

namespace engine {
class Animator;
}

namespace progression {

/// The boxes of water that a school swims in.
using Waters = std::vector<Handle<Collider>>;

/// A small fish that is only there to be seen. It swims from point to point, calm for a while and then lively.
class FakeFish final : public Component {
public:
    /// Speeds are in units a second, and the rest in seconds unless they say otherwise.
    struct Setup {
        Handle<Animator> animator;
        FloatRange minMaxSpeedChill{0.4f, 0.9f};
        FloatRange minMaxSpeedActiveMode{1.6f, 2.6f};
        FloatRange activeModeRate{5, 15};
        FloatRange activeModeDuration{3, 6};
        FloatRange speedChangeRate{3, 10};
        float rotationSpeed = 720;
        float speedChangeMod = 3;
        FloatRange betweenPointsMaxDistance{0.5f, 1.5f};  ///< The slow hop between two long swims, in units.
        FloatRange betweenPointsIdleTime{0.5f, 1.5f};
        FloatRange betweenPointsSpeed{0.2f, 1.5f};
        FloatRange animatorSpeedModRange{1, 3};
    };

    explicit FakeFish(Setup setup) : _setup(std::move(setup)) {}

    void Init(Waters collidersToSwim);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void Release();
    Routine AlternateMoods();
    Routine VaryCalmSpeed();
    Routine Swim();
    Routine Hop();
    void Move(float wantedSpeed);
    Vec3 RandomPoint() const;

    Setup _setup;
    Waters _collidersToSwim;
    Vec3 _targetPos = kZero;
    float _currentSpeed = 0;
    float _targetChillSpeed = 0;
    float _targetActiveSpeed = 0;
    bool _isActiveMod = false;
};

/// The school of one body of water. Fish come and go, so that its size wanders between two bounds.
class FakeFishesController final : public Component {
public:
    struct Setup {
        Prefab fishTemplate;
        Waters colliders;
        bool runOnStart = false;
        IntRange amount{5, 10};
        IntRange amountChangeRange{5, 10};
        FloatRange amountChangeRate{5, 10};
        FloatRange enableDisableRate{0.25f, 1};  ///< Between two fish of one change.
    };

    explicit FakeFishesController(Setup setup) : _setup(std::move(setup)) {}

    void Run();

private:
    void OnFirstFrame() override;

    Routine Change();
    /// How many fish join; below 0, how many leave.
    int DrawChange() const;
    void AddFish();
    Routine RemoveFish();

    Setup _setup;
    std::vector<Handle<FakeFish>> _enabledList;
    std::vector<Handle<FakeFish>> _disabledList;
};

}  // namespace progression
