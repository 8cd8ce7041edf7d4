#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace core {
enum class SystemLanguage : int;
}

// The settings that have more than two values.
namespace meta {

/// One of several values to tap.
struct Choice {
    Handle<Button> button;
    Handle<GameObject> frame;  ///< Shown while it is the chosen one.
};

/// The three buttons of graphics quality.
class GraphicsSettings final : public Component {
public:
    struct Setup {
        std::vector<Choice> levels;  ///< From the cheapest.
    };

    explicit GraphicsSettings(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnEnabled() override { Render(); }

    void Render();

    Setup _setup;
};

/// The panel of languages. A tap tries a language at once; cancelling goes back to the one it was opened with.
class LanguageSettings final : public Component {
public:
    struct Setup {
        Handle<Text> language;  ///< Names the current one.
        Handle<Button> openButton;
        Handle<GameObject> languagesPanel;
        Handle<Button> closeButton;
        Handle<Button> cancelButton;
        std::vector<std::pair<SystemLanguage, Choice>> languages;
    };

    explicit LanguageSettings(Setup setup) : _setup(std::move(setup)) {}

    void OnClickOpenLanguagePanel();
    void OnClickClose() { _setup.languagesPanel->SetActive(false); }
    void OnClickCancel();

private:
    void OnCreated() override;
    void OnEnabled() override { OnClickClose(); }

    void Render();

    Setup _setup;
    SystemLanguage _current{};
};

}  // namespace meta
