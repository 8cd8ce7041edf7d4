/*
 * Checks the order in which objects and components are created, called, moved and destroyed, and
 * how scenes, events and pointer input fit into a frame. Most tests put Witness components on
 * objects; each writes its name and the call it got into the fixture's journal, which the test
 * then compares entry by entry. Taking the journal also empties it, so a test drops the entries of
 * its set-up before the part it is about.
 */
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes each call it gets into a journal, and can be given something to do in one of them.
class Witness final : public Component {
public:
    struct Setup {
        Journal* journal;
        std::string name;
        int rank = rank::kDefault;
        std::string actsIn;
        Action act;
    };

    explicit Witness(Setup setup) : _setup(std::move(setup)) {}

    void Hear() { Note("heard"); }

private:
    int Rank() const override { return _setup.rank; }
    void OnCreated() override { Note("created"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Note(const std::string& call) {
        // The entry is written before the action runs, so whatever the action causes or writes
        // itself comes later in the journal. With the name "a" and an action in "frame", "a frame"
        // stands ahead of "still there".
        _setup.journal->push_back(_setup.name + " " + call);
        if (call == _setup.actsIn) _setup.act();
    }

    Setup _setup;
};

// A base class so that it can be listed ahead of EngineTest. Bases are built in that order and
// destroyed in reverse, so the journal outlives EngineTest, and a Witness that goes as late as
// EngineTest's destructor still has a journal to write to. As a member of SceneTest it would be
// gone by then.
struct JournalOwner {
    Journal journal;
};

class SceneTest : protected JournalOwner, public EngineTest {
protected:
    Journal Take() { return std::exchange(journal, {}); }
    Witness& AddWitness(GameObject& object, std::string name, std::string actsIn = "", Action act = {}) {
        return object.Add<Witness>({.journal = &journal, .name = name, .actsIn = actsIn, .act = act});
    }
};

TEST_F(SceneTest, CreatesByRankThenInOrderAndStartsEveryoneBeforeAnyFrame) {
    Instantiate([&](GameObject& object) {
        AddWitness(object.AddChild("part"), "part");
        AddWitness(object, "owner");
        // Added last but created first, because its rank goes before the default one. The other
        // two share a rank and keep the order in which they were added, although one sits on a
        // child.
        object.Add<Witness>({.journal = &journal, .name = "ref", .rank = rank::kReferences});
        // Components get no call while the object is still being built, so they can count on
        // finding its other parts in OnCreated.
        EXPECT_TRUE(journal.empty());
    });
    EXPECT_THAT(Take(), ElementsAre("ref created", "part created", "owner created"));
    RunFrames();
    EXPECT_THAT(Take(),
                ElementsAre("ref first", "part first", "owner first", "ref frame", "part frame", "owner frame"));
}

TEST_F(SceneTest, HiddenObjectsAreCreatedWhenFirstShownButAuthoredActiveOnesAlways) {
    GameObject& root = Instantiate([&](GameObject& object) {
        GameObject& worker = object.AddChild("worker");
        // The plate is created first and hides the worker before its turn comes. The worker is
        // created all the same, since it was active when the building ended.
        AddWitness(object, "plate", "created", [&worker] { worker.SetActive(false); });
        AddWitness(worker, "worker");
        // Hidden during the building itself, so its creation waits until it is first shown.
        AddWitness(object.AddChild("barn"), "barn").Object().SetActive(false);
    });
    EXPECT_THAT(Take(), ElementsAre("plate created", "worker created"));
    root.Child("barn").SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("barn created"));
}

TEST_F(SceneTest, DestructionDuringACallbackWaitsForTheEndOfTheFrame) {
    Handle<Witness> victim;
    AddWitness(NewObject(), "a", "frame", [&] {
        // The victim comes later in the same frame. It is still reachable right after Destroy, yet
        // gets no "b frame" any more, only its last two calls once the frame is over.
        if (victim) victim->Object().Destroy();
        journal.emplace_back(victim ? "still there" : "gone");
    });
    victim = AddWitness(NewObject(), "b");
    Take();
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a first", "b first", "a frame", "still there", "b disabled", "b destroyed"));
    EXPECT_FALSE(victim);
    // An emptied handle throws when it is used, rather than leading to a dead object.
    EXPECT_THROW(victim->Hear(), std::logic_error);
}

TEST_F(SceneTest, AChildMovedOutOfADoomedParentSurvives) {
    GameObject& carrier = NewObject();
    const Handle<GameObject> item = carrier.AddChild("item");
    carrier.Destroy();
    // Destroy has only marked the carrier so far. Leaving it before the frame ends takes the item
    // out of what is torn down with it.
    item->SetParent(nullptr);
    RunFrames();
    EXPECT_TRUE(item && !item->IsBeingDestroyed());
}

TEST_F(SceneTest, AThrowingCallbackIsCountedAndTheFrameGoesOn) {
    AddWitness(NewObject(), "a", "frame", [] { throw std::runtime_error("snake bite"); });
    AddWitness(NewObject(), "b");
    RunFrames();
    // The frame went on past the component that threw and reached the next one.
    EXPECT_EQ(journal.back(), "b frame");
    expectedFailures = 1;
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    GameObject& cart = NewObject();
    cart.SetLocalPose({{4, 0, 1}, Yaw(90), Vec3(2)});
    GameObject& crate = NewObject();
    crate.SetPositionAndRotation({6, 0, 1}, Euler({10, 20, 30}));
    crate.SetParent(&cart);
    // The crate is 2 to the right of the cart in the world. Undoing the cart's turn of 90 degrees
    // makes that 2 forward, and its scale of 2 halves it to 1.
    EXPECT_LT(Distance(crate.LocalPosition(), {0, 0, 1}), 1e-5f);
    EXPECT_LT(Distance(EulerAngles(crate.Rotation()), {10, 20, 30}), 1e-3f);
    EXPECT_EQ(crate.WorldScale(), kOne);

    cart.SetLocalScale(0);
    // With a parent scale of 0 there is no local position that leads to the one asked for, as
    // finding it would mean dividing by 0. The crate keeps the local position it had.
    crate.SetPosition(kOne);
    EXPECT_LT(Distance(crate.LocalPosition(), {0, 0, 1}), 1e-5f) << "a collapsed parent must not spoil its children";
}

// A final class is looked up by its exact type, any other by what derives from it too.
TEST_F(SceneTest, FindTellsComponentsApartByClassAndInterface) {
    class Trough : public Component {};
    class StoneTrough final : public Trough {};
    class Ringing {
    public:
        // Not a Component, so a search for it has to get from the component to its other base
        // class.
        virtual ~Ringing() = default;
    };
    class Bell final : public Ringing, public Component {};
    class Lantern final : public Component {};

    GameObject& yard = NewObject();
    Trough& wooden = yard.Add<Trough>();
    StoneTrough& stone = yard.Add<StoneTrough>();
    Bell& bell = yard.Add<Bell>();
    StoneTrough& below = yard.AddChild("pen").Add<StoneTrough>();

    EXPECT_EQ(yard.Find<Trough>(), &wooden);
    EXPECT_EQ(yard.Find<StoneTrough>(), &stone);
    EXPECT_EQ(yard.Find<const StoneTrough>(), &stone);
    EXPECT_EQ(yard.Find<Bell>(), &bell);
    EXPECT_EQ(yard.Find<Ringing>(), static_cast<Ringing*>(&bell));
    EXPECT_EQ(yard.Find<Lantern>(), nullptr);
    EXPECT_EQ(below.Object().FindInParents<Bell>(), &bell);
    EXPECT_THAT(yard.FindAllInChildren<StoneTrough>(), ElementsAre(&stone, &below));
    // The object's own components come first, in the order they were added, then those of its
    // children.
    EXPECT_THAT(yard.FindAllInChildren<Trough>(), ElementsAre(&wooden, &stone, &below));
}

TEST_F(SceneTest, ASingleLoadReplacesEverythingButWhatIsKept) {
    Scenes& scenes = Shared<Scenes>();
    scenes.Register("splash", [&](GameObject& root) {
        scenes.KeepAcrossScenes(AddWitness(root.AddChild("music"), "music").Object());
    });
    scenes.Register("ranch", [&](GameObject& root) { AddWitness(root, "ranch"); });
    scenes.Load("splash");
    scenes.LoadAdditive("ranch");
    // The three loads only queue up until the next frame, which carries them out in turn. This
    // last one goes by index, 0 being the scene registered first. It removes the ranch and builds
    // the splash scene again, while the kept music of the first load stays, so a second one is
    // created beside it.
    scenes.Load(0);
    EXPECT_TRUE(journal.empty());
    RunFrames();
    EXPECT_THAT(Take(),
                ElementsAre("music created", "ranch created", "ranch disabled", "ranch destroyed", "music created"));
    EXPECT_EQ(scenes.ActiveName(), "splash");
}

TEST_F(SceneTest, ARaiseCallsItsSnapshotAndNeverADestroyedTarget) {
    Event<int> bell;
    Witness& late = AddWitness(NewObject(), "late");
    Witness& second = AddWitness(NewObject(), "second");
    Witness& first = AddWitness(NewObject(), "first", "heard", [&] {
        // Both changes count from the next Invoke on: this one still calls the second listener and
        // does not yet call the late one.
        bell.Unsubscribe(&second, &Witness::Hear);
        bell.Subscribe(&late, &Witness::Hear);
    });
    bell.Subscribe(&first, &Witness::Hear);
    bell.Subscribe(&second, &Witness::Hear);
    Take();
    bell.Invoke(1);
    EXPECT_THAT(Take(), ElementsAre("first heard", "second heard"));

    // It is never unsubscribed, so the event itself has to pass over a target that no longer
    // exists.
    first.RemoveComponent();
    RunFrames();
    Take();
    bell.Invoke(2);
    EXPECT_THAT(Take(), ElementsAre("late heard"));
}

TEST_F(SceneTest, ATapWithinOneFrameIsStillSeen) {
    Shared<Input>().Press({10, 10});
    Shared<Input>().Drag({20, 10});
    Shared<Input>().Release();
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed());
    // The first frame reports the press where it happened, not where the drag went. The release is
    // held back for the frame after, or a quick tap would begin and end unseen.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    RunFrames();
    EXPECT_TRUE(Input::PointerReleased());
}

}  // namespace
}  // namespace engine
