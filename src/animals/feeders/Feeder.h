#pragma once

#include "animals/feeders/IFeeder.h"

namespace engine {
class ParticleEffect;
}
namespace core {
enum class ResourceType : int;
class FillBar;
struct FeederSaveData;
}  // namespace core
namespace level {
class IInteractor;
class SimpleProgressCaller;
}  // namespace level

namespace animals {

class AnimalsManager;

/// A trough. One armful of food fills it, and it then empties by itself at a steady pace; hungry animals can start a
/// meal for as long as something is left. Its object has the trigger volume.
class Feeder : public Component, public IFeeder {
public:
    struct Setup {
        int index = 0;        ///< Its id in the save.
        float duration = 10;  ///< Seconds that a full trough lasts.
        core::ResourceType resourceType{};
        Handle<GameObject> dropPoint;
        Handle<FillBar> progressBar;
        std::vector<Handle<GameObject>> visual;  ///< The food in it.
        std::string eventFeederName;             ///< For analytics.
        Handle<GameObject> camera;               ///< An inactive object with a virtual camera.

        // Optional
        std::vector<Handle<level::SimpleProgressCaller>> onTakeProgresses;
        Handle<ParticleEffect> effect;
        std::string bringHayToCalfTutor;
        int minAnimalsToFeederWork = 0;  ///< With fewer available in the yard it was given, food is wasted.
    };
    explicit Feeder(Setup setup) : _setup(std::move(setup)) {}

    /// Brings it into the world, with its saved fill.
    void Init(AnimalsManager* animalsManager);

    /// `normalizedValue` is a share of a full trough.
    void ReceiveFood(bool fromPlayer, float normalizedValue);
    bool AreFoodAvailable() const;
    core::ResourceType ResourceType() const { return _setup.resourceType; }

    float NormalizedFill() const override;
    bool IsEmpty() const override;
    GameObject& FeederObject() const override { return Object(); }
    GameObject& DropPoint() const override { return *_setup.dropPoint; }
    void ShowUsingCameraFor(float seconds) override { StartRoutine(ShowCamera(seconds)); }
    void AddAvailableWorker(rewarded::IFeederWorker& worker) override;
    void RemoveAvailableWorker(rewarded::IFeederWorker& worker) override;

protected:
    /// Counts and reports a refill.
    void SendEvent() const;
    /// The trough's reports that food was brought, by hand or from a stack.
    void ReportFood() const;

private:
    void OnEnabled() override { Enabled.Invoke(); }
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    bool Accepts(level::IInteractor& unit) const;
    void OnFoodLanded(GameObject& item, bool fromPlayer);
    void ShowFood();
    Routine ShowCamera(float seconds);

    Setup _setup;
    std::shared_ptr<FeederSaveData> _saveData;
    Handle<AnimalsManager> _animalsManager;
    OrderedSet<Handle<level::IInteractor>> _availableInteractors;
    float _lastDropTime = -1e9f;
};

}  // namespace animals
