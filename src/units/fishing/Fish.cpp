/*
 * Moves one fish through its states: goods from creation, swimming once unstacked, then hanging on
 * the hook or swimming off. Two routines set its position, one towards the hook and one away, and
 * they must not run together.
 */
#include "units/fishing/Fish.h"

#include "core/pops/Pops.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"

namespace units {
namespace {

constexpr float kSwimmingTail = 1;
constexpr float kBitingTail = 3.5f;

}  // namespace

void Fish::OnCreated() {
    BackpackItem::OnCreated();
    _setup.animator->SetFloat("IdleOffset", Rng().Range(0.f, 1.f));
    SetAsStacked(true);
}

void Fish::SetAsStacked(bool stacked) {
    _setup.animator->SetEnabled(!stacked);
    _setup.model->SetModel(stacked ? _setup.goods : _setup.swimming);
    _setup.model->Object().SetLocalScale(stacked ? 1 : _setup.swimmingScale);
    _setup.animator->Rebind();
    _setup.animator->SetFloat("SpeedMod", kSwimmingTail);
}

void Fish::SetAsBiting(bool biting) {
    _setup.animator->SetFloat("SpeedMod", biting ? kBitingTail : kSwimmingTail);
}

void Fish::MoveToHook(GameObject& hook, float duration, Action onComplete) {
    DoPopUp(Child());
    _moveToHook = StartRoutine(SwimToHook(hook, duration, std::move(onComplete)));
}

// The end point is worked out anew each frame, so a moving hook is followed. With an offset of
// 0.25 the fish stops that far short, or stays where it is if it started nearer. If the hook is
// destroyed, the routine ends without calling onComplete.
Routine Fish::SwimToHook(Handle<GameObject> hook, float duration, Action onComplete) {
    const Vec3 start = Position();
    float t = 0;
    while (t < 1) {
        t += Time::Delta() / std::max(duration, 1e-3f);
        if (!hook) co_return;
        const Vec3 toStart = start - hook->Position();
        const Vec3 end = hook->Position() + Normalized(toStart) * std::min(_setup.hookOffset, glm::length(toStart));
        Object().SetPosition(start + (end - start) * std::min(t, 1.f));
        co_await NextFrame();
    }
    Object().SetParent(hook.Get());
    if (onComplete) onComplete();
}

void Fish::MoveAway(Vec3 position) {
    // The approach is stopped first, or it would go on setting the position and could still report
    // a bite.
    _moveToHook.Stop();
    SetAsBiting(false);
    Object().SetParent(nullptr);
    Object().LookAt(position);
    _moveAway = StartRoutine(SwimAway(position));
}

// The fish destroys its own object at the end, so whoever calls MoveAway should let go of it.
Routine Fish::SwimAway(Vec3 position) {
    while (glm::distance(Position(), position) > 1e-3f) {
        Object().SetPosition(MoveTowards(Position(), position, _setup.moveAwaySpeed * Time::Delta()));
        co_await NextFrame();
    }
    co_await DoPopDown(Child());
    Object().Destroy();
}

}  // namespace units
