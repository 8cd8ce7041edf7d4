/*
 * Pops an offer's view in and out, and writes its countdown.
 */
#include "ads/offers/RewardedView.h"

#include <fmt/format.h>

#include "core/pops/Pops.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ads {

void RewardedView::Show() {
    if (std::exchange(_visible, true)) return;
    BeforeShow();
    Object().SetActive(true);
    DoPopUp(Object());
}

void RewardedView::Hide(float duration) {
    // The flag starts true so that the first Hide, on creation, gets past this check.
    if (!std::exchange(_visible, false)) return;
    BeforeHide();
    DoPopDown(Object(), {.duration = duration}).OnComplete([this] { Object().SetActive(false); });
}

void ActiveRvView::SetTimer(int seconds) {
    // Minutes run on past the hour: 3700 seconds read 61:40.
    _setup.timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void ActiveRvView::ChangeIcon(const Sprite& sprite) {
    _setup.icon->SetSprite(sprite);
}

}  // namespace ads
