/*
 * Drives widgets by a simulated finger, keys and window sizes and checks where they end up on the
 * screen, what they report and how much they draw. The fixture sets the window to the reference
 * size, so one pixel is one canvas unit until a test changes it, and counts the clicks of its
 * buttons in one counter. Input takes effect as frames run, so a test sets it, runs frames and
 * then looks. The long tests about signs place an owner, let its sign settle and compare the drawn
 * rectangle with the screen, the HUD or a figure.
 */
#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenFit.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class UiTest : public EngineTest {
protected:
    UiTest() { input.SetScreenSize(Canvas::kReferenceSize); }

    static GameObject& NewScreen(int order = 0) { return NewObject().Add<Canvas>({.order = order}).Object(); }
    static GameObject& NewWidget(GameObject& parent, const UiPlace& place = UiPlace::Fill()) {
        return UiRect::Create(parent, "Widget", place).Object();
    }
    Button& NewButton(GameObject& parent, const UiPlace& place = UiPlace::Centered({200, 100})) {
        Button& button = NewWidget(parent, place).Add<Button>();
        button.OnClick.Subscribe(this, [this] { ++clicks; });
        return button;
    }
    static Joystick& NewJoystick() {
        // Its canvas has order -1 and so lies under the screens made with order 0; a widget there
        // gets the finger before the joystick does.
        GameObject& area = NewWidget(NewScreen(-1));
        UiRect& ring = UiRect::Create(area, "Ring", UiPlace::Centered({200, 200}));
        return area.Add<Joystick>({.ring = ring, .knob = UiRect::Create(ring.Object(), "Knob", {})});
    }

    void Hold(Vec2 from, Vec2 to) {
        // Pressing and dragging each get a frame of their own, so that widgets see the finger go
        // down before it moves. The finger stays down afterwards; Swipe() lifts it and runs a
        // third frame.
        input.Press(from);
        RunFrames();
        input.Drag(to);
        RunFrames();
    }
    void Swipe(Vec2 from, Vec2 to) {
        Hold(from, to);
        input.Release();
        RunFrames();
    }
    void Tap(Vec2 point) { Swipe(point, point); }

    /// In square canvas units.
    static float DrawnArea(GameObject& screen) {
        UiAtlas atlas;
        UiBatch batch(atlas);
        // With the unit matrix the vertices stay in canvas units. Three indices make a triangle
        // with the area of half its cross product, so a 100 x 100 image counts as 2 * 5000.
        // Overlapping images are counted once each, and what a mask cuts off must be gone from the
        // triangles to be left out.
        batch.AddCanvas(screen.Get<Canvas>(), Mat4(1));
        const auto corner = [&](int i) { return batch.Vertices()[batch.Indices()[i]].position; };
        float area = 0;
        for (int i = 0; i < Count(batch.Indices()); i += 3) {
            area += Length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }

    Input& input = Shared<Input>();
    int clicks = 0;
};

TEST_F(UiTest, WidgetsKeepToTheirAnchorsInAnyWindow) {
    GameObject& strip = NewWidget(NewScreen(), UiPlace::Across(1, -50, 100, 20));
    UiRect& corner = UiRect::Create(strip, "Corner", UiPlace::At(anchor::kRight, {-40, 0}, {80, 80}));
    // The strip leaves 20 at each side and its middle is 50 below the top: its right edge is at
    // 720 - 20 = 700, 40 left of that is 660, and 1280 - 50 = 1230.
    EXPECT_THAT(corner.Position(), IsAt(660, 1230));

    // Switched off before the window changes: its place must be right all the same when it is
    // read. At 640 high a unit is 640 / 960 pixels, so the window is 2400 units wide, the strip
    // 2360 and the corner at 2340 units, which is 1560 pixels.
    strip.SetActive(false);
    input.SetScreenSize({1600, 640});
    RunFrames();
    EXPECT_THAT(corner.Position(), IsAt(1560, 640 - 50 / 1.5f));
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(-40, 0));
    EXPECT_THAT(strip.Get<UiRect>().Size(), IsAt(2360, 100));
}

TEST_F(UiTest, AnUprightScreenShowsTheWholeReferenceAndAWideOneIsMeasuredByItsHeight) {
    struct Case {
        Vec2 screen;
        float unit;  ///< Pixels to a canvas unit.
    };
    // Upright and square windows take the smaller of width / 720 and height / 1280: for 1080 x
    // 2400 that is 1.5 rather than 1.875. Wide ones take the smaller of height / 960 and width /
    // 1440: 2400 x 1080 gives 1.125, and 1440 x 1000 gives 1 rather than 1.04. What falls below a
    // half, as 540 / 1280 = 0.42 does, is raised to it.
    for (const Case& c :
         {Case{{720, 1280}, 1}, Case{{540, 960}, 0.75f}, Case{{1080, 2400}, 1.5f}, Case{{1000, 1000}, 0.78125f},
          Case{{1280, 720}, 0.75f}, Case{{2400, 1080}, 1.125f}, Case{{1440, 1000}, 1}, Case{{1024, 768}, 1024 / 1440.f},
          // Near square at the smallest window, it would read too small: held at a half.
          Case{{540, 540}, Canvas::kSmallestScale}, Case{{540, 600}, Canvas::kSmallestScale},
          Case{{720, 540}, Canvas::kSmallestScale}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        input.SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.unit);
    }
}

TEST_F(UiTest, AWindowTooTallForTheScreenShrinksOntoItWithAMarginAndOneInsideItNoFurther) {
    constexpr float kTitle = 40;  // How far its title sticks out above the tall window.
    const auto newWindow = [](GameObject& parent, const UiPlace& place, float title = 0) -> GameObject& {
        GameObject& fit = NewWidget(parent, place);
        fit.Add<ScreenFit>({.overhang = {.top = title}});
        // The fit scales the outer widget and the window fills it, so a window's own scale and
        // that of its fit are kept apart; the helper further down finds the fit in the parent.
        return NewWidget(fit);
    };
    GameObject& screen = NewScreen();
    GameObject& window = newWindow(screen, UiPlace::Centered({680, 930}), kTitle);
    GameObject& inner = newWindow(window, UiPlace::Centered({680, 930}));
    // Its middle is 300 above the bottom edge and it is 700 high, so unshrunk it would reach 50
    // below the screen in both windows.
    GameObject& low = newWindow(screen, UiPlace::At(anchor::kBottom, {0, 300}, {600, 700}));
    const auto seen = [](const GameObject& widget) {
        const UiRect& rect = widget.Get<UiRect>();
        return rect.ScreenArea();
    };
    const auto fitted = [](const GameObject& window) { return window.Parent()->Get<ScreenFit>().Fitted(); };

    for (const Vec2& size : {Vec2(540, 960), Vec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        input.SetScreenSize(size);
        window.SetLocalScale(0.5f);  // Halfway through a pop, which the fit must not take for its size.
        RunFrames();
        // Set back without another frame, so what is measured below uses the fit worked out while
        // the window stood at half its scale.
        window.SetLocalScale(1);
        const float unit = Canvas::ScaleFactor();
        const float margin = ScreenFit::kMargin * unit;
        const Rect room = Rect{Vec2(0), size}.Inset(Insets::All(margin - 0.01f));
        const float titleTop = seen(window).max.y + kTitle * unit * fitted(window);
        for (const Rect& shown : {seen(window), seen(low)}) {
            EXPECT_TRUE(room.Contains(shown.min) && room.Contains(shown.max));
        }
        EXPECT_LE(titleTop, room.max.y);
        // Each shrinks no further than it must: the tall one until its title keeps the top margin, the low one until
        // its lower edge keeps the bottom margin.
        const bool isUpright = size.y > size.x;
        // Upright there are 1280 units for the window's 930 and its title. On the wide screen
        // there are 960, and from the middle 465 + 40 goes beyond the 480 to the top edge.
        EXPECT_EQ(fitted(window) == 1, isUpright);
        if (!isUpright) {
            EXPECT_NEAR(titleTop, size.y - margin, 0.1f);
        }
        EXPECT_NEAR(seen(low).min.y, margin, 0.1f);
        EXPECT_FLOAT_EQ(fitted(inner), 1);
        EXPECT_THAT(seen(inner).min, IsAt(seen(window).min.x, seen(window).min.y));
    }
}

TEST_F(UiTest, AWindowLetGrowFillsTheRoomUpToTheMarginAndNoFurther) {
    GameObject& screen = NewScreen();
    GameObject& small = NewWidget(screen, UiPlace::Centered({400, 300}));
    ScreenFit& fit = small.Add<ScreenFit>();
    fit.SetLargest(1.5f);
    GameObject& roomy = NewWidget(screen, UiPlace::Centered({400, 300}));
    roomy.Add<ScreenFit>().SetLargest(10);
    for (const Vec2& size : {Vec2(540, 960), Vec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        input.SetScreenSize(size);
        RunFrames();
        EXPECT_FLOAT_EQ(fit.Fitted(), 1.5f);
        // Across on the upright screen, up and down on the wide one.
        const UiRect& rect = roomy.Get<UiRect>();
        const Vec2 shown = rect.ScreenPoint(anchor::kTopRight) - rect.ScreenPoint(anchor::kBottomLeft);
        const Vec2 room = size - 2 * ScreenFit::kMargin * Canvas::ScaleFactor();
        // The window is 400 x 300. Upright the screen is 720 x 1280 units and the width runs out
        // first, at about 1.8 times; on the wide one it is about 1707 x 960 and the height does,
        // at 3.2 times. The margin takes a little off both.
        const int axis = size.y > size.x ? 0 : 1;
        EXPECT_NEAR(shown[axis], room[axis], 0.1f);
        EXPECT_LT(shown[1 - axis], room[1 - axis]);
    }
}

TEST_F(UiTest, ButtonClicksWhilePausedUnlessTheFingerSlidesOff) {
    Button& button = NewButton(NewScreen());
    // Named with its namespace because the fixture's own Hold() hides the type. The clicks must
    // come through although time stands still.
    const engine::Hold pause = Time::HoldPause();
    Tap(button.ScreenPoint());
    EXPECT_EQ(clicks, 1);
    Swipe(button.ScreenPoint(), {10, 10});
    // Neither half is enough: a press on the button let go elsewhere, or a press elsewhere let go
    // on the button.
    Swipe({10, 10}, button.ScreenPoint());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ButtonIsReachableExactlyWhenATapWorks) {
    // The last four leave the button itself untouched, so IsReachable() has to look at its canvas,
    // at the groups above it and at what lies over it.
    const std::pair<const char*, std::function<void(Button&)>> obstacles[] = {
        {"hidden", [](Button& b) { b.Object().SetActive(false); }},
        {"popped down", [](Button& b) { b.Object().SetLocalScale(0); }},
        {"switched off", [](Button& b) { b.SetInteractable(false); }},
        {"off screen", [](Button& b) { b.Frame().MoveToScreen(Vec2(-500)); }},
        {"canvas disabled", [](Button& b) { b.Object().FindInParents<Canvas>()->SetEnabled(false); }},
        {"group lets through", [](Button& b) { b.Object().Parent()->Add<CanvasGroup>({.blocksInput = false}); }},
        {"group is inert", [](Button& b) { b.Object().Parent()->Add<CanvasGroup>({.interactable = false}); }},
        {"covered", [](Button& b) { NewWidget(*b.Object().Parent()).Add<Image>({.catchesTaps = true}); }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        SCOPED_TRACE(name);
        GameObject& screen = NewScreen();
        Button& button = NewButton(screen);
        EXPECT_TRUE(button.IsReachable());
        obstruct(button);
        EXPECT_FALSE(button.IsReachable());
        Tap(button.ScreenPoint());
        EXPECT_EQ(clicks, 0);
        screen.Destroy();
        RunFrames();
    }
}

TEST_F(UiTest, ButtonsOnTheScreenAndInTheWorldWinOverTheJoystick) {
    Camera::Main().Object().SetPositionAndRotation({0, 20, -20}, Euler({45, 0, 0}));
    // A hundred canvas units are one world unit: the button is 100 units up the decal, which on
    // the ground leads to z = 5 + 1 = 6.
    GameObject& decal = NewObject().AddChild("Decal", {2, 0, 5});
    decal.Add<Canvas>({.space = CanvasSpace::Ground});
    Button& inWorld = NewButton(decal, UiPlace::Centered({100, 100}, {0, 100}));
    Button& onScreen = NewButton(NewScreen());
    NewJoystick();

    const Vec3 seen = Camera::Main().WorldToScreen({2, 0, 6});
    EXPECT_THAT(inWorld.ScreenPoint(), IsAt(seen.x, seen.y));
    Tap(inWorld.ScreenPoint());
    Tap(onScreen.ScreenPoint());
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, SignsThatKeepOnScreenSlideInsideWhileTheirOwnerIsAtAnEdgeAndShrinkAwayAsItLeaves) {
    Camera& camera = Camera::Main();
    camera.Object().SetPositionAndRotation({0, 20, -20}, Euler({45, 0, 0}));
    const Vec2 screen = camera.PixelSize();
    enum class Seen { Whole, Shrunk, Not };
    struct Case {
        Vec2 owner;  ///< Where the owner is seen, in pixels.
        Seen seen;
    };
    // In the whole cases the owner is at or near an edge and an unkept bubble would be cut by it;
    // 100 pixels beyond the edge the sign is shrunk and 900 beyond it is gone.
    for (const Case& c :
         {Case{{screen.x - 2, 600}, Seen::Whole}, Case{{3, 600}, Seen::Whole}, Case{{360, screen.y - 1}, Seen::Whole},
          Case{{0, 110}, Seen::Whole}, Case{{screen.x + 100, 600}, Seen::Shrunk},
          Case{{screen.x + 900, 600}, Seen::Not}, Case{{360, -900}, Seen::Not},
          // Below its point its owner has nearly gone through the bottom edge, and then has.
          Case{{3, 40}, Seen::Shrunk}, Case{{0, 0}, Seen::Not}}) {
        SCOPED_TRACE(testing::Message() << "owner at " << c.owner.x << ", " << c.owner.y);
        GameObject& owner = NewObject();
        owner.SetPosition(camera.ScreenToWorld({c.owner, 20}));
        GameObject& kept = owner.AddChild("Sign");
        kept.Add<Canvas>({.space = CanvasSpace::FacingCamera, .keepsOnScreen = true});
        // A bubble above its owner, its tail's tip on the owner.
        UiRect& bubble = UiRect::Create(kept, "Bubble", UiPlace::Centered({400, 150}).Pivoted(anchor::kBottom));
        GameObject& loose = owner.AddChild("Loose sign");
        // Has no options for the edge, so it gives the size and place that the kept sign would
        // have without them.
        loose.Add<Canvas>({.space = CanvasSpace::FacingCamera});
        UiRect& cut = UiRect::Create(loose, "Bubble", UiPlace::Centered({400, 150}).Pivoted(anchor::kBottom));
        GameObject& name = owner.AddChild("Name");
        name.Add<Canvas>({.space = CanvasSpace::FacingCamera, .keepsOnScreen = true, .keepsItsSize = true});
        UiRect& board = UiRect::Create(name, "Board", UiPlace::Centered({400, 150}).Pivoted(anchor::kBottom));
        RunFrames();

        const Rect drawn = bubble.ScreenArea();
        const Rect whole = cut.ScreenArea();
        const Rect inside{Vec2(0), screen};
        EXPECT_GT(whole.Size().x, 20);
        // Guards the case itself: where the loose sign already fits, the kept one would prove
        // nothing.
        EXPECT_FALSE(inside.Contains(whole.min) && inside.Contains(whole.max)) << "would show whole anyway";
        if (c.seen == Seen::Not) {
            EXPECT_LT(drawn.Size().x, 1) << "shows for an owner out of sight";
        } else {
            EXPECT_TRUE(inside.Contains(drawn.min) && inside.Contains(drawn.max))
                << drawn.min.x << ", " << drawn.min.y << " to " << drawn.max.x << ", " << drawn.max.y;
        }
        if (c.seen == Seen::Whole) {
            EXPECT_THAT(drawn.Size(), IsAt(whole.Size().x, whole.Size().y));
        }
        // One that keeps its size goes where the other shrinks.
        const Vec2 named = board.ScreenPoint(anchor::kTopRight) - board.ScreenPoint(anchor::kBottomLeft);
        if (c.seen == Seen::Whole) {
            EXPECT_THAT(named, IsAt(whole.Size().x, whole.Size().y));
        } else {
            EXPECT_LT(named.x, 1) << "a name shows smaller";
        }
        if (c.seen == Seen::Shrunk) {
            // A shrunk sign has to be clearly smaller, yet above half its size; anything less
            // belongs to the case where it is gone.
            EXPECT_LT(drawn.Size().x, whole.Size().x * 0.9f);
            EXPECT_GT(drawn.Size().x, whole.Size().x * 0.5f);
        }
        if (c.seen != Seen::Not) {
            // Where a tail must reach to point at the owner, however the sign is slid and shrunk.
            const Canvas& canvas = kept.Get<Canvas>();
            // Unmoved() turns a point of the sign as it would stand without sliding into the
            // canvas as it is drawn, and DrawMatrix() takes that into the world. For the canvas
            // origin, the tail's tip, the result must be seen at the owner's pixel.
            const Vec3 tip = canvas.DrawMatrix(camera) * Vec4(canvas.Unmoved(camera, Vec2(0)), 0, 1);
            EXPECT_THAT(Vec2(camera.WorldToScreen(tip)), IsAt(c.owner.x, c.owner.y));
        }
        owner.Destroy();
        RunFrames();
    }
}

// As the camera glides across the ranch, a sign whose owner it sweeps past slides along the edge and shrinks away
// through it, faster than a sign glides when it changes its way off the HUD; it is never seen cut by the edge
// meanwhile.
TEST_F(UiTest, ASignWhoseOwnerTheCameraSweepsPastIsNeverSeenCutByTheEdge) {
    Camera& camera = Camera::Main();
    const Vec3 start{0, 20, -20};
    camera.Object().SetPositionAndRotation(start, Euler({45, 0, 0}));
    const Vec2 screen = camera.PixelSize();
    GameObject& owner = NewObject();
    owner.SetPosition(camera.ScreenToWorld({screen * 0.5f, 20}));
    GameObject& sign = owner.AddChild("Sign");
    sign.Add<Canvas>({.space = CanvasSpace::FacingCamera, .keepsOnScreen = true});
    UiRect& bubble = UiRect::Create(sign, "Bubble", UiPlace::Centered({400, 150}).Pivoted(anchor::kBottom));
    struct Case {
        Vec3 way;
        float speed;  ///< World units a second.
    };
    for (const Case& c : {Case{kRight, 8}, Case{kRight, 40}, Case{-kRight, 40}, Case{kForward, 40}, Case{-kForward, 40},
                          Case{kRight + kForward, 80}}) {
        SCOPED_TRACE(testing::Message() << "sweeping " << c.way.x << ", " << c.way.z << " at " << c.speed);
        camera.Object().SetPosition(start);
        RunFor(1);
        // Goes on for 30 world units whatever the speed, so a fast sweep is checked in fewer
        // frames: at 40 a second, a fifth as many as at 8.
        for (float swept = 0; swept < 30; swept += c.speed * kFrame) {
            camera.Object().SetPosition(camera.Object().Position() + Normalized(c.way) * c.speed * kFrame);
            RunFrames();
            // Seen from behind the camera its corners cross over: only a bubble seen the right way round counts.
            const Vec2 across = bubble.ScreenPoint(anchor::kTopRight) - bubble.ScreenPoint(anchor::kBottomLeft);
            if (across.x < 1) continue;
            const Rect drawn = bubble.ScreenArea();
            const Rect inside{Vec2(-0.5f), screen + 0.5f};
            ASSERT_TRUE(inside.Contains(drawn.min) && inside.Contains(drawn.max))
                << "after " << swept << ": " << drawn.min.x << ", " << drawn.min.y << " to " << drawn.max.x << ", "
                << drawn.max.y;
        }
    }
}

// The HUD fades out while the map shows, and the map's signs stand where they are. What fades it may be added, moved
// and taken away while the game runs, above the widget or above what holds it.
TEST_F(UiTest, AWidgetKeepsSignsOffWhileItShowsWhateverChangesAboveIt) {
    GameObject& screen = NewScreen();
    GameObject& hud = NewWidget(screen);
    GameObject& holder = NewWidget(screen);
    GameObject& widget = NewWidget(hud, UiPlace::Centered({100, 100}));
    // Named once, before any of the steps: what happens above the widget afterwards must be
    // noticed without naming it again.
    Shared<UiSystem>().KeepSignsOff(widget.Get<UiRect>());
    CanvasGroup& fading = hud.Add<CanvasGroup>();
    CanvasGroup* late = nullptr;
    struct Step {
        std::string_view what;
        std::function<void()> change;
        bool keepsOff;
    };
    // The steps go on from the state the one before left, so their order counts. The holder is
    // outside the faded group when the widget moves to it and is then put inside, which hides the
    // widget through its grandparent. The pointer set when the late group is added is the one that
    // the next step removes.
    for (const Step& step : std::initializer_list<Step>{
             {"showing", [] {}, true},
             {"faded out", [&] { fading.SetAlpha(0); }, false},
             {"moved out of the group", [&] { widget.SetParent(&holder); }, true},
             {"its holder moved into the group", [&] { holder.SetParent(&hud); }, false},
             {"faded in", [&] { fading.SetAlpha(1); }, true},
             {"a faded group added above", [&] { late = &screen.Add<CanvasGroup>({.alpha = 0}); }, false},
             {"that group taken away", [&] { late->RemoveComponent(); }, true},
             {"its canvas hidden", [&] { screen.Get<Canvas>().SetEnabled(false); }, false},
             {"its canvas shown", [&] { screen.Get<Canvas>().SetEnabled(true); }, true},
             {"hidden itself", [&] { widget.SetActive(false); }, false},
         }) {
        SCOPED_TRACE(step.what);
        step.change();
        RunFrames();
        const std::vector<Rect>& areas = Shared<UiSystem>().SignFreeAreas();
        ASSERT_EQ(Count(areas), step.keepsOff ? 1 : 0);
        if (!step.keepsOff) continue;
        const UiRect& rect = widget.Get<UiRect>();
        EXPECT_THAT(areas[0].min,
                    IsAt(rect.ScreenPoint(anchor::kBottomLeft).x, rect.ScreenPoint(anchor::kBottomLeft).y));
        EXPECT_THAT(areas[0].max, IsAt(rect.ScreenPoint(anchor::kTopRight).x, rect.ScreenPoint(anchor::kTopRight).y));
    }
}

TEST_F(UiTest, ASignSlidOffTheHudKeepsToItsSideUntilTheOtherIsClearlyShorterAndGlidesOverWhenItChanges) {
    Camera& camera = Camera::Main();
    camera.Object().SetPositionAndRotation({0, 20, -20}, Euler({45, 0, 0}));
    GameObject& screen = NewObject();
    screen.Add<Canvas>({});
    // A tall strip down the middle, so that the ways round it to the left and right are the shortest.
    UiRect& strip = UiRect::Create(screen, "Strip", UiPlace::Centered({100, 800}));
    Shared<UiSystem>().KeepSignsOff(strip);
    RunFrames();
    const float middle = strip.ScreenPoint(anchor::kCenter).x;
    const float unit = Canvas::ScaleFactor();

    GameObject& owner = NewObject();
    owner.Add<Canvas>({.space = CanvasSpace::FacingCamera, .keepsOnScreen = true});
    UiRect& bubble = UiRect::Create(owner, "Bubble", UiPlace::Centered({200, 100}).Pivoted(anchor::kBottom));
    struct Step {
        float offset;  ///< Of the owner from the strip's middle, in screen canvas units.
        bool onTheLeft;
    };
    const auto fromOwner = [&] {
        // Measured from the owner, so that the owner's own jump between steps does not count as a
        // move of the sign.
        return bubble.ScreenPoint(anchor::kCenter).x - camera.WorldToScreen(owner.Position()).x;
    };
    std::optional<bool> wasOnTheLeft;
    float wasFromOwner = 0;
    // The ways round to the left and right differ by twice the owner's offset. At 6 the right one
    // is 12 units shorter, which must not be enough to change sides; at 30 it is 60 shorter and
    // must be. On the way back -6 keeps the right and -30 brings the sign to the left again.
    for (const Step& step :
         {Step{-6, true}, Step{6, true}, Step{-6, true}, Step{30, false}, Step{-6, false}, Step{-30, true}}) {
        SCOPED_TRACE(testing::Message() << "owner " << step.offset << " from the middle");
        owner.SetPosition(
            camera.ScreenToWorld({middle + step.offset * unit, strip.ScreenPoint(anchor::kCenter).y, 20}));
        RunFrames();
        // Read after one frame, then again when the sign has had half a second. Where the side
        // changes, the first reading must lie more than a tenth of the sign's width from both the
        // old place and the new one: under way, but not there.
        const float onTheWay = fromOwner();
        RunFor(0.5f);
        const Rect seen = bubble.ScreenArea();
        const Rect hud = strip.ScreenArea();
        EXPECT_FALSE(seen.Overlaps(hud));
        EXPECT_EQ(seen.Center().x < middle, step.onTheLeft);
        if (wasOnTheLeft && *wasOnTheLeft != step.onTheLeft) {
            EXPECT_GT(std::abs(onTheWay - wasFromOwner), seen.Size().x * 0.1f) << "does not move at once";
            EXPECT_GT(std::abs(onTheWay - fromOwner()), seen.Size().x * 0.1f) << "leaps across";
        }
        wasOnTheLeft = step.onTheLeft;
        wasFromOwner = fromOwner();
    }
}

TEST_F(UiTest, ASignWithNoShortWayOffTheHudStaysByItsOwnerAndShrinksIntoTheRoomLeftWithoutCoveringIt) {
    Camera& camera = Camera::Main();
    camera.Object().SetPositionAndRotation({0, 20, -20}, Euler({45, 0, 0}));
    const Vec2 screen = camera.PixelSize();
    const Vec2 tip{screen.x * 0.5f, screen.y * 0.6f};
    // The owner stands on the ground under the sign's point.
    const auto newOwner = [&] {
        // Wrapped, because a lambda without a stated return type would try to copy the object; the
        // wrapper turns back into a reference where it is used.
        return std::ref(NewObject().AddChild("Owner", camera.ScreenToWorld({tip, 20}) - kUp * 2.f));
    };
    const auto newSign = [&](GameObject& owner) -> UiRect& {
        GameObject& sign = owner.AddChild("Sign", kUp * 2.f);
        sign.Add<Canvas>({.space = CanvasSpace::FacingCamera, .keepsOnScreen = true});
        return UiRect::Create(sign, "Bubble", UiPlace::Centered({400, 150}).Pivoted(anchor::kBottom));
    };
    const auto seenArea = [](const UiRect& rect) { return rect.ScreenArea(); };
    // A throwaway owner shows how large the untouched sign is and where the owner's foot is seen.
    // It goes before the cases, so that it is not in their way.
    GameObject& probe = newOwner();
    RunFrames();
    const Vec2 size = seenArea(newSign(probe)).Size();
    const Vec2 foot(camera.WorldToScreen(probe.Position()));
    probe.Destroy();
    // Stands in for the owner's figure: a strip 4 pixels wide from its foot to 2 pixels under the
    // sign's point, so a sign resting on that point does not overlap it.
    const Rect owner{{tip.x - 2, foot.y}, {tip.x + 2, tip.y - 2}};

    enum class Seen { Whole, Shrunk, Gone };
    struct Case {
        const char* what;
        Rect hud;  ///< In pixels.
        Seen seen;
    };
    const float top = screen.y;
    // The areas are given from the sign's point, mostly in parts of its size. The first cuts in at
    // 0.35 of the width where the sign reaches 0.5, so a short move aside clears it. The panels at
    // 0.8 of the height leave room for a sign of about four fifths. The last two cover the point
    // itself, and there the sign has to go.
    const std::vector<Case> cases{
        {"a button over a top corner, shorter to go round over the owner",
         {tip + size * Vec2(0.35f, 0.8f), tip + size * Vec2(0.6f, 1.6f)},
         Seen::Whole},
        {"a panel across the screen down to near its point",
         {{0, tip.y + size.y * 0.8f}, {screen.x, top}},
         Seen::Shrunk},
        {"a box far wider than the sign, the way round it far off",
         {{tip.x - size.x * 1.5f, tip.y + size.y * 0.8f}, {tip.x + size.x * 1.5f, top}},
         Seen::Shrunk},
        {"a panel down over its point", {{0, tip.y - 10}, {screen.x, top}}, Seen::Gone},
        {"a button over the owner itself, from its foot to its point",
         {{tip.x - size.x * 0.2f, foot.y - 10}, {tip.x + size.x * 0.2f, tip.y + 10}},
         Seen::Gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& hudCanvas = NewScreen();
        // Pixels can serve as canvas units here because the window is at the reference size.
        // Centered() counts from the middle of the screen, hence the half taken off.
        UiRect& hud =
            UiRect::Create(hudCanvas, "Panel", UiPlace::Centered(c.hud.Size(), c.hud.Center() - screen * 0.5f));
        Shared<UiSystem>().KeepSignsOff(hud);
        GameObject& holder = newOwner();
        const UiRect& bubble = newSign(holder);
        RunFrames();

        const Rect seen = seenArea(bubble);
        if (c.seen != Seen::Gone) {
            EXPECT_FALSE(seen.Overlaps(c.hud)) << "under the HUD";
            EXPECT_FALSE(seen.Overlaps(owner)) << "over its owner";
            // The length is the gap between the point and the nearest edge of the sign, 0 with the
            // point inside. A sign whose left edge is 30 pixels right of the point, at the same
            // height, gives 30.
            EXPECT_LE(glm::length(glm::max(Vec2(0), glm::max(seen.min - tip, tip - seen.max))), size.y) << "far off";
        }
        switch (c.seen) {
            case Seen::Whole: EXPECT_THAT(seen.Size(), IsAt(size.x, size.y)); break;
            case Seen::Shrunk:
                EXPECT_LT(seen.Size().x, size.x * 0.9f);
                EXPECT_GT(seen.Size().x, size.x * 0.49f) << "shown as a speck";
                break;
            case Seen::Gone: EXPECT_LT(seen.Size().x, 1); break;
        }
        holder.Destroy();
        hudCanvas.Destroy();
        RunFrames();
    }
}

// A bubble seen over the player's hero reads as his own, so the others keep off him as they keep off the HUD.
TEST_F(UiTest, SignsKeepOffAFigureInTheWorldUnlessTheyAreHisOwn) {
    Camera& camera = Camera::Main();
    camera.Object().SetPositionAndRotation({0, 20, -20}, Euler({45, 0, 0}));
    constexpr float kHeight = 1.9f;
    const auto seenArea = [](const UiRect& rect) { return rect.ScreenArea(); };
    const auto seen = [&](Vec3 point) { return Vec2(camera.WorldToScreen(point)); };

    enum class Seen { Unmoved, Aside, Gone };
    struct Case {
        const char* what;
        Vec3 figure;  ///< From the owner.
        float radius = 0.5f;
        bool isOwnSign = false;  ///< The owner is on the figure, as what he carries is.
        bool isShown = true;
        Seen seen = Seen::Aside;
        float firstRadius = 0;  ///< As he was named before, if he was.
    };
    // The place is the figure's as seen from the owner. Apart from the far, hidden and own cases
    // the sign has to give way to it, and a radius of 3 leaves no near way round, so there the
    // sign vanishes.
    const std::vector<Case> cases{
        {.what = "far off", .figure = {3, 0, 0}, .seen = Seen::Unmoved},
        {.what = "just behind the owner", .figure = {0, 0, 1.2f}},
        {.what = "behind and beside the owner", .figure = {0.8f, 0, 1.4f}},
        {.what = "on the owner's place", .figure = {0, 0, 0.3f}},
        {.what = "in front of the owner", .figure = {0.3f, 0, -1}},
        {.what = "just behind the owner, hidden", .figure = {0, 0, 1.2f}, .isShown = false, .seen = Seen::Unmoved},
        {.what = "far wider than the sign, with no near way round",
         .figure = {0, 0, 1.2f},
         .radius = 3,
         .seen = Seen::Gone},
        {.what = "his own sign", .figure = {0, 0, 0}, .isOwnSign = true, .seen = Seen::Unmoved},
        {.what = "named again, narrower", .figure = {0, 0, 1.2f}, .firstRadius = 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& figure = NewObject();
        // The same figure is named twice in a row; the second radius has to replace the first.
        // Were the 3 kept, the sign would be gone as in the wide case.
        if (c.firstRadius > 0) Shared<UiSystem>().KeepSignsOff(figure, c.firstRadius, kHeight);
        Shared<UiSystem>().KeepSignsOff(figure, c.radius, kHeight);
        figure.SetActive(c.isShown);
        GameObject& owner = c.isOwnSign ? figure.AddChild("Owner") : NewObject();
        // The figure stays at the origin and the owner goes the opposite way, so the figure is
        // seen from him at the offset of the case. For a figure's own sign the offset is 0.
        owner.SetPosition(-c.figure);
        GameObject& sign = owner.AddChild("Sign", kUp * 1.5f);
        Canvas& canvas = sign.Add<Canvas>({.space = CanvasSpace::FacingCamera, .keepsOnScreen = true});
        const UiRect& bubble = UiRect::Create(sign, "Bubble", UiPlace::Centered({200, 100}).Pivoted(anchor::kBottom));
        RunFor(0.5f);

        const Rect drawn = seenArea(bubble);
        const Vec2 tip = seen(sign.Position());
        // The sign is 200 units wide, which is 2 world units, so two points that far apart at its
        // depth give its width in pixels. Just the x part is of use, as the step is sideways.
        const Vec2 size = Vec2(camera.WorldToScreen(sign.Position() + kRight * 2.f)) - tip;
        switch (c.seen) {
            case Seen::Unmoved:
                EXPECT_NEAR(drawn.Size().x, size.x, 1);
                EXPECT_NEAR(drawn.Center().x, tip.x, 1);
                EXPECT_NEAR(drawn.min.y, tip.y, 1);
                break;
            case Seen::Aside:
                EXPECT_GT(drawn.Size().x, size.x * 0.49f) << "shown as a speck";
                for (const float height : {0.3f, 1.f, 1.7f}) {
                    EXPECT_FALSE(drawn.Contains(seen(figure.Position() + kUp * height))) << "over him " << height;
                }
                for (const float height : {0.f, 0.8f}) {
                    EXPECT_FALSE(drawn.Contains(seen(owner.Position() + kUp * height))) << "over its owner";
                }
                EXPECT_LE(glm::length(glm::max(Vec2(0), glm::max(drawn.min - tip, tip - drawn.max))), drawn.Size().y)
                    << "far from its owner";
                break;
            case Seen::Gone: EXPECT_LT(drawn.Size().x, 1); break;
        }
        // Its tail must reach there to point at its owner, however the sign is slid and shrunk.
        const Vec3 aim = canvas.DrawMatrix(camera) * Vec4(canvas.Unmoved(camera, Vec2(0)), 0, 1);
        EXPECT_THAT(seen(aim), IsAt(tip.x, tip.y));
        figure.Destroy();
        owner.Destroy();
        RunFrames();
    }
}

// What the player must see, such as a square on the ground that the hero walks to, a sign keeps off where a short way
// leads off it, also where it must leave the HUD. It never shrinks or strays from its owner for it, and where no short
// way is clear it stays where it covers least. The signs on a figure stand where they are.
TEST_F(UiTest, ASignKeepsOffWhatItCanWithoutShrinkingOrStrayingFromItsOwner) {
    Camera& camera = Camera::Main();
    camera.Object().SetPositionAndRotation({0, 20, -20}, Euler({45, 0, 0}));
    const Vec2 screen = camera.PixelSize();
    const auto seenArea = [](const UiRect& rect) { return rect.ScreenArea(); };
    const auto covered = [](const Rect& drawn, const std::vector<Rect>& areas) {
        return std::ranges::any_of(areas, [&](const Rect& area) { return drawn.Overlaps(area); });
    };
    const Vec3 place = camera.ScreenToWorld({screen * 0.5f, 20}) - kUp * 1.5f;
    const auto newSign = [](GameObject& owner) -> UiRect& {
        GameObject& sign = owner.AddChild("Sign", kUp * 1.5f);
        sign.Add<Canvas>({.space = CanvasSpace::FacingCamera, .keepsOnScreen = true});
        return UiRect::Create(sign, "Bubble", UiPlace::Centered({200, 100}).Pivoted(anchor::kBottom));
    };
    GameObject& probe = NewObject();
    probe.SetPosition(place);
    const Rect unmoved = seenArea(newSign(probe));
    probe.Destroy();
    RunFrames();
    const Vec2 size = unmoved.Size();
    const Vec2 tip{unmoved.Center().x, unmoved.min.y};

    std::vector<Rect> squares;
    CanvasGroup& keeper = NewObject().Add<CanvasGroup>();
    // The callback reads the list by reference, so a case changes the areas by assigning to it,
    // and the keeper being enabled decides whether they count.
    Shared<UiSystem>().KeepSignsOffWhereTheyCan(keeper, [&](const Camera&) { return squares; });
    // Covers a fifth of the sign's width and three tenths of its height at the upper right corner,
    // so a small step aside clears it.
    const Rect overItsCorner{unmoved.max - size * Vec2(0.2f, 0.3f), unmoved.max + size * Vec2(0.5f, 1)};

    enum class Seen { Unmoved, Clear };
    struct Case {
        const char* what;
        std::vector<Rect> squares;  ///< In pixels.
        std::optional<Rect> hud;
        Seen seen;
        bool onFigure = false;
        bool isKept = true;          ///< Whoever named the squares shows.
        std::optional<bool> isLeft;  ///< Of its owner, where it must be.
    };
    // In the HUD case the bar runs from 15 to 45 pixels right of the point. To the left the sign
    // would have to move half its width less 15, to the right half its width plus 45; the square
    // lies over the place on the left, so the longer way must win.
    const std::vector<Case> cases{
        {.what = "a square beside it",
         .squares = {{{unmoved.max.x + 20, unmoved.min.y}, {unmoved.max.x + 20 + size.x, unmoved.max.y}}},
         .seen = Seen::Unmoved},
        {.what = "a square under its corner", .squares = {overItsCorner}, .seen = Seen::Clear},
        {.what = "the HUD down its right half, and a square where the shorter way off it leads",
         .squares = {{{tip.x - size.x * 1.5f, 0}, {tip.x - size.x * 0.4f, screen.y}}},
         .hud = Rect{{tip.x + 15, 0}, {tip.x + 45, screen.y}},
         .seen = Seen::Clear,
         .isLeft = false},
        {.what = "a square all over the screen", .squares = {{Vec2(0), screen}}, .seen = Seen::Unmoved},
        {.what = "a square under its corner, on a figure",
         .squares = {overItsCorner},
         .seen = Seen::Unmoved,
         .onFigure = true},
        {.what = "a square under its corner, named by what is hidden",
         .squares = {overItsCorner},
         .seen = Seen::Unmoved,
         .isKept = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        squares = c.squares;
        keeper.SetEnabled(c.isKept);
        GameObject* hudCanvas = nullptr;
        if (c.hud) {
            hudCanvas = &NewScreen();
            UiRect& panel =
                UiRect::Create(*hudCanvas, "Panel", UiPlace::Centered(c.hud->Size(), c.hud->Center() - screen * 0.5f));
            Shared<UiSystem>().KeepSignsOff(panel);
        }
        GameObject& holder = NewObject();
        holder.SetPosition(place);
        if (c.onFigure) Shared<UiSystem>().KeepSignsOff(holder, 0.5f, 1);
        const UiRect& bubble = newSign(holder);
        RunFor(0.5f);

        const Rect drawn = seenArea(bubble);
        EXPECT_THAT(drawn.Size(), IsAt(size.x, size.y)) << "shrunk";
        switch (c.seen) {
            case Seen::Unmoved: EXPECT_THAT(drawn.min, IsAt(unmoved.min.x, unmoved.min.y)); break;
            case Seen::Clear:
                EXPECT_FALSE(covered(drawn, c.squares));
                EXPECT_FALSE(c.hud && covered(drawn, {*c.hud})) << "under the HUD";
                EXPECT_LE(glm::length(glm::max(Vec2(0), glm::max(drawn.min - tip, tip - drawn.max))), size.y)
                    << "far from its owner";
                EXPECT_EQ(drawn.Center().x < tip.x, c.isLeft.value_or(drawn.Center().x < tip.x)) << "the other way";
                break;
        }
        holder.Destroy();
        if (hudCanvas) hudCanvas->Destroy();
        RunFrames();
    }
}

// Near the edge of a square it keeps off, a sign goes aside only once it would cover it, and comes back only once its
// place is clear of it by the margin that it keeps round what it keeps off, so that it does not flick to and fro.
TEST_F(UiTest, ASignTakenAsideByASquareComesBackOnlyOnceItsPlaceIsClearOfItByAMargin) {
    Camera& camera = Camera::Main();
    camera.Object().SetPositionAndRotation({0, 20, -20}, Euler({45, 0, 0}));
    const Vec2 screen = camera.PixelSize();
    GameObject& owner = NewObject();
    owner.SetPosition(camera.ScreenToWorld({screen * 0.5f, 20}) - kUp * 1.5f);
    GameObject& sign = owner.AddChild("Sign", kUp * 1.5f);
    sign.Add<Canvas>({.space = CanvasSpace::FacingCamera, .keepsOnScreen = true});
    const UiRect& bubble = UiRect::Create(sign, "Bubble", UiPlace::Centered({200, 100}).Pivoted(anchor::kBottom));
    const auto seenArea = [&] { return bubble.ScreenArea(); };
    RunFrames();
    const Rect unmoved = seenArea();
    // A tall square to its right, whose left edge is `reach` pixels inside the sign's place.
    float reach = 0;
    CanvasGroup& keeper = NewObject().Add<CanvasGroup>();
    // Asked again as the test goes on, so moving the square takes no more than setting the reach.
    // A negative reach leaves a gap between the square and the sign's place.
    Shared<UiSystem>().KeepSignsOffWhereTheyCan(keeper, [&](const Camera&) {
        return std::vector<Rect>{{{unmoved.max.x - reach, 0}, {screen.x, screen.y}}};
    });
    const float withinMargin = 3;  // Pixels; less than the margin at this size.
    struct Step {
        float reach;
        bool isAside;
    };
    // The gap of 3 pixels comes three times and means different things. Not yet taken aside, the
    // sign stays; after the overlap of 20 it is still aside, as the gap is within the margin; the
    // gap of 40 brings it back, and after that 3 is no reason to leave again.
    for (const Step& step : {Step{-withinMargin, false}, Step{20, true}, Step{-withinMargin, true}, Step{-40, false},
                             Step{-withinMargin, false}}) {
        SCOPED_TRACE(testing::Message() << "the square " << step.reach << " pixels over its place");
        reach = step.reach;
        RunFor(0.5f);
        const Rect drawn = seenArea();
        EXPECT_EQ(drawn.min.x < unmoved.min.x - 1, step.isAside);
        EXPECT_TRUE(!step.isAside || drawn.max.x < unmoved.max.x - step.reach) << "over the square";
    }
}

// A label that belongs on its owner, such as what a cart pays, never leaves it: where it would be seen cut off by the
// screen's edge, or over the HUD or the hero, it shrinks towards its place, or away.
TEST_F(UiTest, ATagThatGivesWayShrinksInItsPlaceRatherThanBeCutOffOrCoverTheHudOrAFigure) {
    Camera& camera = Camera::Main();
    camera.Object().SetPositionAndRotation({0, 20, -20}, Euler({45, 0, 0}));
    const Vec2 screen = camera.PixelSize();
    const auto seenArea = [](const UiRect& rect) { return rect.ScreenArea(); };
    const auto newTag = [&](GameObject& holder) -> UiRect& {
        GameObject& tag = holder.AddChild("Tag", kUp * 1.5f);
        tag.Add<Canvas>({.space = CanvasSpace::FacingCamera, .givesWay = true});
        return UiRect::Create(tag, "Pill", UiPlace::Centered({300, 80}));
    };
    GameObject& probe = NewObject();
    probe.SetPosition(camera.ScreenToWorld({screen * 0.5f, 20}) - kUp * 1.5f);
    const Vec2 size = seenArea(newTag(probe)).Size();
    probe.Destroy();
    RunFrames();

    enum class Seen { Whole, Shrunk, Gone };
    struct Case {
        const char* what;
        Vec2 at;                  ///< Where the tag's middle is seen, in pixels.
        std::optional<Rect> hud;  ///< In pixels.
        std::optional<Vec3> figure;
        bool onFigure = false;  ///< The tag is his own.
        Seen seen;
    };
    const Vec2 middle = screen * 0.5f;
    // A tag keeps its middle, so the room from there to the obstacle sets its scale. At 0.3 of its
    // width from the edge it has 0.3 of the 0.5 it needs and shrinks to 0.6; at 0.1 it would be
    // 0.2, too small, and goes away. The panel at 0.4 of the height leaves 0.8.
    const std::vector<Case> cases{
        {.what = "in the open", .at = middle, .seen = Seen::Whole},
        {.what = "a third over the right edge", .at = {screen.x - size.x * 0.3f, middle.y}, .seen = Seen::Shrunk},
        {.what = "mostly over the left edge", .at = {size.x * 0.1f, middle.y}, .seen = Seen::Gone},
        // Its holder stands 1.5 below it, and there is through the bottom edge by more than a tenth of the tag.
        {.what = "its holder's foot through the bottom edge", .at = {middle.x, size.y * 0.8f}, .seen = Seen::Shrunk},
        {.what = "its top under a panel",
         .at = middle,
         .hud = Rect{{0, middle.y + size.y * 0.4f}, {screen.x, screen.y}},
         .seen = Seen::Shrunk},
        {.what = "its middle under a panel",
         .at = middle,
         .hud = Rect{{0, middle.y - 5}, {screen.x, screen.y}},
         .seen = Seen::Gone},
        {.what = "the hero just behind its holder", .at = middle, .figure = Vec3{0, 0, 1.2f}, .seen = Seen::Gone},
        {.what = "the hero far off", .at = middle, .figure = Vec3{4, 0, 0}, .seen = Seen::Whole},
        {.what = "on the hero", .at = middle, .figure = Vec3{0}, .onFigure = true, .seen = Seen::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* hudCanvas = nullptr;
        std::optional<Rect> hud = c.hud;
        if (hud) {
            hudCanvas = &NewScreen();
            UiRect& panel = UiRect::Create(*hudCanvas, "Panel", UiPlace::Centered(hud->Size(), hud->Center() - middle));
            Shared<UiSystem>().KeepSignsOff(panel);
        }
        const Vec3 place = camera.ScreenToWorld({c.at, 20}) - kUp * 1.5f;
        GameObject* figure = nullptr;
        if (c.figure) {
            figure = &NewObject();
            figure->SetPosition(place + *c.figure);
            Shared<UiSystem>().KeepSignsOff(*figure, 0.5f, 1.9f);
        }
        GameObject& holder = c.onFigure ? figure->AddChild("Holder") : NewObject();
        holder.SetPosition(place);
        const UiRect& pill = newTag(holder);
        RunFor(0.5f);

        const Rect drawn = seenArea(pill);
        if (c.seen != Seen::Gone) {
            EXPECT_THAT(drawn.Center(), IsAt(c.at.x, c.at.y)) << "moved from its place";
            const Rect inside{Vec2(0), screen};
            EXPECT_TRUE(inside.Contains(drawn.min) && inside.Contains(drawn.max)) << "cut off";
            if (hud) {
                EXPECT_FALSE(drawn.Overlaps(*hud)) << "under the HUD";
            }
        }
        switch (c.seen) {
            case Seen::Whole: EXPECT_THAT(drawn.Size(), IsAt(size.x, size.y)); break;
            case Seen::Shrunk:
                EXPECT_LT(drawn.Size().x, size.x * 0.9f);
                EXPECT_GT(drawn.Size().x, size.x * 0.49f) << "shown as a speck";
                break;
            case Seen::Gone: EXPECT_LT(drawn.Size().x, 1); break;
        }
        holder.Destroy();
        if (figure) figure->Destroy();
        if (hudCanvas) hudCanvas->Destroy();
        RunFrames();
    }
}

TEST_F(UiTest, JoystickFloatsToTheFingerAndLetsGoWhenDisabled) {
    Joystick& joystick = NewJoystick();
    Hold({200, 300}, {250, 300});
    // The ring is 200 wide, so its radius of 100 stands for a full push: 50 pixels to the right
    // give 0.5. The 600 upwards go far beyond it and are held at length 1.
    EXPECT_THAT(joystick.Direction(), IsAt(0.5f, 0));
    input.Drag({200, 900});
    RunFrames();
    EXPECT_THAT(joystick.Direction(), IsAt(0, 1));

    joystick.SetEnabled(false);
    // Asked without a frame in between: letting go must take effect at once.
    EXPECT_THAT(joystick.Direction(), IsAt(0, 0));
    EXPECT_FALSE(joystick.Object().Child("Ring").IsActive());
}

/// Takes the hero's steering for as long as it lives.
class SteeringTaker final : public Component {
private:
    // The hold is a member, so it is given back when the component is destroyed, without any code
    // for it.
    void OnCreated() override { _steering = Joystick::HoldSteering(); }

    engine::Hold _steering;
};

TEST_F(UiTest, TheJoystickWorksOnlyWhileNobodyHoldsItAndADestroyedHolderLetsGo) {
    Joystick& joystick = NewJoystick();
    input.SetKeyAxis({-1, 0});
    engine::Hold lesson = Joystick::HoldSteering();
    GameObject& lasso = NewObject();
    lasso.Add<SteeringTaker>();
    RunFrames();
    EXPECT_FALSE(joystick.IsEnabled());
    EXPECT_THAT(joystick.Direction(), IsAt(0, 0));

    lesson.Release();
    RunFrames();
    EXPECT_FALSE(joystick.IsEnabled()) << "one of two holders let the hero go";
    lasso.Destroy();
    RunFrames(2);
    EXPECT_TRUE(joystick.IsEnabled());
    EXPECT_THAT(joystick.Direction(), IsAt(-1, 0));

    const engine::Hold map = Joystick::HoldSteering();
    EXPECT_THAT(joystick.Direction(), IsAt(0, 0)) << "a new hold stops the hero at once";
}

TEST_F(UiTest, KeysPushTheJoystickOnceNoWindowCoversIt) {
    Joystick& joystick = NewJoystick();
    GameObject& window = NewScreen();
    // Lies on a screen of order 0 over the joystick's -1 and catches taps; the keys have to be
    // blocked by it as a finger would be.
    window.Add<Image>({.catchesTaps = true});
    input.SetKeyAxis({-1, 0});
    RunFrames();
    EXPECT_THAT(joystick.Direction(), IsAt(0, 0));
    window.SetActive(false);
    RunFrames();
    EXPECT_THAT(joystick.Direction(), IsAt(-1, 0));
    input.SetKeyAxis({0, 0});
    RunFrames();
    EXPECT_THAT(joystick.Direction(), IsAt(0, 0));
}

TEST_F(UiTest, RowClosesUpAroundHiddenAndReorderedChildren) {
    GameObject& row = NewWidget(NewScreen());
    row.Add<Layout>({.spacing = Vec2(10)});
    GameObject& first = NewWidget(row, UiPlace::Centered({100, 50}));
    GameObject& second = NewWidget(row, UiPlace::Centered({40, 50}));
    RunFrames();
    // The row is 100 + 10 + 40 = 150 wide and centred, so it starts at -75 and the first widget's
    // middle is at -25. With the order turned round that widget starts after 40 + 10, at -25, with
    // its middle at 25. Alone it is at 0.
    EXPECT_THAT(first.LocalPosition(), IsAt(-25, 0));
    second.SetSiblingIndex(0);
    RunFrames();
    EXPECT_THAT(first.LocalPosition(), IsAt(25, 0));
    second.SetActive(false);
    RunFrames();
    EXPECT_THAT(first.LocalPosition(), IsAt(0, 0));
}

TEST_F(UiTest, DraggingAListScrollsItInsteadOfClickingAndSpringsBackFromTheEnd) {
    GameObject& window = NewWidget(NewScreen(), UiPlace::Centered({200, 300}));
    window.Add<RectMask>();
    // Starts with no height; the layout with fitsContent gives it that of its rows, 5 * 100 = 500.
    // In a window of 300 that leaves 200 to scroll.
    UiRect& content = UiRect::Create(window, "Content", UiPlace::Across(1, 0, 0).Pivoted(anchor::kTop));
    content.Object().Add<Layout>({.columns = Layout::kColumn, .fitsContent = true});
    ScrollView& list = window.Add<ScrollView>({.content = content});
    std::vector<Button*> buttons;
    for (int i = 0; i < 5; ++i) buttons.push_back(&NewButton(content.Object()));
    RunFrames();
    EXPECT_FALSE(buttons[4]->IsReachable());
    // The third row's middle is 250 down the list; less half the window, 150, this is the offset
    // that brings it to the middle.
    EXPECT_FLOAT_EQ(list.OffsetOf(buttons[2]->Object()), 100);

    // Begins on a button and pulls 240, 40 more than there is to scroll. The button must give its
    // click up to the list, and two seconds are for the way back to 200.
    Swipe(buttons[2]->ScreenPoint(), buttons[2]->ScreenPoint() + Vec2(0, 240));
    RunFor(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(list.Offset(), 200);
    Tap(buttons[4]->ScreenPoint());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AListShowsACueAtEachEndBeyondWhichMoreLiesAndLetsTouchesThroughIt) {
    GameObject& screen = NewScreen();
    GameObject& window = NewWidget(screen, UiPlace::Centered({200, 300}));
    window.Add<RectMask>();
    UiRect& content = UiRect::Create(window, "Content", UiPlace::Across(1, 0, 0).Pivoted(anchor::kTop));
    content.Object().Add<Layout>({.columns = Layout::kColumn, .fitsContent = true});
    ScrollView& list = window.Add<ScrollView>({.content = content});
    const auto addCue = [&](bool atStart) -> ScrollCue& {
        GameObject& cue = NewWidget(window, UiPlace::Across(atStart ? 1 : 0, atStart ? -20 : 20, 40));
        // The picture does not ask to catch taps, so touches go through it to the rows.
        NewWidget(cue).Add<Image>({});
        return cue.Add<ScrollCue>({.list = list, .atStart = atStart, .reach = 40});
    };
    const ScrollCue& top = addCue(true);
    const ScrollCue& bottom = addCue(false);
    std::vector<Button*> buttons;
    for (int i = 0; i < 5; ++i) {
        buttons.push_back(&NewButton(content.Object()));
        buttons.back()->Object().Add<Image>({});
    }
    RunFrames();
    // The window's share of the rows, 300 x 200, and one cue of 40 x 200 over it. The second cue
    // adds nothing while its strength is 0, and rows outside the window are cut off by the mask.
    const float rows = 300 * 200;
    const float cue = 40 * 200;
    EXPECT_EQ(top.Strength(), 0);
    EXPECT_EQ(bottom.Strength(), 1);
    EXPECT_NEAR(DrawnArea(screen), rows + cue, 1);

    // The row that the cue covers still takes a tap, and the list a drag that begins there.
    const Vec2 underCue = buttons[2]->Frame().ScreenPoint({0.5f, 0.2f});
    // The third row fills the lowest 100 units of the window, so a fifth of the way up it is 20
    // from the edge, in the middle of the cue.
    Tap(underCue);
    EXPECT_EQ(clicks, 1);
    Swipe(underCue, underCue + Vec2(0, 80));
    RunFor(2);
    EXPECT_EQ(clicks, 1);
    // The drag was 80 of the 200, so the rest has to come from the list running on after the
    // finger has gone.
    EXPECT_EQ(list.Offset(), list.MaxOffset());
    EXPECT_EQ(top.Strength(), 1);
    EXPECT_EQ(bottom.Strength(), 0);
    EXPECT_NEAR(DrawnArea(screen), rows + cue, 1);

    // It clears as its end comes into view.
    list.SetOffset(list.MaxOffset() - 21);
    // Read with no frame after the change of offset. The half comes at 21 units from the end for a
    // reach of 40.
    EXPECT_FLOAT_EQ(bottom.Strength(), 0.5f);

    // With all of it in view, neither shows.
    for (int i = 2; i < 5; ++i) buttons[i]->Object().SetActive(false);
    RunFor(2);
    EXPECT_EQ(top.Strength(), 0);
    EXPECT_EQ(bottom.Strength(), 0);
    EXPECT_NEAR(DrawnArea(screen), 2 * 100 * 200, 1);
}

TEST_F(UiTest, FillsAndMasksDrawTheirShare) {
    for (FillMode mode : {FillMode::Horizontal, FillMode::Vertical, FillMode::Radial, FillMode::Growing}) {
        for (float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            GameObject& screen = NewScreen();
            NewWidget(screen, UiPlace::Centered({100, 100})).Add<Image>({.fillMode = mode, .fillAmount = amount});
            // The modes may differ in shape but not in share: 0.125 has to draw 1250 of the 10000
            // units, in a radial fill as well as in a straight one.
            EXPECT_NEAR(DrawnArea(screen), 10000 * amount, 1) << int(mode);
        }
    }
    GameObject& screen = NewScreen();
    GameObject& mask = NewWidget(screen, UiPlace::Centered({100, 100}));
    mask.Add<RectMask>();
    // Shifted by 80 and 50 the image covers 30 to 130 across and 0 to 100 up; the mask ends at 50
    // both ways, which leaves 20 x 50.
    NewWidget(mask, UiPlace::Centered({100, 100}, {80, 50})).Add<Image>({});
    EXPECT_NEAR(DrawnArea(screen), 20 * 50, 1);
}

TEST_F(UiTest, SpriteIsPaintedOnceAndOnlyWhenDrawn) {
    int paintings = 0;
    const Sprite sprite({8, 8}, [&] {
        ++paintings;
        return Bitmap(8, 8, kWhite);
    });
    GameObject& screen = NewScreen();
    for (int i = 0; i < 2; ++i) NewWidget(screen).Add<Image>({.sprite = sprite});
    RunFrames();
    EXPECT_EQ(paintings, 0);
    // Collecting the batch is what asks for the sprite's picture. Both widgets share the sprite,
    // so the painter runs once; the frames before this must not call it.
    DrawnArea(screen);
    EXPECT_EQ(paintings, 1);
}

TEST_F(UiTest, TextCountsCharactersAndSurvivesBrokenBytes) {
    // The text is 2 + 2 + 1 + 3 = 8 bytes long and must count as 4 characters.
    EXPECT_EQ(NewWidget(NewScreen()).Add<Text>({.text = "Żó €"}).CharacterCount(), 4);
    // A continuation byte with nothing before it gives one replacement character, and so does a
    // three-byte character that breaks off after two.
    EXPECT_EQ(DecodeUtf8("a\x80z\xE7\x89"), U"a\uFFFDz\uFFFD");
}

TEST_F(UiTest, LongTextWrapsBetweenWordsAndShrinksIntoItsBox) {
    const TextStyle style{.size = 20, .align = anchor::kTopLeft, .wraps = true};
    const TextBlock words("milk milk", style, {60, 100});
    EXPECT_EQ(words.fontSize, 20);
    // Spaces get no letter, so letter 4 is the second word's first; it starts a line at x = 0, and
    // lower lines have smaller y.
    EXPECT_EQ(words.letters.at(4).pen.x, 0);
    EXPECT_LT(words.letters.at(4).pen.y, words.letters.at(3).pen.y);

    // A single word has no place to wrap, so the type has to shrink. It is measured again at the
    // size found, with 0.1 allowed for rounding.
    const TextBlock longWord("Milchverarbeitung", style, {90, 100});
    EXPECT_LE(TextBlock::Measure("Milchverarbeitung", style.Sized(longWord.fontSize), 90).x, 90.1f);
}

/// The words of each line as set, from the top.
std::vector<std::vector<std::string>> WordsByLine(const TextBlock& block, std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    const TextBlock::Letter* previous = nullptr;
    for (const TextBlock::Letter& letter : block.letters) {
        if (!previous || letter.pen.y != previous->pen.y) lines.emplace_back();
        // A word starts with a new line, and also where an index is skipped: in "hay to" the
        // letters y and t are two apart, as the space between them has no letter.
        if (!previous || letter.pen.y != previous->pen.y || letter.index != previous->index + 1) {
            lines.back().emplace_back();
        }
        lines.back().back() += text.at(std::size_t(letter.index));  // The texts here are plain ASCII.
        previous = &letter;
    }
    return lines;
}

TEST_F(UiTest, BalancedTextLeavesNoWordAloneThatALineAboveCouldShare) {
    const TextStyle filled{.size = 38, .wraps = true};
    const TextStyle balanced = filled.Balanced();
    struct Case {
        std::string text;
        std::string widestLine;  ///< Which sets the box's width, so that filling lines in turn leaves a word alone.
        std::vector<int> wordsByLine;
    };
    // Filling line by line, the first box holds "Calves need hay to" and leaves "grow" alone;
    // balanced it must be 2 and 3 words in the same two lines. In the last case the long word
    // fills a line by itself, so 1 and 3 is the best there is.
    for (const Case& c : {Case{"Calves need hay to grow", "Calves need hay to", {2, 3}},
                          Case{"Feed them\nCalves need hay to grow", "Calves need hay to", {2, 2, 3}},
                          Case{"Bring the milk to the market", "Bring the milk to the", {3, 3}},
                          Case{"Milchverarbeitung in the barn", "Milchverarbeitung", {1, 3}}}) {
        SCOPED_TRACE(c.text);
        // Measured in a box so wide that nothing wraps, plus 1 so that the line still fits after
        // rounding.
        const float width = TextBlock::Measure(c.widestLine, filled, 1e4f).x + 1;
        const Vec2 box{width, 400};
        const auto byLine = WordsByLine(TextBlock(c.text, filled, box), c.text);
        const auto even = WordsByLine(TextBlock(c.text, balanced, box), c.text);
        ASSERT_EQ(even.size(), c.wordsByLine.size());
        EXPECT_EQ(even.size(), byLine.size()) << "takes more lines than it needs";
        std::string words;
        for (int line = 0; line < Count(even); ++line) {
            EXPECT_EQ(Count(even[line]), c.wordsByLine[line]) << "line " << line;
            std::string shown;
            for (const std::string& word : even[line]) shown += (shown.empty() ? "" : " ") + word;
            if (Count(even[line]) > 1) {
                EXPECT_LE(TextBlock::Measure(shown, filled, 1e4f).x, width) << shown;
            }
            words += (words.empty() ? "" : " ") + shown;
        }
        std::string flat = c.text;
        // The words are put together with blanks, so a line break in the text has to become one
        // before comparing.
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        EXPECT_EQ(words, flat);
        EXPECT_EQ(TextBlock(c.text, balanced, box).fontSize, filled.size) << "shrunk";
    }
}

}  // namespace
}  // namespace engine
