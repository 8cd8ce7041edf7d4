#pragma once

#include "core/Game.h"

namespace progression {

/// Where the quest marker puts its tip over this place, for a place that shows something where the marker's usual tip
/// would cover it, such as a plate's name or the hint of a seat.
class PointerTip final : public Component {
public:
    struct Setup {
        Vec3 tip{0};  ///< From the place's foot, in metres along the world's axes: squares lie unturned.
    };

    explicit PointerTip(Setup setup) : _setup(setup) {}

    Vec3 Tip() const { return _setup.tip; }

private:
    Setup _setup;
};

}  // namespace progression
