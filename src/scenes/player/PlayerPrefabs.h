#pragma once

#include "engine/navigation/NavSurface.h"
#include "scenes/ranch/Ranch.h"

namespace scenes {

/// Of the hero's body, which sets off triggers.
inline constexpr float kHeroBodyRadius = 0.4f;
/// Fences and walls stop him by his walking agent, whose middle keeps this far from them, so that they never go into
/// his body. The mesh may stray a little towards them, and that is added.
inline constexpr float kHeroClearance = kHeroBodyRadius + engine::NavSurface::kAccuracy;
/// Between two things that stop him, a gap narrower than this is shut to the eye, and one at least so wide is a way
/// that he walks through without brushing both sides. One in between looks like a way and is none, or wedges him in.
inline constexpr float kShutGap = kHeroBodyRadius;
inline constexpr float kWayGap = 2 * kHeroClearance + 0.15f;
/// How far a man's middle, the hero's or a hired hand's, keeps out of an animal's body: pressed to her side, not sunk
/// into it.
inline constexpr float kKeepOffAnimals = kHeroBodyRadius / 2;
/// How high a walker's body reaches into what stands beside him: to a man's shoulders. Whatever is drawn below that
/// stops him where it reaches, and under the crown of a tree he would walk into its leaves.
inline constexpr float kBodyHeight = 1.4f;
/// How far his hat's brim reaches out round him, and how high it is: its crown, tilted back, is seen no higher.
inline constexpr float kHeroSeenRadius = 0.5f;
inline constexpr float kHeroSeenHeight = 1.75f;

/// `Player`: the cowboy with his stack, the camera that follows him and the joystick.
void AddPlayerPrefabs(PrefabCatalogue& prefabs);

/// `Horse`: his mount at its hitching rail, facing +z, and the button to get off it. The entry may give `speed`,
/// `progressOnMount` and `tutorialOnMount`.
void HorsePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

// Both trolleys stand on rails that run along x, are boarded from -z, and may name two `passengers`.

/// `Trolley`: the exit, which leaves towards +x. It is a purchase with a `key`, and may give `progressOnPay`,
/// `tutorialOnPay` and the id of `gates` that open for good when it goes on sale. It asks for the ranch's town and for
/// the goods of its "trolley" tuning, where there are such.
void TrolleyPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);
/// `IncomingTrolley`: where the player arrives, from -x, on his first visit.
void IncomingTrolleyPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

}  // namespace scenes
