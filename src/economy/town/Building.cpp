/*
 * Raises a building stage by stage from saved progress. StartBuild restores the scene from the
 * save, MoveTo records a part and sends an item to it, and the landing runs OnPartEnabled. Once no
 * part is awaited, that method advances the saved stage and goes on to OnStageFinished or
 * OnBuildComplete, which can wait for the manager's navmesh update before the next ghosts or the
 * final look appear. The save refers to stages and parts by index, so reordering them changes what
 * a stored game means.
 */
#include "economy/town/Building.h"

#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "economy/town/BuildingPart.h"
#include "economy/town/BuildingsManager.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/quests/QuestTargets.h"

namespace economy {
namespace {

using Objects = std::vector<Handle<GameObject>>;

/// Seconds between one ghost of a new stage popping in and the next.
constexpr float kGhostStagger = 0.005f;

BuildingSaveData& Saved() {
    return SaveFile::Instance().buildingData();
}

void SetShown(const Objects& objects, bool shown) {
    for (const Handle<GameObject>& object : objects) object->SetActive(shown);
}

void PopIn(GameObject& object) {
    object.SetActive(true);
    DoPopUp(object);
}

// An empty key means there is nothing to report, and a key with saved progress is not reported
// again, even after a reload.
void ReportOnce(const std::string& key) {
    if (!key.empty() && SaveFile::Instance().GetProgress(key) == 0) level::ReportProgress(key);
}

}  // namespace

void Building::Init(BuildingsManager& manager) {
    _manager = manager;
    Object().SetActive(false);
    if (_setup.simplifiedVersion) _setup.simplifiedVersion->SetActive(false);

    GameObject& target = _setup.questTarget ? *_setup.questTarget : Object();
    for (const std::string& key : {_setup.progressOnDrop, _setup.progressOnBuilt}) {
        if (!key.empty()) Shared<progression::QuestTargets>().SetTargetTransformByCondition(target, key);
    }
}

void Building::StartBuild() {
    _setup.obstacle->SetEnabled(false);
    Object().SetActive(true);
    Saved().BuildingName = Name();
    Saved().StageIndex = std::max(Saved().StageIndex, 0);

    const int current = Saved().StageIndex;
    // With stage 1 of 3 current, the stages get 1, 0 and -1: finished, under construction and yet
    // to come. A saved index of 3 makes them all finished, with no part awaited.
    for (int i = 0; i < Count(Stages()); ++i) RestoreStage(Stages()[i], current - i);
    Shared<OnBuildingReceiptUpdatedEvent>().Invoke();

    // The game may have been saved while the building waited to be completed, or while a stage's last item flew.
    if (current >= Count(Stages())) return OnBuildComplete();
    if (_awaitedParts.empty()) OnPartEnabled();
}

// Sets the end state directly, both for buildings finished in an earlier session and as the last
// step of Complete. A simplified version, if set, stands in for the parts and for whatever the
// stages enabled.
void Building::SetAsBuilt() {
    Object().SetActive(true);
    SetShown(_setup.enableOnEnd, true);
    SetShown(_setup.disableOnEnd, false);

    const bool showsParts = !_setup.simplifiedVersion;
    if (!showsParts) _setup.simplifiedVersion->SetActive(true);
    for (const StageData& stage : Stages()) {
        for (const Handle<BuildingPart>& part : stage.Parts) part->Object().SetActive(showsParts);
        SetShown(stage.EnableOnComplete, showsParts);
        SetShown(stage.DisableOnComplete, false);
    }
}

BuildingPart* Building::GetClosestPart(Vec3 position) const {
    BuildingPart* closest = nullptr;
    float least = 0;
    for (const Handle<BuildingPart>& part : _awaitedParts) {
        const float distance = Distance(part->Position(), position);
        // A part stays awaited while its item flies, so HasBuilt keeps it from being picked twice.
        // With a radius of 3 and ghosts at 2.5 and 1.2, the second wins; on a tie the earlier one
        // stays.
        if (part->HasBuilt() || distance > _setup.partFindRadius || (closest && distance >= least)) continue;
        closest = part.Get();
        least = distance;
    }
    return closest;
}

bool Building::MoveTo(BuildingPart& part, level::IConsumer& consumer) {
    level::BackpackController& stack = consumer.Backpack();
    level::BackpackItem* item = stack.FindTopmost(Type());
    if (!item) return false;

    // Saved at take-off, since the item leaves the stack now and a game closed during the flight
    // would otherwise lose it.
    Saved().CompletedParts.push_back(IndexOf(CurrentStage().Parts, &part));
    part.SetAsBuilt();
    // The handle lets a landing notice that the building is gone, and a part that is no longer
    // awaited is ignored, so it counts once.
    const auto land = [self = Handle(this), &part] {
        if (!self || !RemoveFirst(self->_awaitedParts, &part)) return;
        // The last part of a stage rings it in as a purchase is.
        if (self->_awaitedParts.empty()) Sounds::Play(SoundType::Buy);
        self->OnPartEnabled();
    };
    item->Remove(
        stack,
        {.position = part.Position(), .rotation = part.Object().Rotation(), .destroyAtFinish = true, .onFinish = land});
    stack.RemoveSpaces();
    return true;
}

ResourceType Building::Type() const {
    return CurrentStage().Type;
}

const StageData& Building::CurrentStage() const {
    // Clamped because the saved index equals the stage count once the last stage is done, while
    // the building still waits to be completed.
    return AtClamped(Stages(), Saved().StageIndex);
}

/// `stagesAgo` is 0 for the stage under construction, and negative for those to come.
void Building::RestoreStage(const StageData& stage, int stagesAgo) {
    SetShown(stage.EnableOnComplete, stagesAgo >= 0);
    for (int i = 0; i < Count(stage.Parts); ++i) {
        BuildingPart& part = *stage.Parts[i];
        part.Object().SetActive(stagesAgo >= 0);
        if (stagesAgo < 0) continue;
        if (stagesAgo > 0 || Contains(Saved().CompletedParts, i)) {
            part.SetAsBuilt();
            continue;
        }
        part.SetAsTransparent();
        _awaitedParts.emplace_back(part);
    }
    if (stagesAgo <= 0) return;
    SetShown(stage.DisableOnComplete, false);
    BuildingsManager::ApplyNavmeshObjects(stage);
}

void Building::OnPartEnabled() {
    if (!_setup.partBuiltStep.empty()) Shared<TutorialProgressEvent>().Invoke(_setup.partBuiltStep);
    ReportOnce(_setup.progressOnDrop);
    Shared<OnBuildingReceiptUpdatedEvent>().Invoke();
    if (!_awaitedParts.empty()) return;

    // Fetched before the increment below, because CurrentStage reads the saved index.
    const StageData& finished = CurrentStage();
    // These indexes belong to the finished stage and would mark parts of the next one as built
    // after a reload.
    Saved().CompletedParts.clear();
    if (++Saved().StageIndex < Count(Stages())) return OnStageFinished(finished);

    Analytics::Design("Building_complete", "Name", Name());
    OnBuildComplete();
}

void Building::OnStageFinished(const StageData& stage) {
    Analytics::Design("Building_stage",
                      {{"Name", Analytics::Underscored(Name())}, {"Stage", std::to_string(Saved().StageIndex)}});
    // Can run frames after this method has returned; the captured stage lives in _setup, not on
    // the stack.
    const auto moveOn = [this, &stage] {
        SetCurrentStageData();
        for (const Handle<GameObject>& object : stage.EnableOnComplete) PopIn(*object);
        for (const Handle<GameObject>& object : stage.DisableOnComplete) {
            if (object->IsActiveSelf()) DoPopDown(*object).OnComplete([object] { object->SetActive(false); });
        }
    };
    if (stage.NavmeshUpdate == NavmeshUpdateType::None) return moveOn();
    // Until moveOn runs no part is awaited, so CanAdd is false and GetClosestPart finds nothing.
    _manager->UpdateNavmesh(stage, moveOn);
}

void Building::SetCurrentStageData() {
    _awaitedParts = CurrentStage().Parts;
    for (int i = 0; i < Count(_awaitedParts); ++i) {
        BuildingPart& part = *_awaitedParts[i];
        part.SetAsTransparent();
        part.Object().SetActive(true);
        // Part 0 pops at once and part 10 after 0.05 seconds.
        part.Pop(true, float(i) * kGhostStagger);
    }
    Shared<OnBuildingReceiptUpdatedEvent>().Invoke();
}

void Building::OnBuildComplete() {
    // Stays set until the manager calls back, at least a frame later, so that IsWaitingLastStage
    // can report the wait.
    _isAboutToComplete = true;
    ReportOnce(_setup.progressOnBuilt);
    _manager->UpdateNavmesh(Stages().back(), [this] { Complete(); });
}

void Building::Complete() {
    _isAboutToComplete = false;
    // The pops come before SetAsBuilt, which switches the same objects on and would leave none of
    // them inactive to pop in.
    for (const Handle<GameObject>& object : _setup.enableOnEnd) {
        if (!object->IsActiveSelf()) PopIn(*object);
    }
    for (const Handle<GameObject>& object : Stages().back().EnableOnComplete) PopIn(*object);
    _manager->OnBuilt();
    _setup.obstacle->SetEnabled(true);
    SetAsBuilt();
}

}  // namespace economy
