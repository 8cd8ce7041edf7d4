#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace meta {

class PaintableObject;

/// The screen of painting mode: Clear and Exit over the thing being painted. Exit appears once the ranch's key for it
/// has been reached, or after a few seconds of painting in any case, so that nobody is ever kept in painting mode.
class PaintUI final : public Component {
public:
    struct Setup {
        Handle<CanvasGroup> canvas;
        Handle<Button> exitButton;
        Handle<Button> clearButton;
        std::string progressToShowExit;  ///< May be empty: Exit is then always there.
        float exitDelay = 2.5f;          ///< Seconds of painting after which Exit shows whatever the key.
    };

    explicit PaintUI(Setup setup) : _setup(std::move(setup)) {}

    void Show(PaintableObject& object);
    void OnExitClick();
    void OnClearClick();

    bool IsShown() const { return _shown; }
    Button& ExitButton() const { return *_setup.exitButton; }
    Button& ClearButton() const { return *_setup.clearButton; }
    /// The key that painting for a while raises.
    const std::string& ProgressToShowExit() const { return _setup.progressToShowExit; }

private:
    void OnCreated() override;

    bool ExitIsDue() const;
    void ShowExitIfDue();
    void ShowExit();

    Setup _setup;
    Tween _fade;
    Tween _exitDelay;
    bool _shown = false;
};

}  // namespace meta
