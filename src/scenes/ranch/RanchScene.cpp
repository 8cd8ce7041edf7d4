/*
 * Builds the whole scene of one ranch in a fixed order: the level's services, the HUD and the
 * other screens, then the things of the layout, and last the land. The things declare clearings
 * and walk points on the Ranch as they are assembled, and the helpers here turn those into flat
 * shapes that the land is laid around.
 */
#include "scenes/ranch/RanchScene.h"

#include "core/currencies/Currencies.h"
#include "core/tuning/LevelListSO.h"
#include "engine/navigation/NavObstacle.h"
#include "level/flow/LevelManager.h"
#include "scenes/Game.h"
#include "scenes/ads/AdvertPrefabs.h"
#include "scenes/ads/InAppPrefabs.h"
#include "scenes/cloudsync/CloudHost.h"
#include "scenes/hud/Hud.h"
#include "scenes/land/Land.h"
#include "scenes/level/DebugGive.h"
#include "scenes/level/Nuggets.h"
#include "scenes/map/MapScene.h"
#include "scenes/menus/Menus.h"
#include "scenes/quests/Guidance.h"
#include "scenes/ranch/Catalogue.h"
#include "scenes/rewarded/RewardedPrefabs.h"
#include "scenes/shop/Shop.h"
#include "scenes/skins/Skins.h"

namespace scenes {
namespace {

/// The ground around a walk point on which nothing may grow that blocks the way.
constexpr Vec2 kStandingRoom{3, 3};

Vec2 OnGround(Vec3 point) {
    // The result's y is the world's z: {4, 1, 9} becomes {4, 9}.
    return {point.x, point.z};
}

std::vector<Clearing> ClearingsOf(const Ranch& ranch) {
    std::vector<Clearing> clearings;
    for (const Footprint& print : ranch.Clearings()) {
        const float yaw = EulerAngles(print.origin->Rotation()).y;
        // The center is in the origin's own space, so a center of {2, 0, 0} on an unturned,
        // unscaled origin at {10, 0, 5} gives {12, 5}. The size stays as declared and is turned by
        // the yaw alone.
        clearings.push_back({OnGround(print.origin->ToWorld(print.center)), print.size, yaw, print.keepsGrass});
    }
    for (const Handle<GameObject>& point : ranch.WalkPoints()) {
        clearings.push_back({.center = OnGround(point->Position()), .size = kStandingRoom, .keepsGrass = true});
    }
    return clearings;
}

/// What the things stand on that stops walkers, bought or not.
std::vector<Outline> StandingOf(const GameObject& root) {
    std::vector<Outline> standing;
    for (const NavObstacle* obstacle : root.FindAllInChildren<NavObstacle>()) {
        standing.push_back(obstacle->Measure().ToOutline());
    }
    return standing;
}

}  // namespace

void RanchScene(GameObject& root, const std::string& name) {
    root.Add<level::LevelManager>({
        .loadables = {&Shared<MoneySO>(), &Shared<GoldNuggetsSO>(), &Shared<RvTicketsSO>(), &Shared<SheriffBadgesSO>()},
        .settings = &Shared<Tuning>().Global().Get<LevelSettingsSO>(),
    });
    BuildHud(root, Shared<GameOptions>().developer).AddDebugButton("Social", [] {
        Shared<CloudHost>().OpenDevTools();
    });
    BuildSettings(root);
    BuildReviewPrompt(root);
    BuildGrindBanner(root);
    BuildRanchAdverts(root);
    BuildSkins(root);
    BuildShop(root);
    BuildInAppOffers(root);

    // Ranch keeps a reference to this catalogue, so it has to be a named local that outlives
    // `ranch`.
    const PrefabCatalogue prefabs = AllRanchPrefabs();
    Ranch ranch(name, root, prefabs);
    // Comes after the screens because prefabs such as GoldenPigPrefab look up the HUD and the
    // adverts while being assembled, and before BuildLand because the clearings are still empty
    // until now.
    ranch.AssembleThings();
    BuildFoodManager(root);
    BuildGuidance(ranch);
    BuildLand(root, ranch.File("land.yaml"), ClearingsOf(ranch), StandingOf(root));
    root.AddChild("Loose nuggets").Add<level::GoldenNuggetLoader>(Nugget);
    AddDebugGive(Hud::Of(root));
    BuildMap(root);
    // The survey copies the walk points, since `ranch` is gone when this function returns.
    root.Add<RanchSurvey>(ranch);
}

}  // namespace scenes
