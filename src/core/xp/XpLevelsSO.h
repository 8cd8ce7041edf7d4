#pragma once

#include "core/Game.h"
#include "engine/base/NamedEnum.h"

namespace engine {
class ContentNode;
}

namespace core {

/// What an XP level carries. Factories also use the three boosts to say which one speeds them up.
NAMED_ENUM(XpRewardType, None, Money, PlayerSpeed, PlayerCapacity, PlayerProfit, BoostAnimals, BoostPlants, BoostBirds,
           WorkersSpeed);

/// One level-up.
struct XpItem {
    std::string HeroName;  ///< The title it gives, in English; may be empty.
    XpRewardType RewardType = XpRewardType::None;
    float Value = 1;
};

/// The ladder of player levels, from `content/xp.yaml`; reached as `Shared<XpLevelsSO>()`.
struct XpLevelsSO {
    XpLevelsSO();

    /// The item of the saved level; none past the end of the list.
    const XpItem* GetXpItem() const;

    std::vector<XpItem> List;  ///< The first belongs to the first level-up.
    float XpByLevel = 100;
};

void Read(const ContentNode& node, XpItem& item);

}  // namespace core
