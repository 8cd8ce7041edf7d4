#pragma once

#include "core/Game.h"
#include "core/kinds/RewardedType.h"
#include "engine/ui/Sprite.h"

namespace ads {

/// Which placements may offer a video at all; reached as `Shared<RewardedConfig>()`. One that may not stays inert.
class RewardedConfig {
public:
    /// Reads `content/rewarded.yaml`.
    RewardedConfig();

    bool UseRemoteSettings() const { return !_enabled; }
    bool Enabled() const;
    /// Throws for a type that the table lacks.
    bool IsEnabled(RewardedType type) const { return Enabled() && _data.At(type); }

private:
    std::optional<bool> _enabled;  ///< None leaves the switch for all to remote configuration.
    OrderedMap<RewardedType, bool> _data;
};

enum class RewardedOfferType { WithDescription = 1, WithReward = 2 };

/// How a placement presents itself in the offer popup; the base of each placement's settings. Texts are in English.
struct RewardedOfferSettings {
    std::string Title = "TITLE";
    float Duration = 60;  ///< Seconds for which the reward lasts; 0 for one that is simply given.
    engine::Sprite Sprite;
    RewardedOfferType OfferType = RewardedOfferType::WithDescription;
    std::string Description = "Description";
    engine::Sprite RewardIcon;
};

/// Settings that the publisher can tune from afar. The loader has each of them load once, before the first ranch.
class LoadableConfig {
public:
    virtual ~LoadableConfig() = default;
    /// A blank text stands for the settings' own remote value. Nothing is thrown: what cannot be read stays as it is.
    virtual void Load(const std::string& json) = 0;

protected:
    /// The text to read: `json`, unless it is blank, when it is the remote value.
    static std::string TextOrRemote(const std::string& json, std::string (*remote)());
};

/// A progress key that has to reach a count before an offer begins.
struct ProgressWithLevel {
    std::string ProgressStep;
    int Level = 0;

    bool IsReached() const;
};

}  // namespace ads
