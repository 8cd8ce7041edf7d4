#pragma once

#include "core/Game.h"

namespace core {
enum class AnimalType : int;
}
namespace level {
class SimpleProgressCaller;
}

namespace animals {

class BaseAnimal;

/// Where animals in young are led to give birth. A mother's place stays taken until her newborn has been picked up, and
/// whoever stands at the door, on its square, can pick up every newborn lying there. It comes with its yard and has no
/// levels. Its object has the trigger volume.
class BirthHouse final : public Component {
public:
    struct Setup {
        AnimalType animalType{};
        std::vector<Handle<GameObject>> birthProcessPoints;
        std::vector<Handle<GameObject>> spawnPoints;  ///< Where newborns appear.
        float birthProcessDuration = 10;
        float birthProcessDurationTutor = 3;  ///< For a ranch's first calves.

        // Optional
        std::string bringPregnantTutor;
        Handle<level::SimpleProgressCaller> onTakeAnimalProgress;
    };
    explicit BirthHouse(Setup setup) : _setup(std::move(setup)) {}

    /// Brings it into the world.
    void Init();

    bool HasFreePoint() const { return FindFreePoint() != nullptr; }
    /// Sends her home again when every place is taken.
    void TakeAnimal(BaseAnimal& animal);
    /// Puts back a saved mother who was giving birth.
    void Load(BaseAnimal& animal);
    GameObject& GetSpawnPoint(BaseAnimal* parent, BaseAnimal& animal);
    float GetDuration() const;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    GameObject* FindFreePoint() const;
    /// The place is hers until she has given birth, and then her newborn's.
    void Occupy(GameObject& point, BaseAnimal& animal);
    /// Once the newborn has been picked up, or has gone.
    void FreePointOf(BaseAnimal& animal);
    void StartBirth(BaseAnimal& animal) const;
    void OnBirthProcessEnd(BaseAnimal& animal);

    Setup _setup;
    OrderedMap<Handle<GameObject>, Handle<BaseAnimal>> _busyBirthProcessPoints;
    std::vector<Handle<BaseAnimal>> _newborns;  ///< Lying here until they are picked up.
    int _pointIndex = 1;                        ///< The next spawn point for a newborn without a mother here.
};

}  // namespace animals
