/*
 * Offers the survey until the save's _feedbackPassed is set. Show pops the banner in after its
 * delay, and its group blocks input only once it is fully in. A tap sets the flag and opens the
 * page, and the banner leaves when focus returns; the close button goes straight to Hide.
 */
#include "core/widgets/FeedbackBanner.h"

#include "core/common/WebPages.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/Browser.h"

namespace core {
namespace {

void NeverAskAgain() {
    SaveFile::Instance()._feedbackPassed = true;
    SaveFile::Instance().SaveToDefaultPath();
}

}  // namespace

void FeedbackBanner::Show() {
    if (SaveFile::Instance()._feedbackPassed) return;

    Object().SetActive(true);
    DoPopUp(Object()).SetDelay(_setup.delay).OnComplete([this] { _setup.group->SetBlocksInput(true); });
}

void FeedbackBanner::Hide() {
    // Focus may return several times after a tap, but the banner pops down once.
    if (_hidden) return;

    NeverAskAgain();
    _hidden = true;
    _setup.group->SetBlocksInput(false);
    DoPopDown(Object()).OnComplete([this] { Object().SetActive(false); });
}

bool FeedbackBanner::IsShown() {
    const Handle<GameObject> banner = Shared<FeedbackBannerRefSO>().Object();
    return banner && banner->IsActiveSelf();
}

void FeedbackBanner::OnCreated() {
    Shared<FeedbackBannerRefSO>().SetComponent(this);
    _setup.button->OnClick.Subscribe(this, &FeedbackBanner::OnClick);
    _setup.closeButton->OnClick.Subscribe(this, &FeedbackBanner::Hide);
    _setup.group->SetBlocksInput(false);
    Object().SetActive(false);
}

void FeedbackBanner::OnFocusChanged(bool focused) {
    if (focused && _isClicked) Hide();
}

void FeedbackBanner::OnClick() {
    _isClicked = true;
    // Saved before the browser opens, so the tap counts even if the player does not come back.
    NeverAskAgain();
    Shared<platform::Browser>().Open(kFeedbackSurveyUrl);
    DoPulse(_setup.button->Object());
}

}  // namespace core
