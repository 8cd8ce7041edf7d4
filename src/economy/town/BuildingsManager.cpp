/*
 * Takes the town through its buildings in order and tells the train what is needed. OpenTown marks
 * the finished buildings as built, starts the current one and calls the train. A completed
 * building comes back through OnBuilt, which moves the save on and starts the next. Navmesh
 * changes run in the Rebuild routine, so a stage's follow-up comes after its obstacles are set.
 */
#include "economy/town/BuildingsManager.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "economy/town/Building.h"
#include "economy/town/ExitTrigger.h"
#include "economy/town/Train.h"
#include "engine/navigation/NavObstacle.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/UpgradeModule.h"
#include "level/player/Player.h"

namespace economy {
namespace {

BuildingSaveData& Saved() {
    return SaveFile::Instance().buildingData();
}

level::BackpackController& PlayerStack() {
    return Shared<level::PlayerRefSO>().Instance()->Backpack();
}

}  // namespace

bool BuildingsManager::IsCompleted() {
    return Saved().BuildingName == BuildingReceiptsSO::Completed;
}

std::optional<ReceiptItems> BuildingsManager::GetNeededItems() const {
    const ReceiptItems* stage = _activeBuilding ? _activeBuilding->Receipt().GetStage(Saved().StageIndex) : nullptr;
    if (!stage) return std::nullopt;
    // CompletedParts includes items still in flight. For a stage of 10 with 3 parts saved and 4
    // fitting items carried, 10 - (4 + 3) leaves 3 to bring.
    const int provided = PlayerStack().GetAmount(stage->Type) + Count(Saved().CompletedParts);
    return ReceiptItems{stage->Type, stage->Amount - provided};
}

void BuildingsManager::RemoveItemsFromTrain(ResourceType type, int amount) {
    _setup.train->RemoveItems(type, amount);
}

bool BuildingsManager::IsWaitingLastStage() const {
    return _activeBuilding && _activeBuilding->IsAboutToComplete();
}

bool BuildingsManager::CanTrainArrive(bool showSign) {
    const bool isBlocked = PlayerStack().HaveBuildingItems();
    // The sign pulses for a blocked train in an unfinished town and is popped down otherwise; the
    // returned answer depends on the stack alone.
    if (showSign)
        isBlocked && !IsCompleted() ? DoPulse(*_setup.trainCantMoveSign) : DoPopDown(*_setup.trainCantMoveSign);
    return !isBlocked;
}

void BuildingsManager::ApplyNavmeshObjects(const StageData& stage) {
    for (const Handle<NavObstacle>& obstacle : stage.SetToNavmeshOnComplete) obstacle->SetEnabled(true);
    for (const Handle<NavObstacle>& obstacle : stage.RemoveFromNavmeshOnComplete) obstacle->SetEnabled(false);
}

// The routine keeps a pointer to the stage across frames, so the stage must outlive it; Building
// passes stages held in its own setup.
void BuildingsManager::UpdateNavmesh(const StageData& stage, Action onComplete) {
    StartRoutine(Rebuild(&stage, std::move(onComplete)));
}

void BuildingsManager::OnBuilt() {
    const int next = SavedBuildingIndex() + 1;
    const bool hasNext = next < Count(_setup.buildings);
    // Replaces the whole record, so the next building inherits no stage index or completed parts.
    Saved() = {.BuildingName = hasNext ? _setup.buildings[next]->Name() : BuildingReceiptsSO::Completed};
    OnBuildingFinished.Invoke();
    _activeBuilding = nullptr;
    if (!hasNext) return _setup.train->Disable();

    StartBuild(*_setup.buildings[next]);
    CallTrain();
}

void BuildingsManager::OnCreated() {
    _setup.upgradeModule->OnUpgraded.Subscribe(this, &BuildingsManager::OpenTown);
    PopDownAtOnce(*_setup.trainCantMoveSign);
    for (const Handle<Building>& building : _setup.buildings) building->Init(*this);
}

void BuildingsManager::OnFirstFrame() {
    if (_setup.upgradeModule->HasUnlocked()) OpenTown();
}

void BuildingsManager::OpenTown() {
    // Both the upgrade event and the first frame can lead here, and a second opening would
    // subscribe and start the building again.
    if (std::exchange(_isOpen, true)) return;
    const int current = SavedBuildingIndex();
    for (int i = 0; i < current; ++i) _setup.buildings[i]->SetAsBuilt();
    if (IsCompleted()) return _setup.train->Disable();

    Building& building = *_setup.buildings.at(current);
    // An unknown saved name gives index 0, and the stage and parts stored under it must not be
    // applied to the first building.
    if (Saved().BuildingName != building.Name()) Saved() = {};
    StartBuild(building);
    // Comes after StartBuild, so GetNeededItems already has an active building to answer from.
    _setup.train->Init(*this);
    Shared<OnBuildingItemsDroppedEvent>().Subscribe(this, &BuildingsManager::CallTrain);
    CallTrain();
}

/// A name that this town does not know counts as no start at all.
int BuildingsManager::SavedBuildingIndex() const {
    for (int i = 0; i < Count(_setup.buildings); ++i) {
        if (_setup.buildings[i]->Name() == Saved().BuildingName) return i;
    }
    // The full count lets the loop in OpenTown mark every building as built.
    return IsCompleted() ? Count(_setup.buildings) : 0;
}

void BuildingsManager::StartBuild(Building& building) {
    // Set first, since starting the building raises the receipt event, whose listeners ask for the
    // active building.
    _activeBuilding = building;
    building.StartBuild();
    BuildingStarted.Invoke();
}

void BuildingsManager::CallTrain() {
    if (!IsCompleted()) _setup.train->TryArrive(true);
}

Routine BuildingsManager::Rebuild(const StageData* stage, Action onComplete) {
    co_await NextFrame();  // Whoever finished the stage may be in the middle of restoring the town.
    // An Instant stage, or one without a trigger, goes ahead after the single frame above.
    if (stage->NavmeshUpdate != NavmeshUpdateType::Instant && stage->ExitTrigger) {
        co_await Until([&] { return stage->ExitTrigger->IsPlayerInRightPlace(); });
    }
    ApplyNavmeshObjects(*stage);
    onComplete();
}

}  // namespace economy
