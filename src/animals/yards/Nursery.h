#pragma once

#include "core/Game.h"
#include "level/player/PlayerRoles.h"

namespace level {
class AmountCounter;
class IItemsHolder;
class SimpleProgressCaller;
}  // namespace level

namespace animals {

class AnimalsManager;
class BaseAnimal;
class Feeder;

/// The pen where newborns are put down, to grow up with their first meal. No animal gets pregnant while all of its
/// places are taken. Its object has the trigger volume.
class Nursery final : public Component, public level::IServesWalkers {
public:
    struct Setup {
        Handle<animals::Feeder> feeder;
        ResourceType resource{};  ///< The young that it takes.
        std::vector<Handle<GameObject>> idlePoints;

        // Optional
        Handle<level::AmountCounter> amountCounter;  ///< Told how many cows the ranch has.
        std::string bringHayToCowChild;
        std::string bringChildToNurseryTutor;
        std::vector<Handle<level::SimpleProgressCaller>> onTakeProgresses;
    };
    explicit Nursery(Setup setup) : _setup(std::move(setup)) {}

    /// Brings it into the world.
    void Init(AnimalsManager& animalsManager);

    animals::Feeder& Feeder() const { return *_setup.feeder; }
    int FreeSlots() const { return Count(_setup.idlePoints) - Count(_busyPoints); }
    /// Gives the animal a place until it grows up or is gone. When all are taken it shares the first.
    GameObject& GetIdlePoint(BaseAnimal& animal);

private:
    void OnTriggerStay(Collider& other) override;

    void TakeChild(BaseAnimal& child, level::IItemsHolder& hands);
    void FreePointOf(BaseAnimal& animal);
    void CountCows() const;

    Setup _setup;
    OrderedMap<Handle<GameObject>, Handle<BaseAnimal>> _busyPoints;
};

}  // namespace animals
