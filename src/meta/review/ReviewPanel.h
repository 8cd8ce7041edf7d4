#pragma once

#include "core/references/BaseRefSO.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace core {
class CloseBackground;
}

namespace meta {

/// One of the prompt's stars, a button that lights those up to it.
class ReviewStar final : public Component {
public:
    struct Setup {
        Handle<Image> star;
        Handle<Button> button;
    };

    explicit ReviewStar(Setup setup) : _setup(std::move(setup)) {}

    void SetSprite(Sprite sprite);
    engine::Button& Button() const { return *_setup.button; }

    Event<ReviewStar&> Pressed;

private:
    void OnCreated() override;

    Setup _setup;
};

/// The window that asks the player for a rating: a row of stars, the rate button, and a close button that comes only
/// after a while. Rating thanks the player in place of the stars; the window stays until it is closed.
class ReviewPanel final : public Component {
public:
    struct Setup {
        Sprite filledStar;
        Sprite emptyStar;
        Handle<Button> closeButton;
        Handle<Button> rateButton;
        Handle<GameObject> windowParent;
        std::vector<Handle<GameObject>> toHideWhenThanks;
        Handle<GameObject> thanksText;
        Handle<CloseBackground> closeBackground;
        std::vector<Handle<ReviewStar>> reviewStars;  ///< The first is one star.
    };

    explicit ReviewPanel(Setup setup) : _setup(std::move(setup)) {}

    /// Opens with `rate` stars lit; the close button pops in after `closeButtonDelay` real seconds.
    void Show(float closeButtonDelay, int rate);
    void Close(float duration);
    bool Visible() const { return _visible; }
    int SelectedRate() const { return _selectedRate; }
    Button& CloseButton() const { return *_setup.closeButton; }
    Button& RateButton() const { return *_setup.rateButton; }
    const std::vector<Handle<ReviewStar>>& Stars() const { return _setup.reviewStars; }

    Event<> CloseButtonPressed;
    Event<int> RateButtonPressed;

private:
    void OnCreated() override;

    void Select(int rate);
    void OnStarPressed(ReviewStar& star);
    void OnClosePressed();
    void OnRatePressed();
    void SetThanking(bool thanking);
    void SetButtonsInteractable(bool interactable);

    Setup _setup;
    int _selectedRate = 0;
    bool _visible = false;
};

using ReviewPanelRefSO = BaseRefSO<ReviewPanel>;
using ReviewPanelRefSetter = BaseRefSetter<ReviewPanel>;

}  // namespace meta
