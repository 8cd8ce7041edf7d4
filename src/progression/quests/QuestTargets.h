#pragma once

#include "core/references/BaseRefSO.h"

namespace progression {

class QuestBubble;
using QuestBubbleRefSO = BaseRefSO<QuestBubble>;

/// Where on the ranch each progress key is earned, so that a quest can point there. Plates, piles and houses sign up
/// with `Shared<QuestTargets>()`; the latest to do so for a key wins.
class QuestTargets {
public:
    /// For the steps that ask for the key at `level`, or at any.
    void SetTargetTransformByCondition(GameObject& target, const std::string& condition, int level = 1,
                                       bool independentlyLevel = true);
    /// Takes back what `target` signed up for under `condition`, at every level.
    void Withdraw(const GameObject& target, std::string_view condition);
    /// None when nothing has signed up.
    GameObject* TargetOf(std::string_view condition, int level) const;

private:
    struct Entry {
        Handle<GameObject> target;
        std::string condition;
        int level;
        bool anyLevel;
    };

    std::vector<Entry> _entries;
};

}  // namespace progression
