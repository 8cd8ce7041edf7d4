#pragma once

#include "engine/model/Model.h"
#include "level/carrying/BackpackItem.h"

namespace engine {
class Animator;
class ModelRenderer;
}  // namespace engine

namespace units {

/// A fish of the pond: it swims up to the hook and tugs while it bites, gets away or lands in a pile, where it lies as
/// goods like any other.
class Fish final : public level::BackpackItem {
public:
    struct Setup {
        BackpackItem::Setup base;
        Handle<ModelRenderer> model;
        Handle<Animator> animator;  ///< Float "SpeedMod", the pace of its tail, and "IdleOffset".
        ModelRef swimming;          ///< Its look in the water.
        ModelRef goods;             ///< And once caught.
        float swimmingScale = 1;    ///< Of its model in the water.
        float moveAwaySpeed = 3;    ///< Units a second.
        float hookOffset = 0.25f;   ///< How far short of the hook it stops.
    };

    explicit Fish(Setup setup) : BackpackItem(std::move(setup.base)), _setup(std::move(setup)) {}

    /// Lying as goods, or swimming.
    void SetAsStacked(bool stacked);
    /// Tugging at the hook.
    void SetAsBiting(bool biting);
    /// Pops in and swims to the hook in `duration` seconds, then hangs on it.
    void MoveToHook(GameObject& hook, float duration, Action onComplete);
    /// Swims off to there and is gone.
    void MoveAway(Vec3 position);

private:
    void OnCreated() override;

    Routine SwimToHook(Handle<GameObject> hook, float duration, Action onComplete);
    Routine SwimAway(Vec3 position);

    Setup _setup;
    RoutineHandle _moveToHook;
    RoutineHandle _moveAway;
};

}  // namespace units
