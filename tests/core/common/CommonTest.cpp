/*
 * Checks small helpers shared by the game: number texts, ranges read from content, movement
 * towards a point and the scale animations. The animation tests advance time with RunFor and look
 * at the scale afterwards.
 */
#include "core/common/Extensions.h"
#include "core/common/NumberText.h"
#include "core/common/Ranges.h"
#include "core/pops/Pops.h"
#include "engine/EngineTest.h"
#include "engine/content/Content.h"

namespace core {
namespace {

using CommonTest = EngineTest;

TEST(NumberTextTest, CutsToOneDecimalAndNamesTheMagnitude) {
    // Digits are cut, never rounded up: 1999 gives 1.9k, and a tenth of zero is left out, so 1099
    // gives 1k. Letter pairs start with aa at 1e15 and move on every three powers of ten, so 1e93
    // is 78 / 3 = 26 steps later, at ba.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {999.9, "999"},     {1000, "1k"},       {1099, "1k"},      {1999, "1.9k"},
        {2300, "2.3k"}, {999999, "999.9k"}, {1e6, "1M"},        {1234567, "1.2M"}, {2147483647, "2.1B"},
        {1e12, "1T"},   {1e15, "1aa"},      {2.55e93, "2.5ba"}, {-20, "-20"},      {-1500, "-1.5k"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(PrettifyNumber(number), text);
}

TEST_F(CommonTest, RangesAreReadAsOrderedPairs) {
    const auto read = [](const char* text) { return ContentNode::Parse(text, "range.yaml").As<IntRange>(); };
    EXPECT_EQ(read("[2, 5]"), (IntRange{2, 5}));
    EXPECT_EQ(read("[30, 30]").GetRandom(), 30);
    for (const char* broken : {"[5, 2]", "[1]", "[1, 2, 3]", "4"}) EXPECT_THROW(read(broken), ContentError) << broken;
}

TEST_F(CommonTest, AStepLongerThanTheGapLeadsAway) {
    EXPECT_EQ(MoveByDistanceTo(kZero, {10, 0, 0}, 3), Vec3(3, 0, 0));
    EXPECT_EQ(MoveByDistanceTo(kZero, {10, 0, 0}, 12), Vec3(-12, 0, 0));
    // Equal points give no direction to move in, and the point comes back unchanged.
    EXPECT_EQ(MoveByDistanceTo(kOne, kOne, 3), kOne);
}

TEST_F(CommonTest, APopOvershootsAndSettlesOnTheFirstSeenScale) {
    GameObject& object = NewObject();
    object.SetLocalScale(2);
    // The scale of 2 must be set before the first pop, which remembers it. The peak is then 2 *
    // 1.1 = 2.2.
    PopDownAtOnce(object);

    float peak = 0;
    DoPopUp(object, {.onPopped = [&] { peak = object.LocalScale().x; }});
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(peak, 2.2f);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(CommonTest, ANewPopStopsTheOldOneWithoutCompletingIt) {
    GameObject& object = NewObject();
    DoPopDown(object).OnComplete([&] { object.SetActive(false); });
    RunFor(0.2f);
    // The pulse cuts the shrinking off halfway. Had the old animation completed, its callback
    // would have switched the object off.
    DoPulse(object);
    RunFor(0.35f);
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(object.LocalScale(), kOne);
}

}  // namespace
}  // namespace core
