#pragma once

#include "meta/map/MapPlates.h"

// The ranch that never runs dry, open once the campaign is through, and the plate beside it that starts the campaign
// over.
namespace meta {

/// Whether every ranch reached so far is built far enough that the player may leave the campaign behind: each record
/// at least `kMinPercentToReset` complete against its own ranch's income counts. A ranch with no such counts holds
/// nothing up.
class GrindLevelStatusChecker {
public:
    static constexpr float kMinPercentToReset = 95;

    static bool CanEnterGrindLevel();
};

/// The way into the grind level, offered while the campaign is passed and the player is elsewhere.
class GrindLevelEnterPlate final : public LevelEnterPlate {
public:
    /// Raised on the grind level by the first plate that the player uses there; the map's arrow goes for good with it.
    static constexpr std::string_view GrindLevelPlateActivatedProgress = "GrindLevelPlateActivatedProgress";
    /// The name that the analytics know the grind level by.
    static constexpr std::string_view kAnalyticsName = "Grindo_ranch";

    using LevelEnterPlate::LevelEnterPlate;

    bool IsOffered() const override;
    void GoToLevel() override;

private:
    void OnActivated() override;
};

/// Starts the campaign over from its first ranch, once every ranch is built far enough; before that its banner says
/// what is missing and offers no Go. Skins, badges, tickets and the grind level's own record are kept.
class FakeLevelEnterPlate final : public LevelEnterPlate {
public:
    using LevelEnterPlate::LevelEnterPlate;

    bool IsOffered() const override;
    void GoToLevel() override;

private:
    void OnActivated() override;
};

}  // namespace meta
