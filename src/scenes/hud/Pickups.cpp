/*
 * Builds the things that wait on the ground for the hero. Each spot combines the show from
 * `AddPrize`, the trigger from `AddPrizeReach` and a component that acts on the pickup. The show
 * is a child object, while the trigger is requested for the spot itself.
 */
#include "scenes/hud/Pickups.h"

#include "core/Layers.h"
#include "core/inventory/InventoryItem.h"
#include "core/localisation/TextLocalizer.h"
#include "core/tickets/TicketsTutorial.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/GroundCards.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

constexpr float kPrizeBubbleHeight = 2.6f;
/// Of the patch of light, whose rays fade out to its very rim.
constexpr float kPrizeRadius = 1.3f;

}  // namespace

Collider& AddPrizeReach(GameObject& self) {
    return AddSpotTrigger(self, kPrizeRadius);
}

GameObject& AddPrize(GameObject& self, ModelRef model, float scale) {
    GameObject& prize = self.AddChild("Prize");
    // The decal is measured in canvas units, so the diameter of 2.6 is divided by the default size
    // of one unit: at 0.01 it would be 260 across. Sharing `kPrizeRadius` with the trigger keeps
    // light and reach equal.
    Canvas& light = ui::Decal(prize, kZero, Vec2(2 * kPrizeRadius / Canvas::Setup().unit));
    Image& rays = ui::Picture(light, art::sprites::Sunburst(), UiPlace::Fill());
    rays.Object().RotateBy({0, 0, 360}, 9).SetEase(Ease::Linear).SetLoops(kForever);

    // Scale and movement go on the model's own object, leaving the light flat and unscaled. The
    // model bobs between 0.4 and 0.7 above the ground.
    GameObject& shown = AddModel(prize, std::move(model), kUp * 0.4f, -48).Object();
    shown.SetLocalScale(scale);
    shown.LocalMoveTo(kUp * 0.7f, 0.9f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::BackAndForth);
    shown.RotateBy({0, 60, 0}, 1.5f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::BackAndForth);
    return prize;
}

void TicketsSpot(GameObject& self) {
    GameObject& prize = AddPrize(self, art::GoodModel(art::Good::Ticket), 2);
    // A new player has never seen a ticket: the bubble says what it is and how to take it.
    Image& bubble = ui::Bubble(ui::Sign(prize, kUp * kPrizeBubbleHeight), {420, 130});
    Localize(ui::Label(bubble, "", ui::kParagraph.Sized(38), UiPlace::Centered({380, 104})), "hud.tickets_prize");
    self.Add<TicketsTutorialSpot>({.model = prize, .collider = AddPrizeReach(self)});
}

void ToolPickup(GameObject& self, InventoryItemsFlags tool) {
    AddPrize(self, ToolModel(tool), 1.2f);
    AddPrizeReach(self);
    self.Add<InventoryItem>({.item = tool});
}

}  // namespace scenes
