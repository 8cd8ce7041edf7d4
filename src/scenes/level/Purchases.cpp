/*
 * Sets up things the player can buy: an UpgradeModule that shows and hides objects as the purchase
 * advances, the plate on the ground that takes the money, and the cameras that show both.
 * AddPurchase settles positions and visibility first, then makes the module, and only then the
 * plate and the celebration, which both need it. The tag, trigger and sign helpers also serve
 * plates that have no price.
 */
#include "scenes/level/Purchases.h"

#include "core/Layers.h"
#include "core/events/Channels.h"
#include "core/localisation/TextLocalizer.h"
#include "core/pops/Pops.h"
#include "core/tuning/ProgressLists.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ModelRenderer.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Items.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using level::ActivationPlate;
using level::UpgradeModule;
using level::UpgradePlate;

constexpr Color kShortfallFill = Rgb(0xF2705C);
constexpr float kCameraBlend = 0.7f;
/// Long enough for the camera to arrive before the plate pops in.
constexpr float kConditionShowDuration = 1.7f;
// The blend takes 0.7 of this, which leaves as much again to look at the result.
constexpr float kBuyShowDuration = 1.4f;
constexpr float kBuildingPopDuration = 0.5f;

// The UpgradePlate component sits on `place` and the visible sign on a child of it. Module and
// plate know each other: the plate is given the module in its setup, and the module learns of the
// plate through SetPlate, so the module has to be made first.
void AddPlate(GameObject& place, UpgradeModule& module, const TuningAssets& tuning, const PurchasePlan& plan) {
    GameObject& tag = AddTag(place, kZero);
    // The title starts empty; the plate component receives the text objects for the name and the
    // cost.
    const ui::PlateParts sign = ui::PlateSign(tag, "", plan.icon, ResourceIcon(ResourceType::Money), kPlateSize);
    Image& arrow = ui::Icon(sign.canvas, art::sprites::UpArrow(), 62, {78, 14});
    module.SetPlate(place.Add<UpgradePlate>({.upgradeModule = module,
                                             .activationPlate = MakeActivatable(tag, sign, kPlateSize),
                                             .priceList = &tuning.Get<PriceListSO>(),
                                             .upgradePlateNamesList = tuning.Find<UpgradePlateNamesListSO>(),
                                             .canvas = sign.canvas.Object(),
                                             .name = sign.title,
                                             .cost = sign.price.text,
                                             .moneyIcon = sign.price.icon,
                                             .upgradeIcon = arrow.Object(),
                                             .upgradePosition = plan.upgradePlateAt,
                                             .moneyItem = FlyingCoin}));
}

/// Only the models pop: piles, zones and walk points must be in their places at once.
void PopInBuildings(const UpgradeModule::Objects& built) {
    for (const Handle<GameObject>& object : built) {
        // The handles are kept until the unlock, and an object may be gone by then.
        if (!object) continue;
        for (ModelRenderer* model : object->FindAllInChildren<ModelRenderer>()) {
            // Checked at the moment of the unlock: a moving model, or one that is still switched
            // off, does not pop.
            if (!model->IsStatic() || !model->Object().IsActive()) continue;
            DoPopUp(model->Object(), {.duration = kBuildingPopDuration});
        }
    }
}

// Takes the list by value and moves it into the handler, which outlives this call and the plan it
// came from.
void Celebrate(UpgradeModule& module, UpgradeModule::Objects built) {
    module.OnUnlocked.Subscribe(&module, [&module, built = std::move(built)] {
        PlayEffect(BuildCelebration(), module.Position());
        // The dust and confetti play at each unlock, but the buildings pop only at the first
        // level; at level 2 they already stand there.
        if (module.GetProgress() == 1) PopInBuildings(built);
    });
}

}  // namespace

UpgradeModule& AddPurchase(GameObject& self, const ContentNode& thing, Ranch& ranch, PurchasePlan plan) {
    // One key names the purchase both in the module's progress and in the name of the plate's
    // object.
    const std::string key = ranch.ClaimSaveId(thing, "purchase", thing["key"].As<std::string>());
    const TuningAssets& tuning = ranch.Assets();
    // The entry may override the plan's positions, so they are read before anything is placed or
    // cleared.
    thing.Optional("plateAt", plan.plateAt);
    thing.Optional("upgradePlateAt", plan.upgradePlateAt);

    // Made even for a purchase without a plate, since quests and the condition camera still need a
    // target.
    GameObject& place = self.AddChild("UpgradePlate " + key, plan.plateAt);
    if (plan.hasPlate) {
        // The plate appears together with the other objects of the condition. It has to join the
        // list before the module's setup copies it.
        plan.showOnCondition.emplace_back(place);
        ranch.Clear(self, Vec2(kPlateSize), plan.plateAt);
        if (plan.upgradePlateAt) ranch.Clear(self, Vec2(kPlateSize), *plan.upgradePlateAt);
    }
    // Hidden from the start, before the module exists, which is then told to show them on
    // unlocking.
    for (const Handle<GameObject>& object : plan.showOnUnlock) object->SetActive(false);

    // Both cameras are made unless the entry turns them off: the condition camera looks at the
    // plate's place, the buying camera at the object itself. The lists are copied rather than
    // moved, as `showOnUnlock` is needed again below.
    UpgradeModule& module = self.Add<UpgradeModule>(
        {.progress = key,
         .unlockList = &tuning.Get<UnlockListSO>(),
         .showOnCondition = plan.showOnCondition,
         .hideOnCondition = plan.hideOnCondition,
         .showOnUnlock = plan.showOnUnlock,
         .hideOnUnlock = plan.hideOnUnlock,
         .questTarget = place,
         .conditionCam = thing.Or("conditionCamera", true) ? &AddShowCamera(self, place) : nullptr,
         .buyCam = thing.Or("buyCamera", true) ? &AddShowCamera(self, self) : nullptr,
         .showConditionDuration = kConditionShowDuration,
         .showBuyDuration = kBuyShowDuration,
         .delayBeforeCondition = thing.Or("conditionDelay", 0.f),
         .levelToDelay = thing.Or("conditionDelayAt", 0)});
    if (plan.hasPlate) AddPlate(place, module, tuning, plan);

    Celebrate(module, plan.showOnUnlock);
    if (const std::string step = thing.Or("tutorialOnBuy", ""); !step.empty()) {
        // The handler keeps its own copy of the step. Unlike the pop of the buildings it has no
        // test of the level, so each unlock reports the step.
        module.OnUnlocked.Subscribe(&module, [step] { Shared<TutorialProgressEvent>().Invoke(step); });
    }
    return module;
}

GameObject& AddTag(GameObject& parent, Vec3 position) {
    GameObject& tag = parent.AddChild("Activation plate", position);
    tag.SetRotation(kNoRotation);
    return tag;
}

// The trigger and the component that reacts to it share the tag. Workers and bandits do not set it
// off, as the mask holds only the player.
ActivationPlate& MakeActivatable(GameObject& tag, const ui::PlateParts& sign, float size) {
    AddCardTrigger(tag, size, MaskOf(layer::kPlayer));
    return tag.Add<ActivationPlate>(
        {.bar = sign.fill, .barParent = sign.fill.Object(), .defaultFill = ui::kPlateFill, .redFill = kShortfallFill});
}

// Reuses the sign of a purchase with its price hidden, for a plate that is only stood on. The
// title is passed through Localize, so it is a key rather than the text itself.
ActivationPlate& AddActivationPlate(GameObject& parent, Vec3 position, Sprite icon, const std::string& title,
                                    float size) {
    GameObject& tag = AddTag(parent, position);
    const ui::PlateParts sign = ui::PlateSign(tag, "", {}, {}, size);
    sign.price.root.SetActive(false);
    // Without a title the icon sits in the middle; with one it is moved by 28 to leave room for
    // the text.
    ui::Icon(sign.canvas, std::move(icon), 150, {0, title.empty() ? 0 : -28});
    if (!title.empty()) Localize(sign.title, title);
    return MakeActivatable(tag, sign, size);
}

GameObject& AddShowCamera(GameObject& parent, GameObject& target, float distance) {
    VirtualCamera::Setup shot{.follow = target, .blendIn = kCameraBlend};
    // Keeps the default viewing direction and changes only the length. An offset of (0, 12, 5) is
    // 13 long, so a distance of 26 doubles it to (0, 24, 10).
    shot.followOffset *= distance / glm::length(shot.followOffset);
    GameObject& camera = parent.AddChild("Show camera");
    // Switched off before it becomes a camera, so that it does not take over the view until
    // somebody activates it.
    camera.SetActive(false);
    camera.Add<VirtualCamera>(shot);
    return camera;
}

}  // namespace scenes
