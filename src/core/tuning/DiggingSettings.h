#pragma once

#include "core/common/Ranges.h"
#include "core/kinds/ResourceType.h"
#include "engine/base/Curve.h"

namespace core {

// The nugget pits and the mine. Times are in seconds.

struct PitSettingsSO {
    static constexpr std::string_view kSection = "pits";

    float FromDugUpToHiddenTime = 0;
    float FromHiddenToActiveTime = 0;
    float DistanceFromCenter = 1;  ///< Where the digger stands.
    float MoveDuration = 0.25f;
    IntRange Reward;   ///< Nuggets.
    FloatRange Force;  ///< That throws each nugget out.
    float PickUpDelay = 1;
};

struct RockSettingsSO {
    static constexpr std::string_view kSection = "rocks";

    Vec2 RockFallForce;
    float RockFallMaxTorque = 0;
    float RockHitScale = 0;
    Vec2 BackpackRockForce;
    float BackpackRockSleepTime = 0;
};

struct CartSettingsSO {
    static constexpr std::string_view kSection = "oreCart";

    float PlayerOffset = 0;
    float MaxSpeed = 0;
    float MaxDistance = 0;
    int Capacity = 0;
    Curve DropCurve;
    float PickUpFromPlayerRange = 1;
    float TimeToGiveItem = 0.2f;
    std::vector<ResourceType> ResourceTypes;  ///< What it accepts.
};

void Read(const ContentNode& node, PitSettingsSO& pits);
void Read(const ContentNode& node, RockSettingsSO& rocks);
void Read(const ContentNode& node, CartSettingsSO& cart);

}  // namespace core
