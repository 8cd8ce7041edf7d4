/*
 * Loads the level ladder and picks the item for the saved level.
 */
#include "core/xp/XpLevelsSO.h"

#include "core/save/SaveFile.h"
#include "engine/content/Content.h"

namespace core {

XpLevelsSO::XpLevelsSO() {
    const ContentNode file = Shared<Content>().Load("xp.yaml");
    file.Required("levels", List);
    file.Required("xpByLevel", XpByLevel);
    // XpUI divides by this number, and at 0 any earning of XP would raise a level.
    if (XpByLevel <= 0) file["xpByLevel"].Fail("expected a number above 0");
    file.RejectUnreadKeys();
}

const XpItem* XpLevelsSO::GetXpItem() const {
    // Levels 0 and 1 both give index 0; level 3 gives index 2.
    const int index = std::max(SaveFile::Instance().xpData.Level, 1) - 1;
    return index < Count(List) ? &List[index] : nullptr;
}

void Read(const ContentNode& node, XpItem& item) {
    node.Optional("title", item.HeroName);
    node.Optional("reward", item.RewardType);
    node.Optional("value", item.Value);
}

}  // namespace core
