/*
 * Reads the lasso's load and adds errands to match: a walk to the prison trigger while someone is
 * caught, and chases while there is room for more. The finish conditions run later, so they hold
 * handles by value instead of the survey's plain pointers.
 */
#include "level/lasso/LassoCatcher.h"
#include "level/lasso/LassoTarget.h"
#include "playtest/Chores.h"

namespace tools {

using namespace level;

void JailCaptives(const Survey& ranch, Errands& errands) {
    const Handle<LassoCatcher> lasso = ranch.First<LassoCatcher>();
    const LassoUnstickTrigger* prison = ranch.First<LassoUnstickTrigger>();
    if (!lasso || !prison || lasso->CaughtAmount() == 0) return;
    errands.push_back(
        {.name = "jail the captives", .place = prison->Object(), .isDone = [=] { return lasso->CaughtAmount() == 0; }});
}

void ChaseBandits(const Survey& ranch, Errands& errands) {
    const LassoCatcher* lasso = ranch.First<LassoCatcher>();
    if (!lasso || !lasso->CanCatch() || lasso->CaughtAmount() >= lasso->MaxAmount()) return;
    // One errand per listed catchable, whatever room is left: with 1 of 3 caught and five listed,
    // five are added.
    for (const Handle<ICatchable>& bandit : Shared<CatchableListSO>().List()) {
        errands.push_back({.name = "chase a bandit",
                           .place = bandit->LassoTarget().Object(),
                           .isDone = [=] { return !bandit || bandit->LassoTarget().IsCaught(); },
                           .reach = 1.5f,
                           .patience = 2});
    }
}

}  // namespace tools
