#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shrinks its widget about its pivot, no further than it must, so that the widget's rectangle stays wholly on its
/// screen canvas with a margin round it; it grows it only where it is let, as far as the room goes. It is meant for
/// windows laid out for an upright screen, which a wide one may be too low to hold, or may leave too much room round.
/// It owns its object's scale, so pop what lies under it instead.
class ScreenFit final : public Widget {
public:
    /// In canvas units, kept clear between a fitted widget and the screen's edges: what the widest windows leave on an
    /// upright screen.
    static constexpr float kMargin = 20;

    struct Setup {
        Insets overhang;  ///< How far what it shows sticks out of its rectangle, such as a title on its top edge.
    };

    ScreenFit() = default;
    explicit ScreenFit(Setup setup) : _setup(setup) {}

    /// The share of its size that it is shown at.
    float Fitted() const;
    /// The largest share that it may be shown at where the room allows; 1, its own size, unless set.
    void SetLargest(float largest) { _largest = largest; }

private:
    void OnEnabled() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    void Fit();

    Setup _setup;
    float _largest = 1;
};

}  // namespace engine
