/*
 * Starts an endless scale loop at creation, with half of `pulseDuration` each way: 0.25 s out and
 * 0.25 s back by default.
 */
#include "core/popups/PulseWindow.h"

namespace core {

void PulseWindow::OnCreated() {
    GameObject& window = Object();
    window.SetLocalScale(_setup.normalScale);
    Sequence(window)
        .Append(window.ScaleTo(_setup.pulseScale, _setup.pulseDuration / 2))
        .Append(window.ScaleTo(_setup.normalScale, _setup.pulseDuration / 2))
        .SetEase(_setup.ease)
        .SetLoops(kForever);
}

}  // namespace core
