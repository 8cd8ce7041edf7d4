/*
 * Eases a driver onto a seat and, over the same quarter second, shifts a figure's animation weight
 * between its cart layer and two others.
 */
#include "level/workers/Seating.h"

#include "engine/animation/Animator.h"

namespace level {
namespace {

constexpr float kSeatingDuration = 0.25f;

}  // namespace

Tween SitDown(GameObject& driver, GameObject& seat) {
    // Parented first, so that local zero is the seat, even while it moves.
    driver.SetParent(&seat);
    return Sequence(driver)
        .Append(driver.LocalMoveTo(kZero, kSeatingDuration).SetEase(Ease::InOutQuad))
        .Join(driver.LocalRotateTo(kNoRotation, kSeatingDuration).SetEase(Ease::InOutQuad));
}

void BlendIntoCart(Animator& figure, bool seated) {
    const auto blend = [&figure, seated](float t) {
        // Seated, a `t` of 0.25 gives 0.25 against 0.75.
        const float weight = seated ? t : 1 - t;
        figure.SetLayerWeight("FarmCart", weight);
        figure.SetLayerWeight("Legs", 1 - weight);
        figure.SetLayerWeight("Base Layer", 1 - weight);
    };
    Tween::Progress(figure, kSeatingDuration, blend).SetEase(Ease::Linear);
}

}  // namespace level
