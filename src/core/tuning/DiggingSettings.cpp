/*
 * Reads the settings of the pits, the rocks and the ore cart, each from its own node. Values that
 * have a usable default are optional, the others must be given.
 */
#include "core/tuning/DiggingSettings.h"

#include "core/tuning/AssetTools.h"

namespace core {

void Read(const ContentNode& node, PitSettingsSO& pits) {
    node.Required("dugUpDuration", pits.FromDugUpToHiddenTime);
    node.Required("hiddenDuration", pits.FromHiddenToActiveTime);
    node.Optional("distanceFromCenter", pits.DistanceFromCenter);
    node.Optional("moveDuration", pits.MoveDuration);
    node.Required("reward", pits.Reward);
    node.Required("force", pits.Force);
    node.Optional("pickUpDelay", pits.PickUpDelay);
}

void Read(const ContentNode& node, RockSettingsSO& rocks) {
    node.Required("fallForce", rocks.RockFallForce);
    node.Required("fallMaxTorque", rocks.RockFallMaxTorque);
    node.Required("hitScale", rocks.RockHitScale);
    node.Required("oreForce", rocks.BackpackRockForce);
    node.Required("oreSleepTime", rocks.BackpackRockSleepTime);
}

void Read(const ContentNode& node, CartSettingsSO& cart) {
    node.Required("playerOffset", cart.PlayerOffset);
    node.Required("maxSpeed", cart.MaxSpeed);
    node.Required("maxDistance", cart.MaxDistance);
    // Its speed grows over the distance between the two.
    if (cart.MaxDistance <= cart.PlayerOffset) node["maxDistance"].Fail("expected more than playerOffset");
    // A cart that holds nothing is refused, and so is one that accepts nothing, below.
    RequiredPositive(node, "capacity", cart.Capacity);
    node.Required("dropCurve", cart.DropCurve);
    node.Optional("pickUpRange", cart.PickUpFromPlayerRange);
    node.Optional("timeToGiveItem", cart.TimeToGiveItem);
    RequiredTable(node, "accepts", cart.ResourceTypes);
}

}  // namespace core
