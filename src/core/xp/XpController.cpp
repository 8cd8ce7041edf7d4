/*
 * Adds earned XP to the save and turns a full bar into a level. AddXp announces the earning and
 * OnXpEarned answers it, changing the save before it raises the level-up event, so that listeners
 * read the new state.
 */
#include "core/xp/XpController.h"

#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/xp/XpLevelsSO.h"

namespace core {
namespace {

// A name alone is not enough: without a reward and a value above 0, the old title stands.
bool GivesTitle(const XpItem* item) {
    return item && item->RewardType != XpRewardType::None && item->Value > 0 && !item->HeroName.empty();
}

}  // namespace

void XpController::AddXp(float amount) {
    SaveFile::Instance().xpData.XP += amount;
    Shared<OnXpEarnedEvent>().Invoke();
}

void XpController::OnCreated() {
    Shared<OnXpEarnedEvent>().Subscribe(this, &XpController::OnXpEarned);
}

void XpController::OnXpEarned() {
    const auto& levels = Shared<XpLevelsSO>();
    XpSaveData& xp = SaveFile::Instance().xpData;
    if (xp.XP < levels.XpByLevel) return;

    ++xp.Level;
    xp.XP = 0;
    // Looked up after the level has risen: level 1 gets the first item. Past the end of the list
    // the event carries null.
    const XpItem* item = levels.GetXpItem();
    if (GivesTitle(item)) xp.HeroName = item->HeroName;

    Sounds::Play(SoundType::LevelUp);
    Shared<OnXpLevelUpEvent>().Invoke(item);
    Analytics::Design("XP", "XP_Level", std::to_string(xp.Level + 1));
}

}  // namespace core
