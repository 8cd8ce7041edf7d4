/*
 * Copies the state of the adverts object into the widgets at creation and again on each late
 * frame; the cancel button is the one thing that sends anything back.
 */
#include "ads/service/DesktopAdvertView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/desktop/DesktopAdverts.h"

namespace ads {

void DesktopAdvertView::OnCreated() {
    _setup.cancelButton->OnClick.Subscribe(_setup.adverts, &platform::DesktopAdverts::Cancel);
    Render();
}

void DesktopAdvertView::Render() {
    const std::optional<platform::AdInfo>& playing = _setup.adverts->Playing();
    _setup.banner->SetActive(_setup.adverts->IsBannerShown());
    _setup.cover->SetActive(playing.has_value());
    // With nothing playing there is no type to read.
    if (!playing) return;
    _setup.progress->SetFillAmount(_setup.adverts->Progress());
    _setup.rewardHint->SetActive(playing->type == platform::AdType::RewardedVideo);
}

}  // namespace ads
