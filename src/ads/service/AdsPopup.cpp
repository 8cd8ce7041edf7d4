/*
 * Shows a countdown by tweening a number into the label, then hides itself and runs the caller's
 * action.
 */
#include "ads/service/AdsPopup.h"

#include <cmath>

#include "core/localisation/LocalizerSyncer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace ads {
namespace {

constexpr float kHeadStart = 0.99f;
constexpr float kLastValue = 0.5f;

}  // namespace

void AdsPopup::Show(Action onComplete) {
    _setup.canvas->SetAlpha(1);
    Write(_setup.sec);
    // The tween stops at 0.5, which `Write` rounds up to 1, so the count does not end on 0.
    Tween::Value(*this, _setup.sec + kHeadStart, kLastValue, _setup.sec, [this](float seconds) {
        Write(seconds);
    }).OnComplete([this] {
          _setup.canvas->SetAlpha(0);
      }).OnComplete(std::move(onComplete));
}

void AdsPopup::OnCreated() {
    Shared<AdsPopupRefSO>().SetComponent(this);
    _setup.canvas->SetAlpha(0);
}

void AdsPopup::Write(float seconds) {
    std::string words;
    // Without a text for the id, the label keeps its previous words.
    if (!Shared<LocalizerSyncer>().GetLocalizationById(_setup.id, words)) return;
    _setup.text->SetText(words + " " + std::to_string(int(std::ceil(seconds))));
}

}  // namespace ads
