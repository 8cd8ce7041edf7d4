#pragma once

#include "core/Game.h"

namespace engine {
class CanvasGroup;
}

namespace units {

class Fisher;

/// The lesson of the first stay by the water: the screen dims and a hand pulses when the fish bites, the fish waits
/// for the touch however long it takes, and Exit shows after that catch, or after a while without a bite.
class FishingTutorial final : public Component {
public:
    struct Setup {
        Handle<GameObject> hand;
        float scale = 1.2f;
        float scaleDuration = 0.5f;
        Handle<GameObject> exitButton;
        Handle<CanvasGroup> background;
        std::string progressToCheckTutorial;  ///< Above 0, the lesson has been learnt.
        float exitAfter = 12;                 ///< Seconds without a bite after which Exit shows all the same.
    };

    explicit FishingTutorial(Setup setup) : _setup(std::move(setup)) {}

    void Init(Fisher& fisher);
    void Show();
    void Hide();

    bool IsRunning() const { return bool(_fisher); }

private:
    void OnCreated() override;

    void ShowExit();

    Setup _setup;
    Handle<Fisher> _fisher;
    Tween _pulse;
    Tween _exitDelay;
};

}  // namespace units
