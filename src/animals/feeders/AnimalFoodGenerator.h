#pragma once

#include "animals/herd/Bystanders.h"

namespace core {
enum class ResourceType : int;
}
namespace level {
class SimpleProgressCaller;
}

namespace animals {

/// The hay shed: whoever stands at it with empty hands for a moment gets an armful. It never runs out.
class AnimalFoodGenerator final : public Component {
public:
    struct Setup {
        ResourceType resource{};
        Handle<level::FillBarInteractable> fillBarInteractable;
        Prefab item;
        Handle<GameObject> itemSpawnPos;
        Handle<GameObject> takeItemPoint;
        std::vector<Handle<level::SimpleProgressCaller>> onGiveProgress;
        std::vector<std::string> tutorialsOnInteracted;
    };
    explicit AnimalFoodGenerator(Setup setup) : _setup(std::move(setup)), _bystanders(_setup.fillBarInteractable) {}

    /// Where workers stand.
    Vec3 TakeItemPosition() const { return _setup.takeItemPoint->Position(); }
    void StopCurrentInteraction() { _bystanders.EndTurn(); }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { _bystanders.Add(other); }
    void OnTriggerExit(Collider& other) override { _bystanders.Remove(other); }

    void GiveFood();

    Setup _setup;
    Bystanders _bystanders;
};

}  // namespace animals
