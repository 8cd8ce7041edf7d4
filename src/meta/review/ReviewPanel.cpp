/*
 * Runs the rating window: it opens and closes it, lights the stars and reports presses through
 * events. A star reports itself to the panel, its place in the row becomes the selected rate, and
 * the rate button sends that number out. The tweens are unscaled because the game is paused while
 * the window is open.
 */
#include "meta/review/ReviewPanel.h"

#include "core/pops/Pops.h"
#include "core/popups/CloseBackground.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace meta {
namespace {

constexpr float kCloseDuration = 0.3f;

}  // namespace

void ReviewStar::SetSprite(Sprite sprite) {
    _setup.star->SetSprite(std::move(sprite));
}

void ReviewStar::OnCreated() {
    _setup.button->OnClick.Subscribe(this, [this] { Pressed.Invoke(*this); });
}

void ReviewPanel::Show(float closeButtonDelay, int rate) {
    _visible = true;
    Select(rate);
    SetThanking(false);
    Object().SetActive(true);
    SetButtonsInteractable(true);
    _setup.closeBackground->Show(kPopDuration);

    GameObject& window = *_setup.windowParent;
    // Stops a closing tween that may still be running and would work against the opening one.
    window.KillTweens();
    DoPopUp(window, {.target = kOne}).SetUnscaled();
    GameObject& close = _setup.closeButton->Object();
    close.KillTweens();
    // At zero scale the button stays unseen until its delayed pop.
    close.SetLocalScale(kZero);
    DoPopUp(close, {.target = kOne}).SetDelay(closeButtonDelay).SetUnscaled();
}

void ReviewPanel::Close(float duration) {
    _visible = false;
    SetButtonsInteractable(false);
    _setup.closeBackground->Hide(duration);
    GameObject& window = *_setup.windowParent;
    // OnCreated passes zero, so the window starts hidden without an animation.
    if (duration <= 0) {
        PopDownAtOnce(window);
        Object().SetActive(false);
        return;
    }
    DoPopDown(window, {.duration = duration}).SetUnscaled().OnComplete([this] {
        // A Show during the closing sets the flag again, and then the object has to stay active.
        if (!_visible) Object().SetActive(false);
    });
}

void ReviewPanel::OnCreated() {
    Close(0);
    _setup.closeButton->OnClick.Subscribe(this, &ReviewPanel::OnClosePressed);
    _setup.rateButton->OnClick.Subscribe(this, &ReviewPanel::OnRatePressed);
    for (const Handle<ReviewStar>& star : _setup.reviewStars)
        star->Pressed.Subscribe(this, &ReviewPanel::OnStarPressed);
}

void ReviewPanel::Select(int rate) {
    _selectedRate = rate;
    for (int index = 0; index < Count(_setup.reviewStars); ++index) {
        // A rate of 3 fills indices 0, 1 and 2 and empties the rest.
        _setup.reviewStars[index]->SetSprite(index < rate ? _setup.filledStar : _setup.emptyStar);
    }
}

void ReviewPanel::OnStarPressed(ReviewStar& star) {
    const auto found = std::ranges::find(_setup.reviewStars, &star);
    // The row counts from zero and rates from one, so the star at index 3 selects 4.
    if (found != _setup.reviewStars.end()) Select(int(found - _setup.reviewStars.begin()) + 1);
}

void ReviewPanel::OnClosePressed() {
    // Listeners run while Visible() is still true; Close clears it afterwards.
    CloseButtonPressed.Invoke();
    Close(kCloseDuration);
}

void ReviewPanel::OnRatePressed() {
    RateButtonPressed.Invoke(_selectedRate);
    SetThanking(true);
}

void ReviewPanel::SetThanking(bool thanking) {
    _setup.thanksText->SetActive(thanking);
    for (const Handle<GameObject>& shown : _setup.toHideWhenThanks) shown->SetActive(!thanking);
}

void ReviewPanel::SetButtonsInteractable(bool interactable) {
    _setup.closeButton->SetInteractable(interactable);
    _setup.rateButton->SetInteractable(interactable);
}

}  // namespace meta
