#pragma once

#include "core/pops/Pops.h"

namespace engine {
class Image;
}

namespace core {

/// The small bar over something at work. It starts out of sight, pops in when shown and shrinks away when hidden.
class FillBar final : public Component {
public:
    struct Setup {
        Handle<Image> bar;
    };

    explicit FillBar(Setup setup) : _setup(std::move(setup)) {}

    /// Sets the maximum, then either pops the bar in or only empties it.
    void Init(float max, bool show);
    float Max() const { return _max; }
    void SetMax(float max) { _max = max; }
    void SetCurrent(float current);
    /// 0 to 1.
    float Fill() const;

    void Show();
    void Hide();
    bool IsShown() const { return _showed; }
    /// A nudge that leaves the bar at its normal size, whether or not it counts as shown.
    void PopUp(float percent = kPopOvershoot, bool fromInitialScale = false);

private:
    void OnCreated() override;

    Setup _setup;
    float _max = 0;
    bool _showed = false;
};

}  // namespace core
