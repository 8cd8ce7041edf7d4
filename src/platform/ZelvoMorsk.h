#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "platform/Adverts.h"
#include "platform/AnalyticsServices.h"

namespace platform {

NAMED_ENUM(ResourceFlowType, Undefined, Source, Sink);
NAMED_ENUM(ItemFlowReason, RewardedVideoAd, InterstitialAd, InAppPurchase, Progression, Obsolete, Other);

/// One of the publisher's ready-made features, as its reports name it.
struct MetaPackage {
    std::string id;
    std::string displayName;
    std::string analyticsName;
    std::string version;
};

NAMED_ENUM(PackageUse, Registered, Installed, Enabled, Suggested, Triggered, Interacted);

/// The publisher's SDK: its readiness, what it knows of the player and the app, and its analytics. Its remote values
/// are `RemoteConfig` and its adverts `Adverts`. Reports made here go out at once; gameplay mostly queues its own
/// through `core::Analytics`.
class ZelvoMorsk {
public:
    virtual ~ZelvoMorsk() = default;

    virtual bool IsInitialized() const = 0;
    engine::Event<> OnInitialized;

    virtual bool IsGdprProtectedRegion() const = 0;
    virtual void OpenPrivacySettings() = 0;
    virtual std::optional<std::string> ManifestValue(std::string_view section, std::string_view key) const = 0;
    /// The identifier that all the publisher's games share; empty for none.
    virtual std::string PlayerId() const = 0;
    virtual void SetPlayerId(std::string id) = 0;

    /// Only the first five dimensions count.
    void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions = {});
    void ScoredDesignEvent(const std::string& name, float score);
    void TrackEvent(const std::string& name, const std::string& category, EventParameters parameters);
    void TrackAttributionEvent(const std::string& name);

    void ResourceFlowEvent(ResourceFlowType type, const std::string& currency, int amount, int finalAmount,
                           const std::string& itemType, const std::string& itemId, ItemFlowReason reason);
    void ItemObtained(const std::string& itemId, int itemLevel, ItemFlowReason reason);
    void ItemConsumed(const std::string& itemId, int itemLevel, ItemFlowReason reason);

    void LevelStarted(int levelNumber);
    void LevelCompleted();
    void GameEnded();
    void TutorialStepStarted(int stepNumber);
    void TutorialStepCompleted();
    void MissionStarted(const std::string& missionId);
    void MissionCompleted(const std::string& missionId, const std::string& reward);
    void Checkpoint(const std::string& name);

    void RewardedAdSuggested(const std::string& placementName, AdPlacementType type);
    void ReportPackage(const MetaPackage& package, PackageUse use, bool value = true);

private:
    /// `kind` is the name of the operation above.
    virtual void Deliver(std::string kind, std::string name = {}, EventParameters parameters = {}) = 0;
};

}  // namespace platform
