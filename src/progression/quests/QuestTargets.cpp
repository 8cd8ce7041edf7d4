/*
 * Keeps the sign-ups in order and searches them from the back, so that the latest living target
 * for a key wins and, once it withdraws or is gone, the one before it answers again.
 */
#include "progression/quests/QuestTargets.h"

namespace progression {

void QuestTargets::SetTargetTransformByCondition(GameObject& target, const std::string& condition, int level,
                                                 bool independentlyLevel) {
    // Signing up again replaces the old entry and moves the target to the back; entries whose
    // object is gone leave too.
    std::erase_if(_entries, [&](const Entry& old) {
        return !old.target || (old.target == &target && old.condition == condition && old.level == level);
    });
    _entries.push_back({target, condition, level, independentlyLevel});
}

void QuestTargets::Withdraw(const GameObject& target, std::string_view condition) {
    std::erase_if(_entries, [&](const Entry& old) {
        return !old.target || (old.target == &target && old.condition == condition);
    });
}

GameObject* QuestTargets::TargetOf(std::string_view condition, int level) const {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        const bool matches = entry->condition == condition && (entry->anyLevel || entry->level == level);
        if (matches && entry->target) return entry->target.Get();
    }
    return nullptr;
}

}  // namespace progression
