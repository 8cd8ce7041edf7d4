#pragma once

#include "animals/houses/BaseHouse.h"

namespace core {
struct ProductionHouseSettingsSO;
}
namespace progression {
class TutorialManualActivator;
}

namespace animals {

/// A house from which the animal walks out again. Its goods come at even intervals, with one more at the end, so a
/// level of N items yields N or N + 1. The time of the last one is saved, and a restart keeps the rhythm.
class HarvestHouse : public BaseHouse {
public:
    float GetDuration() const override;
    int GetItemsToDrop() const;

protected:
    HarvestHouse(BaseHouse::Setup setup, Kind kind, const ProductionHouseSettingsSO* settings)
        : BaseHouse(std::move(setup), kind), _settings(settings) {}

    /// Listens to the two events of the animal's process until it ends.
    void Follow(Event<float>& onProcess, Event<BaseAnimal&>& onEnd);
    /// By pile: how far into the process the last item came. An entry lasts as long as its process.
    virtual OrderedMap<std::string, float>& DropClock() const = 0;
    virtual void OnItemDue() {}

private:
    int TableLength() const override;

    void OnProcess(float passed);
    void OnProcessEnd(BaseAnimal& animal);

    const ProductionHouseSettingsSO* _settings;
};

/// The milking house.
class LactationHouse final : public HarvestHouse {
public:
    struct Setup {
        BaseHouse::Setup base;
        const ProductionHouseSettingsSO* settings = nullptr;
        Handle<progression::TutorialManualActivator> manualActivator;  ///< Of a step that waits for milk.
    };
    explicit LactationHouse(Setup setup);

private:
    void OnAttached() override;

    bool Accepts(const BaseAnimal& animal) const override;
    void OnCaught(const level::IInteractor& leader) override;
    void OnTaken(BaseAnimal& animal) override;
    void StartProcess(BaseAnimal& animal) override;
    void FollowProcess(BaseAnimal& animal) override;
    OrderedMap<std::string, float>& DropClock() const override;
    void OnItemDue() override;

    void OnStepChanged();
    void SendInteractionEvent() const;

    Handle<progression::TutorialManualActivator> _manualActivator;
    Tween _manualActivatorTween;
    bool _hasProduced = false;
};

class ShearingHouse final : public HarvestHouse {
public:
    struct Setup {
        BaseHouse::Setup base;
        const ProductionHouseSettingsSO* settings = nullptr;
    };
    explicit ShearingHouse(Setup setup);

private:
    bool Accepts(const BaseAnimal& animal) const override;
    void OnTaken(BaseAnimal& animal) override;
    void StartProcess(BaseAnimal& animal) override;
    void FollowProcess(BaseAnimal& animal) override;
    OrderedMap<std::string, float>& DropClock() const override;
};

}  // namespace animals
