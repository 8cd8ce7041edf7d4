/*
 * Keeps the HUD's level, title and bar in step with the saved XP. Each event makes it read the
 * save afresh; the one thing it remembers is the title last shown, to tell whether a level brought
 * a new one.
 */
#include "core/xp/XpUI.h"

#include "core/common/NumberText.h"
#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/xp/XpLevelsSO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {
namespace {

const XpSaveData& Saved() {
    return SaveFile::Instance().xpData;
}

}  // namespace

void XpUI::ShowAvatar(bool isGirl) {
    _setup.icon->SetSprite(isGirl ? _setup.girl : _setup.man);
}

void XpUI::OnCreated() {
    Shared<OnXpEarnedEvent>().Subscribe(this, &XpUI::OnXpEarned);
    Shared<OnXpLevelUpEvent>().Subscribe(this, &XpUI::OnLevelUp);
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &XpUI::ShowTitle);
    ShowLevel();
    ShowTitle();
    // No duration here, so the bar starts at its saved fill without a sweep.
    ShowXp(0);
}

void XpUI::OnXpEarned() {
    ShowXp(_setup.fillDuration);
}

void XpUI::OnLevelUp() {
    ShowLevel();
    DoPulse(_setup.xpLevelText->Object());
    if (Saved().HeroName != _currentHeroName) {
        ShowTitle();
        DoPulse(_setup.heroName->Object());
    }
    // XP is back at 0 by now, so the bar must be drawn again even if the earning was already
    // shown.
    ShowXp(_setup.fillDuration);
}

void XpUI::ShowLevel() {
    // A saved level of 0 shows as 1. Widening first keeps the addition from overflowing.
    _setup.xpLevelText->SetText(std::to_string(std::int64_t(Saved().Level) + 1));
}

void XpUI::ShowTitle() {
    // Kept untranslated, so a change of language does not pass for a new title.
    _currentHeroName = Saved().HeroName;
    _setup.heroName->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(_currentHeroName, true));
}

void XpUI::ShowXp(float fillDuration) {
    const float needed = Shared<XpLevelsSO>().XpByLevel;
    _setup.xpText->SetText(PrettifyNumber(Saved().XP) + " / " + PrettifyNumber(needed));
    // The old fill must stop, or two tweens would move the bar at once.
    _fillAmountTween.Kill();
    _fillAmountTween = _setup.xpFillBar->FillTo(Saved().XP / needed, fillDuration).SetEase(_setup.fillEase);
}

}  // namespace core
