#pragma once

#include "core/pops/Pops.h"

namespace units {

/// The bubble in which a worker asks for a trough to be filled.
class NeedFoodIcon {
public:
    explicit NeedFoodIcon(Handle<GameObject> bubble) : _bubble(std::move(bubble)) {}

    void Show(bool shown) {
        if (shown == std::exchange(_shown, shown)) return;
        GameObject& bubble = *_bubble;
        if (shown) {
            bubble.SetActive(true);
            DoPopUp(bubble);
        } else {
            DoPopDown(bubble).OnComplete([&bubble] { bubble.SetActive(false); });
        }
    }

private:
    Handle<GameObject> _bubble;
    bool _shown = false;
};

}  // namespace units
