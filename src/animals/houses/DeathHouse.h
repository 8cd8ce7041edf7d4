#pragma once

#include "animals/houses/BaseHouse.h"

namespace core {
struct DeathHouseProductionSettingsSO;
}
namespace progression {
class TutorialManualActivator;
}

namespace animals {

/// The butchery. It turns an old animal into meat, and the animal leaves the game. A boost does not shorten the work;
/// it makes the butcher chop faster.
class DeathHouse final : public BaseHouse {
public:
    /// When the level's items come.
    enum class Mode {
        Timed,     ///< One by one over the whole process.
        PerHit,    ///< All of them at every blow.
        OneBatch,  ///< All of them at the first blow, which ends the process.
    };
    struct Setup {
        BaseHouse::Setup base;
        const DeathHouseProductionSettingsSO* settings = nullptr;
        Mode mode = Mode::Timed;
        float timeToWorkAfterTake = 1;  ///< Seconds before the first timed item.
        float popDownDelay = 0;         ///< Seconds before the animal shrinks away.
        Handle<GameObject> progressPoint;

        // Optional
        std::vector<Handle<GameObject>> showOnProcess;  ///< Hidden until the first animal comes.
        Handle<progression::TutorialManualActivator> firstCowDeathTutor;
        Handle<GameObject> deathCam;  ///< For the tutorial: an inactive object with a virtual camera.
        float deathCamDuration = 3;
    };
    explicit DeathHouse(Setup setup);

    float GetDuration() const override;
    int GetItems() const;
    /// A blow of the butcher's.
    void OnDeathAnimationTriggered();

private:
    void OnAttached() override;

    bool Accepts(const BaseAnimal& animal) const override;
    int TableLength() const override;
    void OnTaken(BaseAnimal& animal) override;
    void StartProcess(BaseAnimal& animal) override;
    void FollowProcess(BaseAnimal& animal) override;

    /// How many timed items are due by then. It depends on the saved time alone, so a restart pays none twice.
    int TimedItemsDue(float passed) const;
    void DropTimedItems(float passed);
    void DropBatch();
    void OnDeathProcessEnd(BaseAnimal& animal);
    Routine ShowDeathCam(Hold moment);

    Setup _setup;
    int _timedItems = 0;
    int _itemsToSpawnLeft = 0;
};

}  // namespace animals
