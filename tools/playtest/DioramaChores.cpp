#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "level/plates/ActivationPlate.h"
#include "meta/dioramas/DioramasRoot.h"
#include "playtest/Chores.h"

namespace tools {
namespace {

constexpr float kWaitForScreen = 6;
constexpr float kWaitForButton = 3;
/// Long enough for every badge of a dear part.
constexpr float kLongestHold = 20;
/// Until the prices and the buttons have popped up.
constexpr float kPricesComeUp = 1;
/// Until a few badges are in the air.
constexpr float kBadgesOnTheirWay = 0.5f;

bool HasSomethingToBuild(const meta::DioramasRoot& root) {
    const meta::DioramasHolder& holder = root.Holder();
    return Shared<core::SheriffBadgesSO>().Value() > 0 && !holder.Dioramas().empty() &&
           core::SaveFile::Instance().dioramaSaveData.OpenedDioramas < Count(holder.Dioramas());
}

}  // namespace

void BuildOn(Hands& hands, const std::function<void(const std::string&)>& look) {
    const Handle<meta::DioramasRoot> root = Shared<meta::DioramasRootRefSO>().Instance();
    if (!root || !hands.WaitUntil([&] { return root->IsShown(); }, kWaitForScreen)) return;
    const auto& parts = root->Parts();
    hands.Wait(kPricesComeUp);
    look("Diorama screen");
    // Back to the diorama being built, should the screen open on another.
    while (!root->Holder().IsCurrentDioramaActive() && root->Holder().HasNextDiorama()) {
        if (!hands.Tap(parts.rightArrow->GetButton(), kWaitForButton)) break;
        hands.Wait(1.2f);
    }
    Button& build = parts.buildButton->GetButton();
    if (hands.WaitUntil([&] { return build.Object().IsActive(); }, kWaitForButton)) {
        Input& input = Shared<Input>();
        input.Press(build.ScreenPoint());
        hands.Wait(kBadgesOnTheirWay);
        if (root->BadgesInFlight() > 0) look("Diorama badges in flight");
        hands.WaitUntil([&] { return Shared<core::SheriffBadgesSO>().Value() <= 0 || !build.Object().IsActive(); },
                        kLongestHold);
        input.Release();
        hands.WaitUntil([&] { return root->BadgesInFlight() == 0; }, kWaitForButton);
        if (root->Holder().IsCurrentDioramaFinished()) {
            hands.Wait(kPricesComeUp);
            look("Diorama finished");
        }
    }
    hands.Wait(0.5f);
    // Its way out is the close button at the foot, not a cross up in a corner.
    hands.Tap(parts.closeButton->GetButton(), kWaitForButton);
}

bool IsAtDioramas() {
    const Handle<meta::DioramasRoot> root = Shared<meta::DioramasRootRefSO>().Instance();
    return root && root->IsShown();
}

void BuildDioramas(const Survey& /*ranch*/, Errands& errands) {
    const Handle<meta::DioramasRoot> root = Shared<meta::DioramasRootRefSO>().Instance();
    if (!root || root->IsShown() || !HasSomethingToBuild(*root)) return;
    GameObject* plate = root->Parts().enterTrigger ? &root->Parts().enterTrigger->Object() : nullptr;
    if (!plate || !plate->IsActive()) return;
    // Standing in the entrance opens the screen, where he builds as on a screen that he came upon.
    errands.push_back({.name = "open the diorama screen",
                       .place = *plate,
                       .isDone = [root] { return !root || root->IsShown() || !HasSomethingToBuild(*root); },
                       .patience = 8});
}

}  // namespace tools
