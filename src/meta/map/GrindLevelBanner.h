#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace meta {

/// Invites the player, once, to the grind level: on the last ranch of the campaign, once that is finished and every
/// ranch is built far enough to leave behind, and before the grind level has ever been entered. It waits for its turn
/// in the popup queue and for the trolley out to have gone, and pauses the game while it is up; its button opens the
/// map, unless that is up already.
class GrindLevelBanner final : public Component {
public:
    struct Setup {
        Handle<CanvasGroup> canvasGroup;
        Handle<Button> button;
    };

    /// Of game time between two looks at whether it is time to show.
    static constexpr float CheckDelay = 1;
    /// Raised in the grind level's record as the banner shows; it never shows again while it is there.
    static constexpr std::string_view GrindBannerShown = "GrindBannerShown";

    explicit GrindLevelBanner(Setup setup) : _setup(std::move(setup)) {}

    void OnClick();
    /// Up, and taking touches.
    bool IsShown() const;
    engine::Button& Button() const { return *_setup.button; }

private:
    void OnCreated() override;
    void OnFrame() override;

    static bool IsDue();
    void Show(Hold moment);

    Setup _setup;
    double _lastCheckTime = 0;
    bool _waitsForTurn = false;
    Hold _pause;
    Hold _moment;  ///< The popup queue, while it is up.
};

}  // namespace meta
