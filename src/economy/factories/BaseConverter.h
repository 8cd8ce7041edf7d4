#pragma once

#include "core/xp/XpLevelsSO.h"
#include "level/piles/Warehouse.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace core {
class FillBar;
struct FactorySettingsSO;
}  // namespace core

namespace level {
class UpgradePlate;
}

namespace progression {
class TutorialManualActivator;
}

namespace economy {

/// A factory: it takes goods from one pile, works for a while, and puts what it made on another. A cycle under way is
/// not saved, but its goods stay counted on their pile until the product is out: a restart hands them back, and the
/// cycle begins again. Its object stays hidden until the factory is bought.
class BaseConverter final : public Component {
public:
    struct Setup {
        std::string index;  ///< Its name in the save, by which the market knows that its product can be ordered.
        const FactorySettingsSO* settings = nullptr;
        XpRewardType xpType = XpRewardType::None;  ///< The boost that speeds it up; without one, none does.
        Handle<level::Warehouse> input;
        Handle<level::Warehouse> output;
        Handle<GameObject> cook;         ///< Where the input goes in...
        Handle<GameObject> outputPoint;  ///< ...and the product comes out.
        Handle<FillBar> progressBar;
        Handle<GameObject> max;  ///< Shown while there is no room for another cycle's product.
        Handle<Animator> animator;
        Handle<ParticleEffect> workEffect;
        std::vector<Handle<GameObject>> scaleUpOnWork;
        Handle<level::UpgradePlate> upgradePlate;
        Handle<progression::TutorialManualActivator> onUpgradeActivator;  ///< Optional.
    };

    explicit BaseConverter(Setup setup) : _setup(std::move(setup)) {}

    ResourceType InputType() const { return _setup.input->Type(); }
    ResourceType OutputType() const { return _setup.output->Type(); }
    bool CanAddInput() const { return _setup.input->CanAdd(); }
    bool CanTakeOutput() const { return _setup.output->CanTake(); }
    int GetInputFreeCapacity() const { return _setup.input->GetFreeCapacity(); }
    int GetOutFreeCapacity() const { return _setup.output->GetFreeCapacity(); }
    Vec3 DropPos() const { return _setup.input->GetPoint().Position(); }
    Vec3 TakePos() const { return _setup.output->GetPoint().Position(); }
    /// Seconds of one cycle, with the boosts as they now stand.
    float GetDuration() const;

    Event<> OnWorkStart;
    Event<> OnWorkEnd;

private:
    void OnAttached() override;
    void OnCreated() override;
    void OnFrame() override;

    void OnUpgraded();
    void OnInputAdded(level::BackpackItem& item, level::IConsumer* carrier);
    void StartCycle();
    void Cook(level::BackpackItem& item);
    void Work();
    void FinishCycle();
    /// Counts one of the goods being worked into the saved stock of the input pile, or out of it.
    void CountInTheWorks(bool counted) const;
    void SetWorking(bool working);

    Setup _setup;
    float _currentDuration = 0;
    float _startDelay = 0;
    bool _inProgress = false;
};

}  // namespace economy
