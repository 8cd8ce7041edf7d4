/*
 * Starts an endless pulse and spin each time the object is enabled.
 */
#include "level/visuals/ScaleAndRotate.h"

namespace level {

void ScaleAndRotate::OnEnabled() {
    GameObject& self = Object();
    if (_setup.useScale) {
        // Disabling may stop a pulse midway; without this the next would swing from that leftover
        // size.
        self.SetLocalScale(1);
        self.ScaleTo(_setup.targetScale, _setup.scaleDuration / 2).SetLoops(kForever, Loop::BackAndForth);
    }
    if (_setup.useRotation) {
        self.RotateBy(_setup.targetRotation, _setup.rotationSpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetLoops(kForever);
    }
}

}  // namespace level
