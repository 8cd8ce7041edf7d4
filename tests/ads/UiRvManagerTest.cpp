/*
 * Checks how the manager shares out the HUD between suggestions and running timers. Test
 * placements send it requests, and it answers by calling their show and hide methods, which do no
 * more than set flags for the tests to read. Suggestions enter a short row frame by frame, while
 * timers change within the call that reports them. A placement has to be served by the manager
 * before it sends anything, and the player's busy and free events hide and bring back what is
 * shown.
 */
#include "ads/offers/UiRvManager.h"

#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "support/GameTest.h"

namespace ads {
namespace {

// The length of one frame as the test's hands count it, so NextFrame moves the queue on by a
// single step.
constexpr float kFrame = tools::Hands::kFrame;

/// A placement that only says what the HUD shows of it.
class TestRv final : public UiRv {
public:
    TestRv(RewardedType type, float timeLeft) : _type(type), _timeLeft(timeLeft) {}

    RewardedType Type() const override { return _type; }
    // Stays as given however long the game runs, so the order in which timers end is fixed by the
    // numbers a test passes.
    float ActiveTimeLeft() const override { return _timeLeft; }
    void ShowSuggestedView() override { suggested = true; }
    void HideSuggestedView() override { suggested = false; }
    void ShowActiveView() override { active = true; }
    void HideActiveView() override { active = false; }

    using UiRv::InvokeActivated;
    using UiRv::InvokeHideRequest;
    using UiRv::InvokeShowRequest;

    // Holds the outcome of the latest call and not how many there were: showing a placement twice
    // looks the same as showing it once.
    bool suggested = false;
    bool active = false;

private:
    RewardedType _type;
    float _timeLeft;
};

class UiRvManagerTest : public support::GameTest {
protected:
    /// A queue of its own, beside the ranch's, and placements for it.
    UiRvManager& StartWith(UiRvManagerSettings settings = {}) {
        // The game starts first, because the manager and its placements are put into the running
        // scene.
        Start();
        GameObject& self = Instantiate([](GameObject&) {}, nullptr, kZero);
        return self.Add<UiRvManager>({.settings = std::move(settings),
                                      .playerBecomeBusyEvents = {&Shared<PlayerStartedUpgradeEvent>()},
                                      .playerBecomeFreeEvents = {&Shared<PlayerStoppedUpgradeEvent>()}});
    }
    TestRv& Add(UiRvManager& manager, RewardedType type, float timeLeft = 60) {
        TestRv& rv = Instantiate([](GameObject&) {}, nullptr, kZero).Add<TestRv>(type, timeLeft);
        // Without this the manager would not know the placement, and its requests would go
        // unheard.
        manager.Serve(rv);
        return rv;
    }
    void NextFrame() { RunFor(kFrame); }
};

TEST_F(UiRvManagerTest, SuggestionsComeOneAFrameUpToTheRowAndTheNextWaitsForTheCooldownOfAFullRow) {
    UiRvManager& manager = StartWith();
    TestRv& first = Add(manager, RewardedType::Sheriff);
    TestRv& second = Add(manager, RewardedType::Marketer);
    TestRv& third = Add(manager, RewardedType::EndlessStack);
    // All three ask before a frame has run. The first shows after one frame and the second after
    // two; the third finds the row of two full.
    for (TestRv* rv : {&first, &second, &third}) rv->InvokeShowRequest();
    NextFrame();
    EXPECT_TRUE(first.suggested);
    EXPECT_FALSE(second.suggested);
    NextFrame();
    EXPECT_TRUE(second.suggested);
    RunFor(1);
    EXPECT_FALSE(third.suggested);

    first.InvokeHideRequest();
    EXPECT_FALSE(first.suggested);
    // Counted from the hide, with C for the cooldown: at C - 1 the free place is still empty, and
    // at C + 0.5 it is taken.
    RunFor(UiRvManagerSettings().SuggestedQueueCooldown - 1);
    EXPECT_FALSE(third.suggested);
    RunFor(1.5f);
    EXPECT_TRUE(third.suggested);
}

TEST_F(UiRvManagerTest, AWaitingSuggestionWhosePartnerIsTakenLetsTheNextOneGoFirst) {
    UiRvManagerSettings settings{.RvsWithExceptions = {{RewardedType::Sheriff, {RewardedType::Marketer}}}};
    // The exception is given in one direction, Sheriff against Marketer. This call fills in the
    // other, so that Marketer lists Sheriff and the pair excludes each other whichever is taken
    // first.
    settings.CreateMissingSettings();
    EXPECT_EQ(settings.RvsWithExceptions.At(RewardedType::Marketer), std::vector{RewardedType::Sheriff});
    UiRvManager& manager = StartWith(std::move(settings));
    TestRv& marketer = Add(manager, RewardedType::Marketer);
    TestRv& sheriff = Add(manager, RewardedType::Sheriff);
    TestRv& stack = Add(manager, RewardedType::EndlessStack);
    marketer.InvokeActivated();
    EXPECT_TRUE(marketer.active);
    // Sheriff asks first but cannot show beside its active partner. The stack behind it must not
    // be held up by that.
    sheriff.InvokeShowRequest();
    stack.InvokeShowRequest();
    RunFor(0.5f);
    EXPECT_FALSE(sheriff.suggested);
    EXPECT_TRUE(stack.suggested);

    // The same request that withdraws a suggestion also ends a running timer. With Marketer gone,
    // Sheriff gets its turn; the row held one suggestion, so no full row's cooldown delays it.
    marketer.InvokeHideRequest();
    EXPECT_FALSE(marketer.active);
    RunFor(0.5f);
    EXPECT_TRUE(sheriff.suggested);
}

TEST_F(UiRvManagerTest, OnceTheTimersOverflowThoseThatEndSoonestShowAndTheOthersWait) {
    UiRvManager& manager = StartWith();
    TestRv& a = Add(manager, RewardedType::Sheriff, 40);
    TestRv& b = Add(manager, RewardedType::Marketer, 10);
    TestRv& c = Add(manager, RewardedType::EndlessStack, 30);
    TestRv& d = Add(manager, RewardedType::GoldenBoots, 20);
    // Three timers fit side by side. No frame runs before the check, so activation has to show
    // them at once.
    for (TestRv* rv : {&a, &b, &c}) rv->InvokeActivated();
    EXPECT_TRUE(a.active && b.active && c.active);
    // The fourth is one too many, and two places remain for timers. With 40, 10, 30 and 20 seconds
    // left, b and d end soonest and stay, while a and c are hidden to wait.
    d.InvokeActivated();
    EXPECT_TRUE(b.active);
    EXPECT_TRUE(d.active);
    EXPECT_FALSE(a.active);
    EXPECT_FALSE(c.active);

    // One that ends while it waits never shows; one that ends in sight makes room for the first that waits.
    a.InvokeHideRequest();
    b.InvokeHideRequest();
    EXPECT_TRUE(c.active);
    EXPECT_FALSE(a.active);
    d.InvokeActivated();  // Taken again while it shows: nothing changes.
    EXPECT_TRUE(d.active);
}

TEST_F(UiRvManagerTest, WhileThePlayerIsBusyNothingShowsAndWhatCameMeanwhileShowsWhenHeIsFree) {
    UiRvManager& manager = StartWith();
    TestRv& timer = Add(manager, RewardedType::GoldenBoots);
    TestRv& suggestion = Add(manager, RewardedType::Sheriff);
    timer.InvokeActivated();
    Shared<PlayerStartedUpgradeEvent>().Invoke();
    EXPECT_FALSE(timer.active);
    // Asked for while the player is busy. Half a second is many frames, more than enough for a
    // suggestion that was allowed to show.
    suggestion.InvokeShowRequest();
    RunFor(0.5f);
    EXPECT_FALSE(suggestion.suggested);

    // Both are checked without running a frame: the free event itself brings back the timer and
    // lets the waiting suggestion in.
    Shared<PlayerStoppedUpgradeEvent>().Invoke();
    EXPECT_TRUE(timer.active);
    EXPECT_TRUE(suggestion.suggested);
}

}  // namespace
}  // namespace ads
