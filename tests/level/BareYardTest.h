#pragma once

#include "core/Layers.h"
#include "core/events/Channels.h"
#include "engine/physics/Collider.h"
#include "level/player/PlayerRefSO.h"
#include "scenes/hud/HudTest.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"

namespace scenes {

/// A carrier that goes wherever a test puts it.
class Porter final : public Component, public level::IConsumer {
public:
    level::BackpackController& Backpack() const override { return Object().Get<level::BackpackController>(); }
};

/// A level with a HUD and a hero who carries four things. What is tested stands at the origin, and he starts away
/// from it.
class BareYardTest : public HudTest {
protected:
    static constexpr Vec3 kAway{20, 0, 0};
    static constexpr int kCapacity = 4;

    BareYardTest() {
        FillResourceCatalogue(ItemPrefab);
        AddHero();
    }

    /// Loads the level anew from the save as it now stands.
    void Reload() {
        LoadLevel();
        AddHero();
    }

    static Porter& NewPorter(Vec3 position, level::BackpackController::Setup stack = {}) {
        const Prefab porter = [&](GameObject& self) {
            self.SetLayer(stack.isPlayer ? layer::kPlayer : layer::kWorker);
            self.Add<Collider>({.shape = Shape::Capsule(0.4f, 1.8f), .role = Collider::Role::Body});
            AddStack(self, self, {0, 1, -0.6f}, stack);
            self.Add<Porter>();
        };
        return Instantiate(porter, nullptr, position).Get<Porter>();
    }

    /// Returns a pile at the origin that already holds `amount`.
    level::Warehouse& NewPile(const PilePlan& plan, int amount = 0) {
        level::Warehouse& pile =
            *Instantiate([&](GameObject& self) { AddPile(self, kZero, plan); }).FindInChildren<level::Warehouse>();
        RunFrames(1);
        for (int i = 0; i < amount; ++i) pile.AddItemManual({.from = pile.Object()});
        return pile;
    }

    void StandAt(Vec3 position, float seconds) {
        hero->Object().SetPosition(position);
        RunFor(seconds);
    }

    level::BackpackController& Stack() const { return hero->Backpack(); }
    /// Flies items onto the hero's stack, and waits for them to land.
    void Give(ResourceType type, int amount) {
        Stack().AddItems(type, amount, kZero);
        RunFor(1);
    }
    static int SavedOnStack(ResourceType type) { return Save().playerBackpack().ValueOr(type, 0); }

    Handle<Porter> hero;

private:
    void AddHero() {
        hero = NewPorter(kAway, {.isPlayer = true,
                                 .capacities = {kCapacity, 2 * kCapacity},
                                 .capacityUpgrade = "Upgrade Capacity",
                                 .buildingItems = {ResourceType::WoodenPlank},
                                 .buildingItemsCapacity = 2,
                                 .pickableItems = {ResourceType::GoldenNugget}});
        Shared<level::PlayerRefSO>().SetObject(&hero->Object());
        RunFrames(1);
    }
};

}  // namespace scenes
