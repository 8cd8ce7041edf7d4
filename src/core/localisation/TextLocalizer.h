#pragma once

#include "core/localisation/LocalizerSyncer.h"

namespace engine {
class Text;
}

namespace core {

/// Keeps a label showing one text of the table in the chosen language. An unknown id leaves the label as it is.
class TextLocalizer final : public Component {
public:
    struct Setup {
        Handle<Text> label;
        std::string id;
        TextArguments args;
    };

    explicit TextLocalizer(Setup setup) : _setup(std::move(setup)) {}

    const std::string& GetId() const { return _setup.id; }
    void SetArgs(TextArguments args);
    void UpdateText();

private:
    void OnCreated() override;

    Setup _setup;
};

/// For prefabs: binds the label to a text id, and returns it.
Text& Localize(Text& label, std::string id, TextArguments args = {});

}  // namespace core
