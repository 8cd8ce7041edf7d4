#pragma once

#include "core/Game.h"
#include "core/Layers.h"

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

/// Where any pointer over a place puts its tip, the quest marker's and the tutorial's alike, from the place's foot in
/// metres along the world's axes.
struct PointerTips {
    Vec3 overPlace{0, 1.4f, 0};
    Vec3 overAnimal{0, 3.6f, 0};  ///< From an animal's feet, clear of her and her bubble.

    /// The tip that `place` names with a `PointerTip`, or else the one for its kind of place.
    Vec3 Over(const GameObject& place) const {
        if (const PointerTip* own = place.Find<PointerTip>()) return own->Tip();
        return place.Layer() == layer::kAnimal ? overAnimal : overPlace;
    }
};

}  // namespace progression
