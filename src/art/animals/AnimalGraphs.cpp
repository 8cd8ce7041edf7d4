/*
 * Builds animator graphs from clips and named parameters, and keeps each in a function-local
 * static, so the first call does the work and later ones get the kept result. Movement goes on the
 * base layer. Blinking and the pregnant belly sit on layers of their own, so they carry on
 * whatever state the body is in.
 */
#include "art/animals/AnimalGraphs.h"

#include <array>

#include "art/Blink.h"
#include "art/animals/AnimalClips.h"

namespace art {
namespace {

using Layer = AnimatorGraph::Layer;

constexpr float kStanding = 0.1f;
// For the states that lie down or lower the head; shearing and milking take the default time.
constexpr float kSettlingSeconds = 0.4f;

void AddBlinking(AnimatorGraph& graph) {
    graph.AddLayer("Face").Add("blink", Blink()).OffsetBy("IdleOffset");
}

// "slim" comes first and hides the belly until "Pregnant" is set. The settling time is 0 because a
// part is either shown or hidden, with nothing in between to ease through.
void AddPregnancy(AnimatorGraph& graph) {
    Layer& belly = graph.AddLayer("Pregnancy");
    belly.Add("slim", Clip::Loop(1).Hide("Belly"));
    belly.AddWhile("Pregnant", "pregnant", Clip::Loop(1.6f).Show("Belly").Pulse("Belly", Vec3(0.035f)), 0);
}

AnimatorGraphRef BuildAnimalGraph(Species species, Age age) {
    const AnimalClips clips(species, age);
    AnimatorGraph graph;
    Layer& body = graph.AddLayer("Base Layer");
    // The walk appears twice, the second time squeezed into half a second, so the legs quicken
    // before the gallop takes over. A speed of 3 falls midway between the brisk walk at 2 and the
    // gallop at 4.
    body.AddBlend("move", "Speed",
                  {{0, clips.Idle()}, {0.6f, clips.Walk()}, {2, clips.Walk().Lasting(0.5f)}, {4, clips.Gallop()}})
        .OffsetBy("IdleOffset");
    body.AddWhile("ChildBorn", "newborn", clips.Lie(), kSettlingSeconds);
    body.AddWhile("BirthProcess", "birth", clips.GiveBirth(), kSettlingSeconds);
    body.AddWhile("Shearing", "shearing", clips.BeSheared());
    body.AddWhile("Lactation", "lactation", clips.BeMilked());
    body.AddWhile("Eat", "eat", clips.Eat(), kSettlingSeconds).OffsetBy("IdleOffset");
    AddPregnancy(graph);
    AddBlinking(graph);
    return graph.Build();
}

}  // namespace

AnimatorGraphRef AnimalGraph(Species species, Age age) {
    // The first call builds both ages of every species listed. The list must follow the order of
    // `Species`, and each pair that of `Age`, since the lookup goes by number: a young donkey is
    // row 5, column 1. A species left out at the end would make `at` throw.
    static const auto graphs = [] {
        std::vector<std::array<AnimatorGraphRef, 2>> built;
        for (Species each : {Species::Cow, Species::Horse, Species::Sheep, Species::Buffalo, Species::Pig,
                             Species::Donkey, Species::Bear}) {
            built.push_back({BuildAnimalGraph(each, Age::Adult), BuildAnimalGraph(each, Age::Young)});
        }
        return built;
    }();
    return graphs.at(int(species)).at(int(age));
}

// Speed here is a share of full pace, not units a second, so the stops lie closer together than in
// `AnimalGraph`.
AnimatorGraphRef MountGraph() {
    static const AnimatorGraphRef built = [] {
        const AnimalClips clips(Species::Horse, Age::Adult);
        AnimatorGraph graph;
        graph.AddLayer("Base Layer")
            .AddBlend("move", "Speed", {{0, clips.Idle()}, {0.2f, clips.Walk()}, {0.8f, clips.Gallop()}});
        AddBlinking(graph);
        return graph.Build();
    }();
    return built;
}

AnimatorGraphRef ReinsGraph() {
    static const AnimatorGraphRef built = [] {
        const auto sway = [](float seconds, float degrees) {
            return Clip::Loop(seconds).Swing("Straps", {degrees, 0, 0});
        };
        AnimatorGraph graph;
        graph.AddLayer("Base Layer").AddBlend("sway", "Speed", {{0, sway(2, 1.5f)}, {1, sway(0.46f, 7)}});
        return graph.Build();
    }();
    return built;
}

AnimatorGraphRef BirdGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        Layer& body = graph.AddLayer("Base Layer");
        body.Add("idle", birds::Idle()).OffsetBy("IdleOffset");
        body.Add("run", birds::Run()).SpeedBy("SpeedMod");
        body.Add("peck", birds::Peck());
        body.From("idle", "run").WhenAbove("Speed", kStanding);
        body.From("run", "idle").WhenBelow("Speed", kStanding);
        body.From("idle", "peck").OnTrigger("Feed");
        body.From("peck", "run").WhenAbove("Speed", kStanding);
        body.From("peck", "idle").AtEnd();

        // These hold whatever the speed last was.
        body.Add("nesting", birds::Lay());
        body.Add("carried", birds::Carried()).OffsetBy("IdleOffset");
        // Nesting wins when both bools are set, as "carried" also demands that "Nesting" be off.
        // Without that, the two states would each have a claim on the bird at once.
        body.FromAny("nesting").When("Nesting");
        body.FromAny("carried").When("Catched").Unless("Nesting");
        body.From("nesting", "idle").Unless("Nesting");
        body.From("carried", "idle").Unless("Catched");
        AddBlinking(graph);
        return graph.Build();
    }();
    return built;
}

}  // namespace art
