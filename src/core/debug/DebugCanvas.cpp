/*
 * Flips the shown state and staggers a pop over the child buttons, in reverse order when folding
 * away.
 */
#include "core/debug/DebugCanvas.h"

#include "core/pops/Pops.h"

namespace core {

void DebugCanvas::Show() {
    _shown = !_shown;
    Object().SetActive(true);
    std::vector<GameObject*> buttons = Object().Children();
    if (!_shown) std::reverse(buttons.begin(), buttons.end());

    Tween pop;
    for (int n = 0; n < Count(buttons); ++n) {
        GameObject& button = *buttons[n];
        if (_shown) PopDownAtOnce(button);
        pop = _shown ? DoPopUp(button, {.duration = _setup.showDuration})
                     : DoPopDown(button, {.duration = _setup.showDuration});
        pop.SetDelay(float(n) * _setup.showRate).SetUnscaled();
    }
    // The last button has the longest delay, so its end closes the sequence; the flag is read at
    // that moment, not now.
    pop.OnComplete([this] { Object().SetActive(_shown); });
}

}  // namespace core
