#pragma once

#include <optional>

#include "animals/states/StateMachine.h"
#include "core/common/Ranges.h"
#include "core/kinds/AnimalType.h"

namespace engine {
class Text;
}
namespace core {
struct AnimalsManagerSaveData;
}
namespace level {
class SimpleProgressCaller;
class UpgradePlate;
}  // namespace level
namespace progression {
class TutorialManualActivator;
}

namespace animals {

class BaseHouse;
class BirthHouse;
class DeathHouse;
class Feeder;
class LactationHouse;
class Nursery;
class ShearingHouse;

/// One level of a yard.
struct AnimalManagerUpgrade {
    // The most animals that get a task at one time.
    int BirthMax = 1;
    int LactationMax = 1;
    int ShearingMax = 1;
    int DeathMax = 1;
    int MinAnimalsAmount = 1;  ///< So many are neither sold nor slaughtered.
    int MaxAnimalsAmount = 1;  ///< Births stop here.
    // Seconds from handing out a task to the next time.
    FloatRange CooldownEat;
    FloatRange CooldownBirth;
    FloatRange CooldownLactation;
    FloatRange CooldownShearing;
    FloatRange CooldownDeath;
    FloatRange CooldownSell;

    Handle<GameObject> UpgradeCam;  ///< An inactive object with a virtual camera.
    Handle<GameObject> Border;      ///< The fence that this level does away with.
    std::vector<Handle<GameObject>> EnableOnUpgrade;
    /// Where the trough stands from this level on, on the world's (x, z), when it keeps to a side fence that moves out.
    std::optional<Vec2> FeederAt;
};

/// A yard with its herd of one kind. It makes the animals from the save, and gives the idle ones their next task: to be
/// sold, to have young, to eat, to be milked or to go to the butcher. Its plate builds and enlarges it.
class AnimalsManager : public Component {
public:
    struct Setup {
        int index = 0;  ///< Its id in the save.
        AnimalType type{};
        Prefab animalTemplate;
        std::vector<AnimalManagerUpgrade> upgrades;  ///< By level; the first stands for the locked yard.
        Handle<level::UpgradePlate> managerUpgradePlate;
        std::vector<Handle<GameObject>> spawnPoints;  ///< Where the animals rest.
        Handle<Feeder> feeder;
        Handle<Nursery> nursery;
        Handle<BirthHouse> birthHouse;
        std::vector<Handle<LactationHouse>> lactationHouses;
        std::vector<Handle<DeathHouse>> deathHouses;
        bool canBecomeOld = false;
        bool canBecomeLactation = false;
        bool canBecomeWantsToSell = false;
        float unlockCamCutDuration = 2;
        Handle<Text> counter;

        // Optional
        Handle<progression::TutorialManualActivator> sellHorsesTutorManualActivator;
        std::string deadTutorial;  ///< During this step even a hungry animal may grow old.
        Handle<level::SimpleProgressCaller> onBornProgress;
        Handle<level::SimpleProgressCaller> readyToSellProgress;  ///< Its first call is the first sale.
        Handle<level::SimpleProgressCaller> readyToDieProgress;
        std::string progressToAllowSell;  ///< The first sale waits for this key.
    };
    explicit AnimalsManager(Setup setup) : _setup(std::move(setup)) {}

    AnimalType Type() const { return _setup.type; }
    bool IsUnlocked() const { return _saveData != nullptr; }

    // The herd

    /// Those that nobody has taken or reserved.
    const OrderedSet<Handle<BaseAnimal>>& Animals() const { return _animals; }
    /// The available ones that are in one of these states.
    template <class... States>
    std::vector<BaseAnimal*> AnimalsIn() const {
        return AnimalsIn({GetStateName<States>()...});
    }
    /// How many of the available ones are out in the yard, where bandits can get at them.
    int GetIdleAmount() const;
    /// Ignores animals of other kinds.
    void SetAnimalAsBusy(BaseAnimal& animal, bool busy);
    /// Adds a grown animal that is up for sale.
    void SpawnSell();
    void SetSellCooldown();
    void OnSellFinished() { UpdateCounter(); }
    void UpdateCounter();

    // Counts of the ranch's saved animals, whatever they are doing.

    static int CountAnimalsOfType(AnimalType type);
    static int CountAnimalsHavingOldness(AnimalType type, AnimalOldness oldness);
    template <class... States>
    static int CountAnimalsInState(AnimalType type) {
        return CountAnimalsInState(type, {GetStateName<States>()...});
    }
    template <class... States>
    static int CountAnimalsExcludingStates(AnimalType type) {
        return CountAnimalsOfType(type) - CountAnimalsInState<States...>(type);
    }

    // Its buildings

    Feeder& GetFeeder() const { return *_setup.feeder; }
    /// A child eats in the nursery.
    Feeder& GetFeeder(const AnimalSaveData& animal) const;
    Nursery& GetNursery() const { return *_setup.nursery; }
    BirthHouse& GetBirthHouse() const { return *_setup.birthHouse; }
    /// The first that is built and empty, or none.
    LactationHouse* GetFreeLactationHouse() const;
    DeathHouse* GetFreeDeathHouse() const;
    virtual ShearingHouse* GetFreeShearingHouse() const { return nullptr; }
    /// Where whoever leads or carries `animal` takes it for its task: the door of its house, or of the nursery for a
    /// newborn. None when no house of that kind is free, or when it has no task.
    GameObject* DoorFor(const BaseAnimal& animal) const;
    bool HasDeathHouseUnlocked() const;
    bool HasShearingHouseUnlocked() const;
    /// Each counts the next house of its kind as built.
    void ForceUnlockLactation();
    void ForceUnlockDeath();
    virtual void ForceUnlockShearing() {}

    /// Builds the yard, with one animal in young, or takes it to its next level.
    void Upgrade();

protected:
    virtual void LoadLocked();
    virtual void LoadUnlocked();
    virtual void Manage();
    /// Puts a saved animal back into the house that it was in.
    virtual void OnSpawn(BaseAnimal& animal);

    const std::shared_ptr<AnimalsManagerSaveData>& SaveData() const { return _saveData; }
    const AnimalManagerUpgrade& CurrentUpgrade() const;

private:
    /// After its houses.
    int Rank() const override { return rank::kLast; }
    void OnCreated() override;
    void OnFrame() override;

    static int CountAnimalsInState(AnimalType type, std::initializer_list<std::string_view> states);
    std::vector<BaseAnimal*> AnimalsIn(std::initializer_list<std::string_view> states) const;

    void Unlock();
    void ShowLevelsUpTo(int level);
    /// Sets the trough where a level has it stand.
    void MoveFeeder(const AnimalManagerUpgrade& upgrade) const;
    void UnlockCamCut();
    Routine ShowLevel(int level, Hold moment);

    BaseAnimal& Spawn(std::shared_ptr<AnimalSaveData> record, BaseAnimal* parent);
    GameObject& ClaimIdlePoint(BaseAnimal& animal);
    void ReleaseIdlePoint(BaseAnimal& animal);
    void OnChildBorn(BaseAnimal& parent);
    void AddNewborn(BaseAnimal* parent);
    void OnFoodReceived();
    void OnAnimalRemoved(BaseAnimal& animal);
    void PruneEatingAnimals();

    bool AwaitsFirstSale() const;
    void TryToWantsToSell();
    void TryToSetBirth();
    void TryToSetHungry();
    void TryToSetLactation();
    void TryToSetDeath();
    /// The only ones that may grow old.
    std::vector<BaseAnimal*> GrownAndIdle() const;
    void TryFeedOneHungryAnimal();

    Setup _setup;
    std::shared_ptr<AnimalsManagerSaveData> _saveData;
    OrderedSet<Handle<BaseAnimal>> _animals;
    OrderedMap<Handle<BaseAnimal>, Handle<GameObject>> _animalsPoint;
    int _spawnIndex = 0;
};

/// The pig yard: pigs are bred, fed and sent to the butchery as the other herds are.
class PigManager final : public AnimalsManager {
public:
    using AnimalsManager::AnimalsManager;
};

/// A yard that also sends its animals to be sheared, once their wool is full.
class SheepManager final : public AnimalsManager {
public:
    struct Setup {
        AnimalsManager::Setup base;
        std::vector<Handle<ShearingHouse>> shearingHouses;
    };
    explicit SheepManager(Setup setup)
        : AnimalsManager(std::move(setup.base)), _shearingHouses(std::move(setup.shearingHouses)) {}

    ShearingHouse* GetFreeShearingHouse() const override;
    void ForceUnlockShearing() override;

private:
    void LoadLocked() override;
    void LoadUnlocked() override;
    void Manage() override;
    void OnSpawn(BaseAnimal& animal) override;

    void TryToSetShearing();

    std::vector<Handle<ShearingHouse>> _shearingHouses;
};

}  // namespace animals
