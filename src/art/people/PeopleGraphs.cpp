/*
 * Assembles the animator graphs for people from the clips in PeopleClips.h. Helpers each add
 * layers to a graph passed by reference, and since later layers lie over earlier ones, the order
 * of the calls decides what covers what. The public functions build a graph on their first call
 * and return that same one afterwards. The game steers it through parameters, triggers and layer
 * weights, so the strings here are a contract with it.
 */
#include "art/people/PeopleGraphs.h"

#include "art/Blink.h"
#include "art/people/PeopleClips.h"

namespace art {
namespace {

using namespace people;
using Layer = AnimatorGraph::Layer;

/// The values of "Speed" at which someone fully walks and fully runs.
struct Paces {
    float walk;
    float run;
};

// Speeds between the two paces blend: by velocity, 2.25 is halfway from walk to run. The values
// must rise from zero through `walk` to `run`.
constexpr Paces kByVelocity{1, 3.5f};
constexpr Paces kByJoystick{0.25f, 0.9f};
constexpr float kStanding = 0.1f;

void AddMovement(Layer& layer, Paces paces) {
    layer.AddBlend("move", "Speed", {{0, Idle()}, {paces.walk, Walk()}, {paces.run, Run()}}).OffsetBy("IdleOffset");
}

/// However a person goes, his head turns partly round to the camera and leans back from it, so that his face shows
/// under his hat from above, his goods show past it, and he looks back over a shoulder as he walks away.
const AnimatorGraph::CameraTurn kHeadTurn{.part = "Head", .share = 0.7f, .mostDegrees = 125, .leanDegrees = 18};

void AddExpressions(AnimatorGraph& graph) {
    graph.TurnTowardsCamera(kHeadTurn);

    Layer& gestures = graph.AddLayer("Gestures");
    // A state without a clip lets the layers below show through; "free", "rest" and "calm" do the
    // same elsewhere.
    gestures.Add("none");
    gestures.AddWhile("Talk", "talk", Talk());
    gestures.Add("wave", Wave());
    gestures.Add("cheer", Cheer());
    gestures.FromAny("wave").OnTrigger("Wave");
    gestures.FromAny("cheer").OnTrigger("Cheer");
    gestures.From("wave", "none").AtEnd();
    // `Cheer` is a loop of one short jump, so it is left after a set time and not at the end of a
    // run as the wave is.
    gestures.From("cheer", "none").After(2);

    // Blinking shares the idle offset, so that a crowd does not blink in unison.
    graph.AddLayer("Face").Add("blink", Blink()).OffsetBy("IdleOffset");
}

// "Speed" runs from 0 to 1 here, so this suits a graph driven by the joystick. No transition leads
// to the mounts or the dismount, so they have to be entered by name; a mount then passes to "ride"
// by itself, while "finish_ride" stays until something else takes over.
void AddRiding(AnimatorGraph& graph) {
    Layer& ride = graph.AddLayer("Ride", 0);
    ride.AddBlend("ride", "Speed", {{0, Ride()}, {1, Gallop()}});
    ride.Add("start_ride_left", Mount(-1));
    ride.Add("start_ride_right", Mount(1));
    ride.Add("finish_ride", Dismount());
    ride.From("start_ride_left", "ride").AtEnd();
    ride.From("start_ride_right", "ride").AtEnd();
}

void AddSeats(AnimatorGraph& graph) {
    graph.AddLayer("FarmCart", 0).Add("drive", DriveCart());

    Layer& trolley = graph.AddLayer("Trolley", 0);
    trolley.Add("stand", Idle());
    trolley.Add("jump", Hop());
    trolley.Add("seatPose", Sit());
    trolley.FromAny("jump").OnTrigger("Jump");
    trolley.From("jump", "seatPose").AtEnd();
}

/// The lasso has a layer above the other chores, so that none of them can hold up a throw.
void AddArms(AnimatorGraph& graph) {
    Layer& arms = graph.AddLayer("Arms");
    arms.Add("free");
    arms.AddWhile("Delivery", "carry", Carry());
    arms.AddWhile("Rope", "lead", Lead());
    arms.AddWhile("CatchingBirds", "reach", ReachForBirds());

    Layer& lasso = graph.AddLayer("Lasso");
    lasso.Add("coiled");
    // The flag holds the throw for as long as it is set, unlike a trigger. The fade is short
    // because the wind-up is over within 0.14 s and a slow one would hide it.
    lasso.FromAny("throw").When("LassoFixed").Fade(0.05f);
    lasso.AddWhile("LassoIdle", "spin", SpinLasso());
    lasso.Add("throw", ThrowLasso());
    lasso.From("throw", "coiled").Unless("LassoFixed");
}

// Legs and arms are switched separately: the steps show once the layer's weight is raised, the
// arms while "Sowing" is set. The steps are at full strength from a speed of 0.1, and half mixed
// with standing at 0.05.
void AddSowing(AnimatorGraph& graph) {
    graph.AddLayer("SowingLegs", 0).AddBlend("sowing_steps", "Speed", {{0, Idle()}, {kStanding, SowingSteps()}});

    Layer& arms = graph.AddLayer("Sowing");
    arms.Add("free");
    arms.AddWhile("Sowing", "sow", Sow());
}

void AddFullBodyWork(AnimatorGraph& graph) {
    Layer& work = graph.AddLayer("FullBodyWork", 0);
    // Work shows only with both the layer's weight raised and one of these flags set.
    work.Add("rest");
    work.AddWhile("Dig", "dig", Dig());
    work.AddWhile("Mine", "mine", Mine());
    work.AddWhile("RvIdle", "beckon", Beckon());
}

/// Fills in for the others once the fisher blends it in; his rod's own graph moves in step.
void AddFishing(AnimatorGraph& graph) {
    Layer& fishing = graph.AddLayer("Fishing", 0);
    fishing.Add("hold", HoldRod());
    fishing.Add("cast", CastRod());
    fishing.AddWhile("FishingBiting", "tug", TugRod());
    fishing.FromAny("cast").OnTrigger("FishingThrow").Fade(0.05f);
    fishing.From("cast", "hold").AtEnd();
    // From any state, so a miss cuts short a cast or a tug alike.
    fishing.FromAny("hold").OnTrigger("FishingMissed").Fade(0.1f);
}

// Plays the same blend twice, the second time on hips and legs alone, so that the legs have a
// weight of their own. Both need the same paces, or the legs would part company with the body.
// These layers come first because everything else lies over them.
AnimatorGraph Walker(Paces paces) {
    AnimatorGraph graph;
    AddMovement(graph.AddLayer("Base Layer"), paces);
    AddMovement(graph.AddLayer("Legs").Mask({"Hips", "LegLeft", "LegRight"}), paces);
    return graph;
}

AnimatorGraphRef WithChores(AnimatorGraph graph) {
    // The order is what counts here. Arms come after seats, so he can carry something while
    // seated; full-body work and fishing come after the expressions, so at full weight they cover
    // a wave or a chat.
    AddSeats(graph);
    AddArms(graph);
    AddSowing(graph);
    AddExpressions(graph);
    AddFullBodyWork(graph);
    AddFishing(graph);
    return graph.Build();
}

AnimatorGraphRef WorkOnTheSpot(Clip work, const char* tool = nullptr, const char* speedParameter = "") {
    AnimatorGraph graph;
    Layer& body = graph.AddLayer("Base Layer");
    body.Add("idle", Idle()).OffsetBy("IdleOffset");
    body.AddWhile("Progress", "work", std::move(work)).SpeedBy(speedParameter);
    // Tools are drawn as hidden parts, so a still clip on its own layer keeps this one shown, at
    // work or idle. The name must be one from the table in Tools.cpp. Without a tool there is no
    // such layer.
    if (tool) graph.AddLayer("Tool").Add("held", Clip::Loop(1).Show(tool));
    AddExpressions(graph);
    return graph.Build();
}

}  // namespace

AnimatorGraphRef WorkerGraph() {
    static const AnimatorGraphRef graph = WithChores(Walker(kByVelocity));
    return graph;
}

AnimatorGraphRef CowboyGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph = Walker(kByJoystick);
        AddRiding(graph);
        // A flourish as he puts on another skin.
        Layer& dressing = graph.AddLayer("Dressing");
        dressing.Add("dressed");
        dressing.Add("show_off", Cheer());
        dressing.FromAny("show_off").OnTrigger("SkinChanged");
        dressing.From("show_off", "dressed").After(1.2f);
        // Added last, so the chores lie over both the saddle and the flourish.
        return WithChores(std::move(graph));
    }();
    return built;
}

AnimatorGraphRef CustomerGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        Layer& body = graph.AddLayer("Base Layer");
        body.Add("idle", Idle()).OffsetBy("IdleOffset");
        // Brisk, because an ordinary customer plays it at half pace.
        body.Add("walk", Walk().Lasting(0.34f)).SpeedBy("SpeedMod");
        // The states switch and do not blend, so "Speed" only decides whether he walks; "SpeedMod"
        // sets the pace. At half pace the 0.34 s walk takes 0.68 s, close to the 0.66 s of `Walk`
        // itself.
        body.From("idle", "walk").WhenAbove("Speed", kStanding);
        body.From("walk", "idle").WhenBelow("Speed", kStanding);
        AddExpressions(graph);
        return graph.Build();
    }();
    return built;
}

AnimatorGraphRef BanditGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph = Walker(kByVelocity);
        Layer& arms = graph.AddLayer("Arms");
        arms.Add("free");
        arms.AddWhile("Catched", "tied", Tied());
        arms.AddWhile("Rope", "lead", Lead());
        AddExpressions(graph);

        // Above the expressions, so that a fright is not hidden by a gesture. The trigger "Catch"
        // only startles him; the bool "Catched" keeps his arms tied.
        Layer& fright = graph.AddLayer("Fright");
        fright.Add("calm");
        fright.Add("startle", Startle());
        fright.FromAny("startle").OnTrigger("Catch").Fade(0.05f);
        fright.From("startle", "calm").AtEnd();
        return graph.Build();
    }();
    return built;
}

AnimatorGraphRef MilkingGraph() {
    static const AnimatorGraphRef graph = WorkOnTheSpot(Milk());
    return graph;
}

AnimatorGraphRef ShearingGraph() {
    static const AnimatorGraphRef graph = WorkOnTheSpot(Shear(), "Shears");
    return graph;
}

AnimatorGraphRef HammeringGraph() {
    static const AnimatorGraphRef graph = WorkOnTheSpot(Hammer(), "Hammer");
    return graph;
}

AnimatorGraphRef ChoppingGraph() {
    static const AnimatorGraphRef graph = WorkOnTheSpot(Chop(), "Cleaver", "SpeedMod");
    return graph;
}

}  // namespace art
