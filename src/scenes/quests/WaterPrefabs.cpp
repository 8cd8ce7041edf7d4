/*
 * Builds ponds with fish in them. Fish adds just a school, which starts by itself, to water that
 * is already there. Dam lays out a whole pond with its bed, rocks, water, cameras and plate, and
 * hands the moving parts to a DamQuestController. Both use AddSchool, but the dam's fish do not
 * start on their own, as their pond begins dry.
 */
#include "scenes/quests/WaterPrefabs.h"

#include "art/land/Props.h"
#include "art/water/Water.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/dam/DamQuestController.h"
#include "progression/dam/FakeFish.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Purchases.h"

namespace scenes {
namespace {

using namespace progression;

constexpr float kWaterLevel = 0.05f;
/// Of an oval's size: the box within it that keeps fish off the banks.
constexpr float kSwimmingShare = 0.58f;
// An odd number, so that one rock stands in the middle and the row is centred. An even one would
// shift the row sideways by half a spacing.
constexpr int kRocks = 7;
constexpr int kMiddleRock = kRocks / 2;
constexpr float kRockSpacing = 0.7f;

void PondFish(GameObject& self) {
    Animator& animator = AddModel(self, art::PondFishModel()).Object().Add<Animator>({.graph = art::PondFishGraph()});
    self.Add<FakeFish>({.animator = animator});
}

// A pond of 10 by 6 gives the fish a box of 5.8 by 3.48. Its corners stay inside the oval because
// 0.58 squared, twice over, is 0.67 and so below 1; a share above about 0.7 would put them on the
// bank. The box has mask 0, as it marks out room and is not there to be bumped into.
FakeFishesController& AddSchool(GameObject& parent, const ContentNode& thing, bool runOnStart) {
    const Vec2 room = thing["size"].As<Vec2>() * kSwimmingShare;
    GameObject& school = parent.AddChild("School", kUp * kWaterLevel);
    FakeFishesController::Setup setup{
        .fishTemplate = PondFish,
        .colliders = {school.Add<Collider>({.shape = Shape::Box({room.x, 0.01f, room.y}), .mask = 0})},
        .runOnStart = runOnStart};
    thing.Optional("amount", setup.amount);
    return school.Add<FakeFishesController>(std::move(setup));
}

void Fish(GameObject& self, const ContentNode& thing, Ranch&) {
    AddSchool(self, thing, true);
}

std::vector<Handle<GameObject>> AddRocks(GameObject& rockfall) {
    std::vector<Handle<GameObject>> rocks;
    for (int i = 0; i < kRocks; ++i) {
        // The rocks run from x = -2.1 to 2.1, and each odd one stands 0.7 further back, which
        // makes a zigzag. The middle rock, number 3, is at {0, 0, 0.7}.
        const Vec3 at{float(i - kMiddleRock) * kRockSpacing, 0, float(i % 2) * kRockSpacing};
        rocks.emplace_back(AddModel(rockfall, art::PropModel(art::Prop::Rock, {}, i), at).Object());
    }
    return rocks;
}

void Dam(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const auto size = thing["size"].As<Vec2>();
    const std::string key = thing["key"].As<std::string>();
    AddStaticModel(self, art::PondBedModel(size));
    // The obstacle covers the full rectangle of the pond, so the plate has to lie outside it to be
    // reached on foot.
    self.Add<NavObstacle>({.size = size});
    ranch.Clear(self, size + Vec2(1, 2 * kPlateSize));

    GameObject& rockfall = self.AddChild("Rockfall", kForward * size.y / 2.f);
    // Half the pond, half the plate and half a metre: the plate's edge keeps 0.5 from the bank
    // whatever the pond's size. The rockfall sits on the opposite edge.
    GameObject& place = ranch.AddWalkPoint(self, "Plate", -kForward * (size.y + kPlateSize + 1) / 2.f);
    place.Add<level::SimpleProgressCaller>({.progress = key});  // For quests to point at.
    std::string after;                                          // None: its plate is there from the start.
    thing.Optional("after", after);
    // The caller on the plate's place and this controller must share one key, or quests would
    // point at a place that does not fulfil them. The water is a model apart from the static bed,
    // so that the controller can deal with it alone. The first camera shows the rockfall, the
    // second the pond as a whole.
    rockfall.Add<DamQuestController>({.progress = key,
                                      .progressOpenPlate = after,
                                      .water = AddModel(self, art::PondWaterModel(size), kUp * kWaterLevel).Object(),
                                      .rocks = AddRocks(rockfall),
                                      .camera = AddShowCamera(self, rockfall, 24),
                                      .camera2 = AddShowCamera(self, self),
                                      .plate = AddActivationPlate(place, kZero, GoodIcon(art::Good::Pickaxe)),
                                      .fakeFishesController = {AddSchool(self, thing, false)},
                                      .rocksRate = 0.1f});
}

}  // namespace

void AddWaterPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Fish"] = Fish;
    prefabs["Dam"] = Dam;
}

}  // namespace scenes
