#pragma once

#include "core/tuning/BanditsSettingsSO.h"
#include "level/carrying/IConsumer.h"
#include "level/lasso/ICatchable.h"
#include "level/ropes/Towing.h"
#include "level/workers/BaseWorker.h"
#include "units/bandits/Raid.h"

namespace level {
class BackpackItem;
}

namespace units {

class BanditStrategyController;

/// A raider. He robs a pile or ropes an animal and runs for the exit, where he and his loot are gone for good. Lassoed,
/// he gives everything back and is dragged along until the prison takes him.
class Bandit final : public level::BaseWorker, public level::ICatchable, public level::IConsumer {
public:
    struct Setup {
        BaseWorker::Setup base;
        Handle<level::LassoTarget> lassoTarget;
        Handle<level::BackpackController> backpack;
        Handle<NavAgent> agent;
        Handle<BanditStrategyController> strategyController;
        Handle<GameObject> lassoPart;  ///< Shown once he is caught.
        std::vector<float> speeds;     ///< By level.
        level::Towing::Setup towing;
        float speedMod = 0.95f;  ///< Of his captor's speed.
        float removeIn = 20;     ///< Seconds in the prison.
    };

    explicit Bandit(Setup setup)
        : BaseWorker(std::move(setup.base)), _setup(std::move(setup)), _towing(_setup.towing) {}

    /// Sets him to work.
    void Init(const BanditInfo& info, std::shared_ptr<Raid> raid);

    // Robbing

    bool IsBandit() const override { return true; }
    /// Only the animal he is after lets him tie it.
    bool CanInteract(const GameObject& with) const override;
    level::BackpackController& Backpack() const override { return *_setup.backpack; }
    /// The one he is after or leads, or none.
    animals::BaseAnimal* GetAnimal() const;
    void GoTo(Vec3 position);
    void GoToExit(bool withLoot);
    bool MovingToExitWithLoot() const { return _movingToExitWithLoot; }
    Event<> OnRopeSticked;

    // Being caught

    level::LassoTarget& LassoTarget() const override { return *_setup.lassoTarget; }
    void Pause(bool paused) override;
    int Reward() const override { return _info.Reward; }
    /// Has him walk there by himself, though still on the line.
    void MoveToPrison(Vec3 position);
    void MoveTo(GameObject& point, Action onComplete) override;
    void Remove() override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnRopeStick(bool sticked) override;

    void OnCaughtStart();
    void OnCaught(level::ILassoCatcher& catcher);
    void GiveLootBack();
    Routine WalkTo(Vec3 position, float tolerance);
    Routine Escape();
    /// What he carries stays counted on the pile that it was taken from until he gets away with it: a restart,
    /// which loses him, gives it back.
    static void CountLoot(const level::BackpackItem& item, bool counted);
    Routine WalkIntoCell(Handle<GameObject> point, Action onComplete);

    Setup _setup;
    level::Towing _towing;
    BanditInfo _info;
    std::shared_ptr<Raid> _raid;
    RoutineHandle _exitRoutine;
    float _defaultSpeed = 0;
    bool _isCaught = false;
    bool _paused = false;
    bool _movingToPrison = false;
    bool _movingToExitWithLoot = false;
    bool _isVanishing = false;  ///< At the exit, shrinking away.
};

}  // namespace units
