#include "art/animals/AnimalGraphs.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "engine/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BuiltGraph.h"
#include "engine/render/ModelRenderer.h"

namespace art {
namespace {

int ShownTriangles(const Model& model) {
    int count = 0;
    for (int part = 0; part < int(model.parts.size()); ++part) {
        if (model.IsShownAtRest(part)) count += model.parts[part].mesh.TriangleCount();
    }
    return count;
}

class CastTest : public EngineTest {
protected:
    Animator& Spawn(ModelRef model, AnimatorGraphRef graph) {
        return Instantiate([&](GameObject& object) {
                   object.Add<ModelRenderer>({.model = model});
                   object.Add<Animator>({.graph = graph});
               })
            .Get<Animator>();
    }
};

TEST_F(CastTest, EveryoneStandsOnTheGroundWithinTheTriangleBudget) {
    const auto check = [](const ModelRef& model, int budget) {
        ASSERT_TRUE(model);
        EXPECT_LE(ShownTriangles(*model), budget) << model->name;
        EXPECT_NEAR(model->ComputeBounds().min.y, 0, 0.02f) << model->name;
    };
    for (Person person : AllValues<Person>()) check(PersonModel(person), 2050);
    for (const ModelRef& model : {CowModel(), CowModel(1, Age::Young), HorseModel(2), SheepModel(), BuffaloModel(),
                                  TurkeyModel(), ChickModel()}) {
        check(model, 1650);
    }
}

TEST_F(CastTest, GraphsMoveOnlyPartsThatTheirModelsHave) {
    const std::pair<ModelRef, AnimatorGraphRef> pairs[] = {
        {PersonModel(Person::Cowboy), CowboyGraph()},
        {PersonModel(Person::Plowman), WorkerGraph()},
        {PersonModel(Person::Lady), CustomerGraph()},
        {PersonModel(Person::Bandit), BanditGraph()},
        {PersonModel(Person::Milkmaid), MilkingGraph()},
        {PersonModel(Person::Barber), ShearingGraph()},
        {PersonModel(Person::Butcher), ChoppingGraph()},
        {PersonModel(Person::Builder), HammeringGraph()},
        {CowModel(), AnimalGraph(Species::Cow)},
        {SheepModel(), AnimalGraph(Species::Sheep)},
        {SaddledHorse(), MountGraph()},
        {SaddledHorse(), ReinsGraph()},
        {TurkeyModel(), BirdGraph()},
        {ChickModel(), BirdGraph()},
    };
    for (const auto& [model, graph] : pairs) {
        for (const std::string& part : graph->parts) EXPECT_GE(model->FindPart(part), 0) << model->name << ": " << part;
    }
}

TEST_F(CastTest, TheEventsThatTheGameWaitsForArrive) {
    const ModelRef cowboy = PersonModel(Person::Cowboy);
    const struct {
        ModelRef model;
        AnimatorGraphRef graph;
        std::vector<const char*> flags;
        const char* event;
        int inThreeSeconds;
    } cases[] = {
        {cowboy, CowboyGraph(), {"LassoFixed"}, "Thrown", 1},
        {cowboy, CowboyGraph(), {"Rope", "LassoIdle", "LassoFixed"}, "Thrown", 1},
        {cowboy, CowboyGraph(), {"Dig"}, "OnDrippingEnded", 1},
        {PersonModel(Person::Plowman), WorkerGraph(), {"Sowing"}, "OnSowedAnimation", 4},
        {PersonModel(Person::Butcher), ChoppingGraph(), {"Progress", "SpeedMod"}, "OnHit", 3},
        {SaddledHorse(), MountGraph(), {"Speed"}, "OnStep", 7},
        {CowModel(), AnimalGraph(Species::Cow), {"Pregnant", "BirthProcess"}, "Play", 1},
    };
    for (const auto& each : cases) {
        Animator& animator = Spawn(each.model, each.graph);
        int raised = 0;
        animator.On(each.event).Subscribe(this, [&] { ++raised; });
        if (animator.HasLayer("FullBodyWork")) animator.SetLayerWeight("FullBodyWork", 1);
        RunFor(1);
        EXPECT_EQ(raised, 0) << each.event;
        for (const char* flag : each.flags) animator.SetBool(flag, true);
        RunFor(3);
        EXPECT_EQ(raised, each.inThreeSeconds) << each.event;
        animator.Object().Destroy();
    }
}

TEST_F(CastTest, TheBellyShowsOnlyDuringPregnancy) {
    Animator& cow = Spawn(CowModel(), AnimalGraph(Species::Cow));
    for (bool isPregnant : {false, true, false}) {
        cow.SetBool("Pregnant", isPregnant);
        RunFrames();
        EXPECT_EQ(cow.Object().Child("Belly").IsActive(), isPregnant);
    }
}

}  // namespace
}  // namespace art
