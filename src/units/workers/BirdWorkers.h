#pragma once

#include <optional>

#include "level/carrying/IConsumer.h"
#include "level/player/PlayerRoles.h"
#include "units/workers/NeedFoodIcon.h"

namespace animals {
class BaseBird;
class BirdIncubator;
class BirdNest;
class BirdsManager;
}  // namespace animals

namespace economy {
class BaseConverter;
}

namespace units {

class WorkerLegs;

/// A hired hand of the poultry yard. He catches birds as the player does, but only the one he is after, and asks for
/// food while the chicks go hungry. He makes his choices anew in every frame.
class BirdsWorker : public Component, public level::IConsumer, public level::IBirdsCatcher {
public:
    struct Setup {
        Handle<WorkerLegs> legs;
        Handle<level::BackpackController> backpack;
        Handle<animals::BirdsManager> birdsManager;
        Handle<GameObject> needFoodIcon;
    };

    BirdsWorker(Setup setup, float birdsFearLevel)
        : _setup(std::move(setup)), _needFoodIcon(_setup.needFoodIcon), _birdsFearLevel(birdsFearLevel) {}

    level::BackpackController& Backpack() const override { return *_setup.backpack; }
    bool CanCatchBird(const level::BackpackItem& bird) const override;
    GameObject& Transform() const override { return Object(); }
    float BirdsFearLevel() const override { return _birdsFearLevel; }
    void AddCatchingBird(level::BackpackItem& bird) override;
    void RemoveCatchingBird(level::BackpackItem& bird) override;

protected:
    /// Where this frame's work takes him; none when there is nothing to do.
    virtual std::optional<Vec3> Work() = 0;

    animals::BirdsManager& Yard() const { return *_setup.birdsManager; }

    Handle<animals::BaseBird> _currentBird;

private:
    void OnCreated() override { _setup.needFoodIcon->SetActive(false); }
    void OnFrame() override;

    Setup _setup;
    NeedFoodIcon _needFoodIcon;
    float _birdsFearLevel;
    OrderedSet<Handle<level::BackpackItem>> _catchingBirds;
};

/// Sets birds on the free nests and, until the flock is at its cap, carries their eggs to the incubators.
class BirdsNestWorker final : public BirdsWorker {
public:
    struct Setup {
        BirdsWorker::Setup base;
        float birdsFearLevel = 0.1f;
        ResourceType eggType{};
        int minEggsOnNest = 1;  ///< So many nests keep their egg for the player.
    };

    explicit BirdsNestWorker(Setup setup)
        : BirdsWorker(std::move(setup.base), setup.birdsFearLevel), _setup(std::move(setup)) {}

private:
    std::optional<Vec3> Work() override;

    void ChooseBird();
    void ChooseEggNest();

    Setup _setup;
    Handle<animals::BirdNest> _eggNest;
    Handle<animals::BirdIncubator> _incubator;
};

/// Carries birds to the factories, but never the last one that roams. Those he cannot deliver he lets go again.
class BirdsFactoryWorker final : public BirdsWorker {
public:
    struct Setup {
        BirdsWorker::Setup base;
        float birdsFearLevel = 0.5f;
        std::vector<Handle<economy::BaseConverter>> converters;
        float dropBirdsIn = 5;  ///< Seconds of idling with birds aboard.
    };

    explicit BirdsFactoryWorker(Setup setup)
        : BirdsWorker(std::move(setup.base), setup.birdsFearLevel), _setup(std::move(setup)) {}

private:
    std::optional<Vec3> Work() override;

    bool GetFreeConverter();
    void Idle();

    Setup _setup;
    Handle<economy::BaseConverter> _currentConverter;
    float _dropBirdsTimer = 0;
};

}  // namespace units
