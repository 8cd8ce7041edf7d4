/*
 * Runs the lasso and its on-screen markers in the running game against dummies placed at chosen
 * offsets from the hero. A Scarecrow puts himself on the shared list of catchables when created
 * and takes himself off when a catch starts. The first tests ask the LassoCatcher whom it holds;
 * the later ones ask the CatchablePointerUI for a target's marker and compare rectangles in screen
 * pixels. Catching and marker layout take time, so results are read after RunFor or RunUntil.
 */
#include "art/people/People.h"
#include "core/Layers.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/model/ModelBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "level/lasso/LassoHud.h"
#include "scenes/level/GroundCards.h"
#include "scenes/player/LassoPrefabs.h"
#include "support/GameTest.h"

namespace level {
namespace {

/// Stands and waits to be caught.
class Scarecrow final : public Component, public ICatchable {
public:
    // The return type is qualified because inside this class the plain name LassoTarget means the
    // method.
    level::LassoTarget& LassoTarget() const override { return Object().Get<level::LassoTarget>(); }
    void Pause(bool paused) override { LassoTarget().Pause(paused); }
    int Reward() const override { return 0; }
    void MoveTo(GameObject&, Action) override {}
    void Remove() override {}

private:
    void OnCreated() override {
        LassoTarget().Init(*this);
        Shared<CatchableListSO>().List().emplace_back(this);
        // He leaves the list when the catch starts, not when it ends, so a man already being
        // caught is no longer listed as one to catch.
        LassoTarget().OnCaughtStart.Subscribe(this, [this] { RemoveFirst(Shared<CatchableListSO>().List(), this); });
        LassoTarget().OnCaught.Subscribe(this, [this] { Caught.Invoke(*this); });
    }
};

class LassoTest : public support::GameTest {
protected:
    void SetUp() override { Start(); }

    static LassoCatcher& Lasso() { return The<LassoCatcher>(); }
    // The result is in pixels, like a marker's Position, so the two can be compared directly.
    static Vec2 SpotOf(const Scarecrow& target) {
        return Vec2(Camera::Main().WorldToScreen(target.LassoTarget().Point().Position()));
    }

    /// A marker stands by the spot where its target is seen, points at him, and keeps off the HUD and the hero.
    static void ExpectPointingAt(const GameObject& marker, const Scarecrow& target, const std::string& what) {
        const Camera& camera = Camera::Main();
        const Vec2 spot = SpotOf(target);
        const Vec2 at(marker.Position());
        // The area is in canvas units, and the scale factor turns it into pixels: at a factor of
        // 2, a marker of 50 by 60 covers 100 by 120.
        const Vec2 size = marker.Get<UiRect>().Area().Size() * Canvas::ScaleFactor();
        EXPECT_LT(glm::distance(at, spot), 3 * size.y) << what << ": where he is";
        const GameObject& aim = marker.Child("Aim");
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // its next check.
        ASSERT_TRUE(aim.IsActive()) << what;
        const Vec2 pointing(aim.Rotation() * kUp);
        // A cosine above 0.99 allows about 8 degrees between the arrow and the line to the target.
        EXPECT_GT(glm::dot(pointing, glm::normalize(spot - at)), 0.99f) << what << ": pointing at him";

        const Rect area = Rect::Around(at, size);
        const UiSystem& ui = Shared<UiSystem>();
        for (const Rect& piece : ui.SignFreeAreas()) {
            EXPECT_FALSE(area.Overlaps(piece)) << what << ": under the HUD";
        }
        // The figures stand in the world, so their rectangles depend on the camera; those of the
        // HUD do not.
        for (const UiSystem::FigureArea& figure : ui.SignFreeFigures(camera)) {
            EXPECT_FALSE(area.Overlaps(figure.area)) << what << ": over the hero";
        }
    }

    static Scarecrow& AddTarget(Vec3 fromHero) {
        const auto prefab = [](GameObject& self) {
            AddModel(self, art::PersonModel(art::Person::Bandit));
            // The lasso parts go on before the Scarecrow, whose OnCreated asks for the
            // LassoTarget.
            scenes::AddLassoTarget(self);
            self.Add<Scarecrow>();
        };
        return Instantiate(prefab, nullptr, Hero().Position() + fromHero).Get<Scarecrow>();
    }
};

TEST_F(LassoTest, CatchesThreeTargetsLatestFirstAndHandsThemIn) {
    std::vector<Scarecrow*> targets;
    // The outer two are equally far from the hero, so distance cannot tell targets[0] from
    // targets[3]; of these the one added later must be caught.
    for (const float x : {-3.f, -1.f, 1.f, 3.f}) targets.push_back(&AddTarget({x, 0, -3}));
    ASSERT_TRUE(RunUntil([] { return Lasso().CaughtAmount() == 3; }, 10));
    RunFor(1);
    EXPECT_FALSE(Lasso().IsCatching());
    EXPECT_FALSE(targets[0]->LassoTarget().SomeoneCatchingThis());
    EXPECT_TRUE(targets[3]->LassoTarget().IsCaught());

    // Once the rope is empty the free man could be caught next and spoil the count of 0, so he is
    // removed first.
    targets[0]->Object().Destroy();
    GameObject& jail = Hero().SceneRoot().AddChild("Jail", Hero().Position() + kRight * 3.f);
    jail.Add<Collider>({.shape = Shape::Sphere(1)});
    int handedIn = 0;
    jail.Add<LassoUnstickTrigger>().OnUnstick.Subscribe(this, [&] { ++handedIn; });
    WalkTo(jail);
    // OnUnstick is raised once for each man handed in.
    EXPECT_EQ(handedIn, 3);
    EXPECT_EQ(Lasso().CaughtAmount(), 0);
    EXPECT_FALSE(targets[3]->LassoTarget().IsCaught());
}

TEST_F(LassoTest, TheLoopComesOutNearATargetButAimsOnlyWithinReach) {
    Scarecrow& target = AddTarget(kRight * 4.f);
    RunFor(0.3f);
    EXPECT_TRUE(target.LassoTarget().SomeoneCatchingThis());

    // This lies between two limits. At 4 metres he is aimed at, at 8 the loop is still out but
    // aims at no one, and at 11 it is put away.
    target.Object().SetPosition(Hero().Position() + kRight * 8.f);
    RunFor(1);
    EXPECT_TRUE(Lasso().IsCatching());
    EXPECT_FALSE(target.LassoTarget().SomeoneCatchingThis());

    target.Object().SetPosition(Hero().Position() + kRight * 11.f);
    RunFor(0.1f);
    EXPECT_FALSE(Lasso().IsCatching());
}

TEST_F(LassoTest, ATargetThatVanishesUnderTheLoopGivesTheJoystickBack) {
    Scarecrow& target = AddTarget(kRight * 4.f);
    // The disabled joystick marks the moment when the catch has taken over the controls. Losing
    // the target then has to return them although no catch is completed.
    ASSERT_TRUE(RunUntil([] { return !Joystick::Main()->IsEnabled(); }, 3));
    target.Object().Destroy();
    RunFor(0.1f);
    EXPECT_TRUE(Joystick::Main()->IsEnabled());
    EXPECT_FALSE(Lasso().IsCatching());
    EXPECT_EQ(Lasso().CaughtAmount(), 0);
}

TEST_F(LassoTest, TargetsOutOfSightGetAMarkerOnTheirSideOfTheScreen) {
    Scarecrow& east = AddTarget(kRight * 25.f);
    // Perspective division mirrors a point that lies behind the camera. The check on y makes sure
    // that his marker still ends up in the lowest 30 percent of the screen, y growing upwards.
    Scarecrow& behindTheCamera = AddTarget({25, 0, -80});
    const auto& pointers = The<CatchablePointerUI>();
    RunFor(2);
    // A marker is slow to appear: there is none after 2 seconds and one after 3. The other marker
    // tests therefore wait at least 3 seconds before their first look.
    EXPECT_FALSE(pointers.PointerOf(east));
    RunFor(1);
    ASSERT_TRUE(pointers.PointerOf(east) && pointers.PointerOf(behindTheCamera));
    EXPECT_GT(pointers.PointerOf(east)->Position().x, Input::ScreenSize().x * 0.8f);
    EXPECT_LT(pointers.PointerOf(behindTheCamera)->Position().y, Input::ScreenSize().y * 0.3f);

    // Seven metres ahead he is inside the frame and in plain sight, so the marker has to go.
    east.Object().SetPosition(Hero().Position() + kForward * 7.f);
    RunFor(0.5f);
    EXPECT_FALSE(pointers.PointerOf(east));
}

TEST_F(LassoTest, AMarkerSlidesAlongTheBorderOffASquareOnTheGroundThatItWouldCover) {
    Scarecrow& east = AddTarget(kRight * 25.f);
    const auto& pointers = The<CatchablePointerUI>();
    RunFor(3.5f);
    ASSERT_TRUE(pointers.PointerOf(east));
    const GameObject& marker = *pointers.PointerOf(east);
    const Vec2 first(marker.Position());

    // A plate's square on the ground just where the marker is.
    const Camera& camera = Camera::Main();
    const Ray ray = camera.ScreenToRay(first);
    constexpr float kPlate = 2.7f;
    // Solves origin.y + t * direction.y = 0 for the point where the ray meets the ground. From a
    // height of 10 with a slope of -0.5, t is 20.
    GameObject& square = Hero().SceneRoot().AddChild("Square", ray.At(-ray.origin.y / ray.direction.y));
    scenes::AddCardTrigger(square, kPlate, MaskOf(layer::kPlayer));
    const auto seen = [&] {
        // The rectangle starts inside out, so the first corner sets both ends. lowest() is the
        // most negative float, whereas min() would be the smallest positive one.
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // Half of 2.7 puts the corners 1.35 metres from the middle along each axis. All four are
        // projected because perspective distorts the square, and two opposite corners need not
        // give its bounds.
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1)}) {
            const Vec2 pixel(camera.WorldToScreen(square.Position() + corner * kPlate * 0.5f));
            area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
        }
        return area;
    };
    // Unless the square really covers the marker's first place, the marker would have no reason to
    // move and the checks below would prove nothing.
    ASSERT_TRUE(seen().Contains(first));
    RunFor(1);
    const Vec2 size = marker.Get<UiRect>().Area().Size() * Canvas::ScaleFactor();
    EXPECT_FALSE(Rect::Around(Vec2(marker.Position()), size).Overlaps(seen()));
    // The side border is vertical, so sliding along it changes y and leaves x within a pixel.
    EXPECT_NEAR(marker.Position().x, first.x, 1) << "it keeps to its side of the screen";

    square.Destroy();
    RunFor(1);
    EXPECT_LT(glm::distance(Vec2(marker.Position()), first), 2) << "and comes back once the square has gone";
}

TEST_F(LassoTest, MarkersOfTargetsOnOneBearingStandSideBySide) {
    std::vector<Scarecrow*> targets;
    // All three lie in one direction from the hero, so without spreading they would claim nearly
    // the same place at the border.
    for (const float away : {25.f, 30.f, 35.f}) targets.push_back(&AddTarget(kRight * away));
    const auto& pointers = The<CatchablePointerUI>();
    RunFor(4);
    std::vector<Rect> markers;
    for (const Scarecrow* target : targets) {
        const GameObject* marker = pointers.PointerOf(*target);
        ASSERT_TRUE(marker);
        EXPECT_GT(marker->Position().x, Input::ScreenSize().x * 0.8f) << "each keeps to its side of the screen";
        const Vec2 size = marker->Get<UiRect>().Area().Size() * Canvas::ScaleFactor();
        markers.push_back(Rect::Around(Vec2(marker->Position()), size));
    }
    for (std::size_t one = 0; one < markers.size(); ++one) {
        // Starting at one + 1 compares each pair once: 0 with 1, 0 with 2 and 1 with 2.
        for (std::size_t other = one + 1; other < markers.size(); ++other) {
            EXPECT_FALSE(markers[one].Overlaps(markers[other])) << one << " and " << other << " overlap";
        }
    }
}

TEST_F(LassoTest, ATargetInTheFrameGetsAMarkerOverHimOnlyWhileSomethingBuiltHidesHim) {
    Scarecrow& target = AddTarget(kForward * 7.f);
    const auto& pointers = The<CatchablePointerUI>();
    RunFor(3);
    // Three seconds are enough for an off-screen target to get his marker, so none here means that
    // he is seen, not that it is too early.
    ASSERT_FALSE(pointers.PointerOf(target)) << "in plain sight";

    // A building 1 m deep across his way to the camera, which looks down from behind the hero: its back `behind`
    // metres before him, or its front that far beyond him where negative, and its roof reaching `eaves` out.
    struct Case {
        const char* what;
        float height;
        float eaves;
        float behind;
        bool hides;
    } const cases[] = {
        {"a fence before him", 1, 0, 1.5f, false},
        {"a house before him", 6, 0, 1.5f, true},
        {"a house whose roof reaches out over him", 3.3f, 0.8f, 0.4f, true},
        {"a house beyond him whose roof reaches out over him", 3.3f, 0.6f, -0.4f, false},
    };
    for (const Case& c : cases) {
        const ModelRef model = BuildModel("Building", [&c](ModelBuilder& m) {
            m.Box(Rgb(0x9C5C32), {5, c.height, 1}, At(0, c.height / 2, 0));
            // The roof's top is flush with the walls, and it reaches out on both sides: 1 + 2 *
            // 0.8 = 2.6 metres deep. In the third case it ends 0.4 beyond him. In the fourth it
            // ends 0.2 on the camera's side of him, above his head yet not hiding him.
            if (c.eaves > 0) m.Box(Rgb(0xD8473A), {5, 0.2f, 1 + 2 * c.eaves}, At(0, c.height - 0.1f, 0));
        });
        // The walls are 1 metre deep, so the middle lies half a metre past the face nearer to him.
        // 1.5 gives -2, with walls from -2.5 to -1.5; -0.4 gives 0.9, with walls from 0.4 to 1.4.
        const float middle = c.behind > 0 ? -c.behind - 0.5f : -c.behind + 0.5f;
        GameObject& building = Hero().SceneRoot().AddChild("Building", target.Object().Position() + kForward * middle);
        AddStaticModel(building, model);
        RunFor(0.5f);
        const GameObject* marker = pointers.PointerOf(target);
        EXPECT_EQ(marker != nullptr, c.hides) << c.what;
        if (marker) {
            ExpectPointingAt(*marker, target, c.what);
            EXPECT_GT(marker->Position().y, SpotOf(target).y) << c.what << ": over him";
            EXPECT_NEAR(marker->Position().x, SpotOf(target).x, 1) << c.what << ": over him";
        }
        // Taking the building away must clear the marker, which also lets the next case begin with
        // him in plain sight.
        building.Destroy();
        RunFor(0.5f);
        EXPECT_FALSE(pointers.PointerOf(target)) << c.what << ", gone";
    }
}

TEST_F(LassoTest, MarkersOfTargetsBehindOneHouseKeepOffEachOtherAndTheHud) {
    // Behind a long, tall house, so near each other that a marker over each would cover the next, and so far off that
    // the spots over them lie under the top of the HUD.
    std::vector<Scarecrow*> targets;
    for (const float x : {-1.f, 0.f, 1.f}) targets.push_back(&AddTarget({x, 0, 16}));
    const ModelRef model = BuildModel("House", [](ModelBuilder& m) {
        m.Box(Rgb(0x9C5C32), {8, 7, 2}, At(0, 3.5f, 0));
    });
    // With its middle at 14 and a depth of 2, the house ends at 15, one metre before the targets
    // at 16. Its width of 8 covers x from -4 to 4, well beyond the outer two.
    AddStaticModel(Hero().SceneRoot().AddChild("House", Hero().Position() + kForward * 14.f), model);
    const auto& pointers = The<CatchablePointerUI>();
    RunFor(4);
    std::vector<Rect> markers;
    for (const Scarecrow* target : targets) {
        const GameObject* marker = pointers.PointerOf(*target);
        ASSERT_TRUE(marker);
        // A marker may be pushed aside by its neighbours or the HUD, yet it has to stay within
        // three of its own heights of its target and point at him.
        ExpectPointingAt(*marker, *target, "behind the house");
        const Vec2 size = marker->Get<UiRect>().Area().Size() * Canvas::ScaleFactor();
        markers.push_back(Rect::Around(Vec2(marker->Position()), size));
    }
    for (std::size_t one = 0; one < markers.size(); ++one) {
        for (std::size_t other = one + 1; other < markers.size(); ++other) {
            EXPECT_FALSE(markers[one].Overlaps(markers[other])) << one << " and " << other << " overlap";
        }
    }
}

}  // namespace
}  // namespace level
