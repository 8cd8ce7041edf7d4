/*
 * Turns each typed report into one call of the private virtual `Deliver`: a kind, a name and a set
 * of text parameters. Numbers, enums and flags become text here, so an implementation handles a
 * single shape and needs no knowledge of the separate reports. Nothing is stored between calls.
 */
#include "platform/ZelvoMorsk.h"

#include <fmt/format.h>

namespace platform {

using engine::NameOf;
using std::to_string;

void ZelvoMorsk::DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) {
    constexpr int kMaxDimensions = 5;
    EventParameters parameters;
    // Keys count from 1 while the list counts from 0: seven dimensions give "dimension1" to
    // "dimension5", and the last two are dropped.
    for (int n = 0; n < std::min(engine::Count(dimensions), kMaxDimensions); ++n) {
        parameters["dimension" + to_string(n + 1)] = dimensions[n];
    }
    Deliver("DesignEvent", name, std::move(parameters));
}

void ZelvoMorsk::ScoredDesignEvent(const std::string& name, float score) {
    // `fmt::to_string` writes the shortest text that reads back as the same float, 0.1 as "0.1",
    // where `std::to_string` would give "0.100000".
    Deliver("ScoredDesignEvent", name, {{"score", fmt::to_string(score)}});
}

void ZelvoMorsk::TrackEvent(const std::string& name, const std::string& category, EventParameters parameters) {
    // Set last, so the argument replaces a "category" that the caller's parameters already hold.
    parameters["category"] = category;
    Deliver("TrackEvent", name, std::move(parameters));
}

void ZelvoMorsk::TrackAttributionEvent(const std::string& name) {
    Deliver("TrackAttributionEvent", name);
}

void ZelvoMorsk::ResourceFlowEvent(ResourceFlowType type, const std::string& currency, int amount, int finalAmount,
                                   const std::string& itemType, const std::string& itemId, ItemFlowReason reason) {
    // The item's id travels as the report's name, so it is not among the parameters; its type is.
    Deliver("ResourceFlowEvent", itemId,
            {{"type", NameOf(type)},
             {"currency", currency},
             {"amount", to_string(amount)},
             {"finalAmount", to_string(finalAmount)},
             {"itemType", itemType},
             {"reason", NameOf(reason)}});
}

void ZelvoMorsk::ItemObtained(const std::string& itemId, int itemLevel, ItemFlowReason reason) {
    Deliver("ItemObtained", itemId, {{"itemLevel", to_string(itemLevel)}, {"reason", NameOf(reason)}});
}

void ZelvoMorsk::ItemConsumed(const std::string& itemId, int itemLevel, ItemFlowReason reason) {
    Deliver("ItemConsumed", itemId, {{"itemLevel", to_string(itemLevel)}, {"reason", NameOf(reason)}});
}

void ZelvoMorsk::LevelStarted(int levelNumber) {
    Deliver("LevelStarted", to_string(levelNumber));
}

void ZelvoMorsk::LevelCompleted() {
    // Carries no level number: which level it was follows only from the `LevelStarted` before it.
    Deliver("LevelCompleted");
}

void ZelvoMorsk::GameEnded() {
    Deliver("GameEnded");
}

void ZelvoMorsk::TutorialStepStarted(int stepNumber) {
    Deliver("TutorialStepStarted", to_string(stepNumber));
}

void ZelvoMorsk::TutorialStepCompleted() {
    Deliver("TutorialStepCompleted");
}

void ZelvoMorsk::MissionStarted(const std::string& missionId) {
    Deliver("MissionStarted", missionId);
}

void ZelvoMorsk::MissionCompleted(const std::string& missionId, const std::string& reward) {
    Deliver("MissionCompleted", missionId, {{"reward", reward}});
}

void ZelvoMorsk::Checkpoint(const std::string& name) {
    Deliver("Checkpoint", name);
}

void ZelvoMorsk::RewardedAdSuggested(const std::string& placementName, AdPlacementType type) {
    Deliver("RewardedAdSuggested", placementName, {{"placementType", NameOf(type)}});
}

void ZelvoMorsk::ReportPackage(const MetaPackage& package, PackageUse use, bool value) {
    // The package is named by its `analyticsName`; the id and display name go along as parameters.
    // The flag is written as "true" or "false".
    Deliver("ReportPackage", package.analyticsName,
            {{"id", package.id},
             {"displayName", package.displayName},
             {"version", package.version},
             {"use", NameOf(use)},
             {"value", fmt::to_string(value)}});
}

}  // namespace platform
