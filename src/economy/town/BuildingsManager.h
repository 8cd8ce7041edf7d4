#pragma once

#include <optional>

#include "core/tuning/TownSettings.h"

namespace level {
class UpgradeModule;
}

namespace economy {

class Building;
class Train;
struct StageData;

/// The town beside a ranch. Once its plate is bought it has the buildings raised one after another, and tells the
/// train what to bring. All of its state is the level's `BuildingSaveData`.
class BuildingsManager final : public Component {
public:
    struct Setup {
        Handle<Train> train;
        std::vector<Handle<Building>> buildings;  ///< In order of construction.
        Handle<GameObject> trainCantMoveSign;
        Handle<level::UpgradeModule> upgradeModule;
    };

    explicit BuildingsManager(Setup setup) : _setup(std::move(setup)) {}

    /// None before the purchase, and once the whole town stands.
    Handle<Building> ActiveBuilding() const { return _activeBuilding; }
    static bool IsCompleted();

    Event<> BuildingStarted;
    Event<> OnBuildingFinished;  ///< It is still the active one, but the save already names the next.

    // Supplies

    /// What the current stage lacks beyond what the player carries, which can be 0 or less. None without such a stage.
    std::optional<ReceiptItems> GetNeededItems() const;
    void RemoveItemsFromTrain(ResourceType type, int amount);
    bool IsWaitingLastStage() const;
    /// Not while the player carries materials. `showSign` also brings the sign that says so up to date.
    bool CanTrainArrive(bool showSign);

    // For the buildings

    static void ApplyNavmeshObjects(const StageData& stage);
    /// Raises a finished stage's obstacles as soon as the player is clear of them, and then calls back.
    void UpdateNavmesh(const StageData& stage, Action onComplete);
    void OnBuilt();

private:
    /// The first load is worked out from the player's stack, which must have been restored.
    int Rank() const override { return rank::kLast; }
    void OnCreated() override;
    void OnFirstFrame() override;

    void OpenTown();
    /// The count of buildings when all stand.
    int SavedBuildingIndex() const;
    void StartBuild(Building& building);
    void CallTrain();
    Routine Rebuild(const StageData* stage, Action onComplete);

    Setup _setup;
    Handle<Building> _activeBuilding;
    bool _isOpen = false;
};

}  // namespace economy
