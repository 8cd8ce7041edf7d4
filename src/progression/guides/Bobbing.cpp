/*
 * Bobs an object on an endless tween and turns it a little further each frame.
 */
#include "progression/guides/Bobbing.h"

namespace progression {

void Bobbing::OnCreated() {
    _tween = Object()
                 .LocalMoveTo(Object().LocalPosition() + kUp * _setup.rise, _setup.duration)
                 .SetEase(_setup.ease)
                 .SetLoops(kForever, Loop::BackAndForth);
}

void Bobbing::OnFrame() {
    const Quat turn = glm::angleAxis(glm::radians(_setup.rotateSpeed * Time::Delta()), _setup.rotationDir);
    // Normalised every time, or rounding errors would build up over many frames.
    Object().SetRotation(glm::normalize(turn * Object().Rotation()));
}

}  // namespace progression
