#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ads {

/// The countdown that warns the player of an interstitial. There is one, and it outlives the scenes.
class AdsPopup final : public Component {
public:
    struct Setup {
        Handle<CanvasGroup> canvas;
        Handle<Text> text;
        std::string id;  ///< Of the words before the number.
        float sec = 3;
    };

    explicit AdsPopup(Setup setup) : _setup(std::move(setup)) {}

    void Show(Action onComplete);

    /// Shows the text `TextId`, a space and the seconds left.
    const Text* Label() const { return _setup.text.Get(); }
    const std::string& TextId() const { return _setup.id; }

private:
    void OnCreated() override;

    void Write(float seconds);

    Setup _setup;
};

using AdsPopupRefSO = BaseRefSO<AdsPopup>;

}  // namespace ads
