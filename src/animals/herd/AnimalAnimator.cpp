/*
 * Drives the young and the adult figure of an animal together and shows one of them.
 */
#include "animals/herd/AnimalAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"

namespace animals {

void AnimalAnimator::SetGrown(bool grown) {
    _setup.young->Object().SetActive(!grown);
    _setup.adult->Object().SetActive(grown);
}

void AnimalAnimator::OnEnabled() {
    if (_setup.randomIdleOffset) SetIdleOffset(Rng().Value());
}

void AnimalAnimator::Set(std::string_view parameter, float value) {
    // Both figures get each value, whichever of them is showing.
    _setup.young->SetFloat(parameter, value);
    _setup.adult->SetFloat(parameter, value);
}

}  // namespace animals
