#pragma once

#include "core/tuning/TownSettings.h"
#include "engine/ui/Sprite.h"
#include "level/piles/BaseWarehouse.h"

namespace engine {
class NavObstacle;
}

namespace economy {

class BuildingPart;
class BuildingsManager;
class ExitTrigger;

enum class NavmeshUpdateType { None, WaitForExit, Instant };
using PilesTransformsByResourceType = OrderedMap<ResourceType, Handle<GameObject>>;

/// One stage of a building: an item of its type for each part.
struct StageData {
    std::vector<Handle<BuildingPart>> Parts;  ///< The save counts on their order.
    ResourceType Type{};
    std::vector<Handle<GameObject>> EnableOnComplete;
    std::vector<Handle<GameObject>> DisableOnComplete;
    NavmeshUpdateType NavmeshUpdate = NavmeshUpdateType::None;
    std::vector<Handle<NavObstacle>> SetToNavmeshOnComplete;
    std::vector<Handle<NavObstacle>> RemoveFromNavmeshOnComplete;
    Handle<economy::ExitTrigger> ExitTrigger;  ///< Without one, nothing waits for the player.
};

/// A house of the town. It rises in stages: each item brought to it flies to the nearest ghost part and makes it solid.
/// A part is saved as built when its item sets off, and a stage ends when its last item lands.
class Building final : public level::BaseWarehouse {
public:
    struct Setup {
        const BuildingReceiptData* receipt = nullptr;  ///< Has the same stages and amounts as `stages`.
        Sprite icon;
        std::vector<StageData> stages;
        float partFindRadius = 3;
        std::vector<Handle<GameObject>> enableOnEnd;
        std::vector<Handle<GameObject>> disableOnEnd;
        Handle<NavObstacle> obstacle;  ///< Of the finished building.
        economy::PilesTransformsByResourceType pilesTransformsByResource;
        Handle<GameObject> simplifiedVersion;  ///< If any, it replaces the parts at the end.
        Handle<GameObject> questTarget;
        std::string partBuiltStep;   ///< The tutorial step that each landed item counts for.
        std::string progressOnDrop;  ///< Both keys are raised once.
        std::string progressOnBuilt;
    };

    explicit Building(Setup setup) : _setup(std::move(setup)) {}

    const BuildingReceiptData& Receipt() const { return *_setup.receipt; }
    const std::string& Name() const { return Receipt().BuildingName; }
    const Sprite& Icon() const { return _setup.icon; }
    const std::vector<StageData>& Stages() const { return _setup.stages; }
    /// Where extra materials may be offered.
    const auto& PilesTransformsByResourceType() const { return _setup.pilesTransformsByResource; }
    /// The last stage is done, but the player has yet to step clear.
    bool IsAboutToComplete() const { return _isAboutToComplete; }

    // For the manager

    void Init(BuildingsManager& manager);
    /// Takes up the work where the save has it.
    void StartBuild();
    void SetAsBuilt();

    // For the zone

    /// Of the ghosts within reach; none when there is no such.
    BuildingPart* GetClosestPart(Vec3 position) const;
    /// Sends the carrier's topmost fitting item to the part; false when he has none.
    bool MoveTo(BuildingPart& part, level::IConsumer& consumer);

    ResourceType Type() const override;
    bool CanAdd() const override { return !_awaitedParts.empty(); }
    bool CanTake() const override { return false; }
    bool MoveToWarehouse(level::IConsumer&) override { return false; }
    void MoveFromWarehouse(level::IConsumer&) override {}

private:
    const StageData& CurrentStage() const;
    void RestoreStage(const StageData& stage, int stagesAgo);
    void OnPartEnabled();
    void OnStageFinished(const StageData& stage);
    void SetCurrentStageData();
    void OnBuildComplete();
    void Complete();

    Setup _setup;
    Handle<BuildingsManager> _manager;
    std::vector<Handle<BuildingPart>> _awaitedParts;  ///< Of the current stage: those on which no item has landed.
    bool _isAboutToComplete = false;
};

}  // namespace economy
