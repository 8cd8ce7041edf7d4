#pragma once

#include "core/tuning/BanditsSettingsSO.h"
#include "units/bandits/Raid.h"

namespace units {

class Bandit;
class BanditStrategyController;

/// One way to rob the ranch. It runs while it is enabled.
class BaseBanditStrategy : public Component {
protected:
    void OnAttached() override { SetEnabled(false); }

    Handle<BanditStrategyController> _controller;
};

/// Fills the bandit's stack from the ranch's piles, preferring one that can fill it alone.
class BanditResourceThief final : public BaseBanditStrategy {
public:
    void Init(BanditStrategyController& controller, int amount);

private:
    void OnFrame() override;
    void OnDisabled() override;

    void FindFactory();
    void OnNoResourcesAvailable();

    Handle<level::FactoryTake> _currentFactory;
    int _amount = 0;
};

/// Ropes an animal that nobody is attending to, from a yard that can spare it.
class BanditAnimalThief final : public BaseBanditStrategy {
public:
    void Init(BanditStrategyController& controller);
    static bool CanGetAnimal(const animals::BaseAnimal& animal);

private:
    void OnFrame() override;

    void FindAnimal();
    void OnRopeSticked();
};

/// Decides what a bandit steals. He tries each of his strategies once, beginning with that of his type, and leaves
/// empty-handed when none is left.
class BanditStrategyController final : public Component {
public:
    explicit BanditStrategyController(std::vector<Handle<BaseBanditStrategy>> strategies)
        : _cachedStrategies(std::move(strategies)) {}

    void Init(units::Bandit& bandit, const BanditInfo& info, std::shared_ptr<units::Raid> raid);
    void InitResourceThief();
    void InitAnimalThief();
    /// He steals no more.
    void Disable();

    units::Bandit& Bandit() const;
    units::Raid& Raid() const { return *_raid; }

    Handle<animals::BaseAnimal> TargetAnimal;

private:
    /// Makes the first unused one of that kind current; without one he leaves.
    template <class Strategy>
    Strategy* Begin();

    std::vector<Handle<BaseBanditStrategy>> _cachedStrategies;  ///< Not used yet.
    Handle<BaseBanditStrategy> _currentStrategy;
    Handle<units::Bandit> _bandit;
    std::shared_ptr<units::Raid> _raid;
    int _amount = 0;
};

}  // namespace units
