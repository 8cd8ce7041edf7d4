#pragma once

#include "animals/birds/Poultry.h"
#include "animals/feeders/IFeeder.h"
#include "core/save/RanchRecords.h"
#include "level/zones/BaseInteractionZone.h"

namespace core {
enum class ResourceType : int;
class FillBar;
}  // namespace core
namespace level {
class SimpleProgressCaller;
}

namespace animals {

class BaseBird;

/// The chicks' trough, and the zone where it is filled. Each item of food is worth some seconds of eating, which the
/// chicks use up together. What it holds is saved with the troughs when it has an index.
class BirdFeeder final : public level::BaseInteractionZone, public IFeeder {
public:
    /// The food that shows from one level of fill on.
    struct VisualData {
        std::vector<Handle<GameObject>> visuals;
        bool hasShown = true;

        void Show(bool shown);
    };
    struct Setup {
        BaseInteractionZone::Setup base;
        int index = -1;       ///< Of its record among the troughs'; none without one.
        float duration = 10;  ///< Seconds that it lasts one chick when full.
        ResourceType resourceType{};
        Handle<GameObject> dropPoint;
        Handle<FillBar> progressBar;
        std::vector<VisualData> visuals;  ///< The first always shows.
        Handle<GameObject> icon;          ///< Pulses while chicks go hungry.
        float iconLoopScale = 1.2f;
        Ease iconLoopEase = Ease::InOutSine;
        float iconLoopDuration = 1;
        Handle<GameObject> camera;                           ///< An inactive object with a virtual camera.
        Handle<level::SimpleProgressCaller> onTakeProgress;  ///< Optional.
    };

    explicit BirdFeeder(Setup setup) : BaseInteractionZone(std::move(setup.base)), _setup(std::move(setup)) {}

    void Init();
    float GetDuration() const { return BoostedForBirds(_setup.duration); }
    ResourceType FoodType() const { return _setup.resourceType; }

    /// The chick eats here until it is grown.
    void Load(BaseBird& bird);
    void RemoveBird(BaseBird& bird);

    /// One item's worth.
    void ReceiveFood(bool fromPlayer);
    void ReceiveFullFood();
    /// Also when nobody wants any.
    bool AreFoodAvailable() const { return Food() > 0 || _birds.empty(); }

    float NormalizedFill() const override { return _cachedDuration > 0 ? Food() / _cachedDuration : 0; }
    /// How many food groups beyond the first show at a fill from 0 to 1: one more above each third, and none at a fill
    /// that lies right on a third's mark.
    static int FillLevel(float fill);
    GameObject& FeederObject() const override { return Object(); }
    GameObject& DropPoint() const override { return *_setup.dropPoint; }
    void ShowUsingCameraFor(float seconds) override;
    void AddAvailableWorker(rewarded::IFeederWorker& worker) override;
    void RemoveAvailableWorker(rewarded::IFeederWorker& worker) override;

private:
    void OnCreated() override;
    void OnEnabled() override { Enabled.Invoke(); }
    void OnLateFrame() override;
    void Move(ConsumerData& data) override;

    /// Seconds of eating left.
    float& Food() const { return _food->Duration; }
    void OnProductionUpgrade(bool isBoost);
    void Feed();
    void ShowHunger(bool hungry);
    void SetVisuals();

    Setup _setup;
    OrderedSet<Handle<level::IConsumer>> _availableConsumers;
    std::vector<Handle<BaseBird>> _birds;
    std::shared_ptr<FeederSaveData> _food = std::make_shared<FeederSaveData>();
    float _cachedDuration = 0;
    Tween _iconTween;
};

}  // namespace animals
