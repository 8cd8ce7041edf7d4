#pragma once

#include "core/Game.h"

namespace core {
enum class AnimalType : int;
struct AnimalsManagerSaveData;
}  // namespace core
namespace level {
class IInteractor;
class SimpleProgressCaller;
class UpgradePlate;
class Warehouse;
}  // namespace level

namespace animals {

class BaseAnimal;

/// A house that makes goods of one animal at a time. It takes the animal off the rope of whoever walks up with it,
/// leads it in, and drops the goods on its pile; a full pile loses goods but never holds the work up. Its plate builds
/// and upgrades it, and its yard's record keeps its level. Its object has the trigger volume.
class BaseHouse : public Component {
public:
    struct Setup {
        AnimalType animalType{};
        Handle<GameObject> point;  ///< Where the animal stands.
        Handle<level::Warehouse> warehouse;
        Handle<level::UpgradePlate> upgradePlate;

        // Optional
        Handle<GameObject> spawnPoint;      ///< Where goods appear; at the animal if none.
        Handle<GameObject> workerTargetTr;  ///< Where a worker brings the animal; the house itself if none.
        std::string bringAnimalTutor;
        Handle<level::SimpleProgressCaller> onTakeProgress;
    };

    /// `index` is its place among the yard's houses of its kind.
    void Init(std::shared_ptr<AnimalsManagerSaveData> animalsManagerSaveData, int index);
    void Upgrade();

    int GetIndex() const { return _index; }
    bool HasUnlocked() const;
    /// 0 until it is built.
    int Level() const;
    /// From taking an animal to the end of the work.
    bool IsBusy() const { return bool(_animal); }
    GameObject& GetWorkerTargetTr() const { return _setup.workerTargetTr ? *_setup.workerTargetTr : Object(); }
    level::Warehouse& Pile() const { return *_setup.warehouse; }
    /// Seconds that one animal takes at the present level.
    virtual float GetDuration() const = 0;

    /// Turns the animal away when another is inside.
    void TakeAnimal(BaseAnimal& animal);
    /// Puts back a saved animal that was being worked on.
    void Load(BaseAnimal& animal);

    Event<bool> OnWork;  ///< True when the work starts or is restored, false when it ends.

protected:
    /// What sets the kinds of house apart in the save and in analytics.
    struct Kind {
        std::vector<int> AnimalsManagerSaveData::*levels;
        const char* buildEvent;
        const char* spot;
        const char* upgradeEvent;
    };
    BaseHouse(Setup setup, Kind kind) : _setup(std::move(setup)), _kind(kind) {}

    virtual bool Accepts(const BaseAnimal& animal) const = 0;
    /// The entries of its duration table. Levels stop one short of it.
    virtual int TableLength() const = 0;
    /// It has taken the animal off this unit's rope.
    virtual void OnCaught(const level::IInteractor& /*leader*/) {}
    /// The animal sets off for its place.
    virtual void OnTaken(BaseAnimal& animal) = 0;
    virtual void StartProcess(BaseAnimal& animal) = 0;
    /// Follows the animal's process, which has just started or has been restored.
    virtual void FollowProcess(BaseAnimal& animal) = 0;
    void EndWork();

    /// The present level's entry.
    template <class Value>
    Value AtLevel(const std::vector<Value>& table) const {
        return AtClamped(table, Level() - 1);
    }
    /// Whether or not the pile has room.
    void DropItem();
    void DropItemIfRoom();
    BaseAnimal& Animal() const { return *_animal; }
    AnimalsManagerSaveData& YardRecord() const { return *_animalsManagerSaveData; }
    const std::string& TutorialStep() const { return _setup.bringAnimalTutor; }

private:
    void OnTriggerStay(Collider& other) override;

    void ReportLevel() const;

    Setup _setup;
    Kind _kind;
    std::shared_ptr<AnimalsManagerSaveData> _animalsManagerSaveData;
    Handle<BaseAnimal> _animal;
    int _index = 0;
};

}  // namespace animals
