#pragma once

#include "core/Game.h"

namespace core {

/// Turns a full XP bar into a level and, now and then, a new title. One earning raises one level at most, and what is
/// left over is dropped.
class XpController final : public Component {
public:
    /// For quests, the tutorial and the trader: adds to the saved XP and announces it.
    static void AddXp(float amount);

private:
    void OnCreated() override;

    void OnXpEarned();
};

}  // namespace core
