/*
 * Checks in a bare level that a pulsing object halts and starts afresh, and that the debug panel
 * hands goods to the hero's stack.
 */
#include "level/BareYardTest.h"
#include "level/visuals/ScaleAndRotate.h"
#include "scenes/level/DebugGive.h"

namespace scenes {
namespace {

using VisualsTest = BareYardTest;

TEST_F(VisualsTest, APulseStopsWhenDisabledAndRestartsFromItsNormalSize) {
    auto& pulse = NewObject().Add<level::ScaleAndRotate>({});
    GameObject& object = pulse.Object();
    RunFor(0.5f);
    pulse.SetEnabled(false);
    RunFor(1);
    // Half a second turned it by 45 degrees; had the disabled second counted too, it would stand
    // near 135.
    EXPECT_NEAR(EulerAngles(object.Rotation()).y, 45, 2);
    EXPECT_GT(object.LocalScale().x, 1);
    pulse.SetEnabled(true);
    EXPECT_EQ(object.LocalScale(), kOne);
}

using DebugPanelTest = BareYardTest;

TEST_F(DebugPanelTest, GivesTheChosenAmountOfGoodsAndFoldsAway) {
    Instantiate([](GameObject& self) { AddDebugGive(Hud::Of(self)); });
    const auto tap = [this](const Text* label) {
        Tap(label);
        RunFor(0.5f);
    };
    tap(Shown("DEV"));
    const GameObject& give = *Shown("Give")->Object().Parent();
    // The choice of goods is found by its place, the sibling just before Give's parent, so the
    // order of that row matters.
    tap(give.Parent()->Children().at(give.SiblingIndex() - 1)->FindInChildren<Text>());
    for (const char* label : {"10", "Give", "DEV"}) tap(Shown(label));
    EXPECT_EQ(Stack().GetAmount(ResourceType::Milk), 10);
    EXPECT_FALSE(Shown("Give"));
}

}  // namespace
}  // namespace scenes
