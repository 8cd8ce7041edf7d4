/*
 * Checks that the people and animals of the game fit their graphs and the play camera. Spawn puts
 * a model and a graph on one object; the tests then set flags or speeds, let engine time pass, and
 * read back event counts, child objects or the matrices that the renderer draws with. The ray
 * helpers serve the test of the faces, which looks from each eye towards the camera and asks
 * whether the head's mesh is in the way.
 */
#include <fmt/format.h>

#include "art/animals/AnimalGraphs.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "engine/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BuiltGraph.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/model/ModelBuilder.h"
#include "engine/render/ModelRenderer.h"

namespace art {
namespace {

// Parts hidden at rest are left out, so the budget bounds the resting look and not the sum of all
// parts in the model.
int ShownTriangles(const Model& model) {
    int count = 0;
    for (int part = 0; part < int(model.parts.size()); ++part) {
        if (model.IsShownAtRest(part)) count += model.parts[part].mesh.TriangleCount();
    }
    return count;
}

/// Whether the ray meets the triangle in front of its origin.
bool Meets(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    // The Möller–Trumbore test: it solves origin + t * direction = a + u * ab + v * ac by Cramer's
    // rule, sharing one determinant among the three unknowns.
    const Vec3 across = glm::cross(ray.direction, ac);
    const float determinant = glm::dot(ab, across);
    // Near zero, the ray runs along the triangle's plane or the triangle has no area, and the
    // divisions below would blow up. The sign is not looked at, so a triangle is hit from either
    // side.
    if (std::abs(determinant) < 1e-9f) return false;
    const Vec3 fromA = ray.origin - a;
    const float u = glm::dot(fromA, across) / determinant;
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(ray.direction, up) / determinant;
    // With a = (0,0,0), b = (1,0,0), c = (0,1,0) and a ray from (0.25, 0.25, 1) along (0,0,-1), u
    // and v are 0.25 and the distance is 1, a hit. From z = -1 the distance is -1, so the triangle
    // lies behind and does not count.
    return u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, up) / determinant > 0;
}

// The ray is given in world space, so the corners are brought there before the test. The first hit
// ends the search, and a mesh without indices is never hit.
bool Meets(const Ray& ray, const Mesh& mesh, const Mat4& toWorld) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            return Vec3(toWorld * Vec4(mesh.vertices[mesh.indices[i + k]].position, 1));
        };
        if (Meets(ray, corner(0), corner(1), corner(2))) return true;
    }
    return false;
}

// A person who is neither the cowboy nor in one of the two lists falls through to the worker's
// graph.
AnimatorGraphRef GraphOf(Person person) {
    if (person == Person::Cowboy) return CowboyGraph();
    if (std::ranges::find(kCustomers, person) != std::end(kCustomers)) return CustomerGraph();
    if (std::ranges::find(kBandits, person) != std::end(kBandits)) return BanditGraph();
    return WorkerGraph();
}

class CastTest : public EngineTest {
protected:
    // The reference lives no longer than the spawned object, so callers read what they need before
    // they destroy it.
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
        // Inside a lambda this leaves only the lambda: a missing model fails the test without
        // being dereferenced, and the loop goes on to the next one.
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
        // Graphs name their parts as text, which no compiler checks against the model. A negative
        // index means that the model has no part of that name.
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
        // An exact count, not a minimum: 1 also proves that the event does not repeat within the
        // three seconds.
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
        // The layer is optional in a graph, so its weight is raised only where it exists.
        if (animator.HasLayer("FullBodyWork")) animator.SetLayerWeight("FullBodyWork", 1);
        // A second without the flags shows that they cause the event, and not the mere start of
        // the graph.
        RunFor(1);
        EXPECT_EQ(raised, 0) << each.event;
        for (const char* flag : each.flags) animator.SetBool(flag, true);
        RunFor(3);
        EXPECT_EQ(raised, each.inThreeSeconds) << each.event;
        animator.Object().Destroy();
    }
}

/// About the widest of the goods that he carries on his back.
constexpr float kStackRadius = 0.3f;

// The play camera looks down steeply, so a face shows only where its head turns to it, and the hat's brim hides the
// eyes of one that does not lean back far enough.
TEST_F(CastTest, EveryFaceShowsToThePlayCameraWhicheverWayItsOwnerWalksOrRides) {
    const Vec3 camera = OrbitOffset(45, -18, 35);
    // Looking along the negated offset aims the camera at the origin.
    Instantiate([](GameObject& object) { object.Add<Camera>(); }, nullptr, camera, LookRotation(-camera));
    for (Person person : AllValues<Person>()) {
        const ModelRef model = PersonModel(person);
        const int eyes = model->FindPart("Eyes");
        const int head = model->FindPart("Head");
        for (bool rides : {false, true}) {
            if (rides && person != Person::Cowboy) continue;
            for (int way = 0; way < 8; ++way) {
                Animator& figure = Spawn(model, GraphOf(person));
                // The -18 repeats the second argument of OrbitOffset, which ties the headings to
                // the screen; way 2 gives a yaw of 72 degrees.
                figure.Object().SetRotation(Yaw(-18 + 45.f * float(way)));  // Up the screen first.
                figure.SetFloat("Speed", rides ? 1 : 2);
                figure.SetFloat("SpeedMod", 1);
                if (rides) figure.SetLayerWeight("Ride", 1);
                RunFor(1.3f);

                const std::string walker = fmt::format("{} {} at {} degrees on the screen", NameOf(person),
                                                       rides ? "riding" : "walking", 45 * way);
                const ModelRenderer& drawn = figure.Object().Get<ModelRenderer>();
                const Mat4 eyesToWorld = drawn.PartMatrix(eyes);
                // Column 3 of the matrix is the part's origin in the world, and column 2 is its z
                // axis, the way that the eyes look.
                const Vec3 between = eyesToWorld[3];
                // A cosine above 0.5 keeps the gaze within 60 degrees of the line to the camera.
                EXPECT_GT(glm::dot(Normalized(Vec3(eyesToWorld[2])), Normalized(camera - between)), 0.5f) << walker;
                for (float side : kSides) {
                    // Starts far behind, so that the first vertex on this side replaces it and the
                    // foremost one wins. A vertex at x = 0 belongs to neither eye.
                    Vec3 front{0, 0, -1e9f};
                    for (const Vertex& vertex : model->parts[eyes].mesh.vertices) {
                        if (vertex.position.x * side > 0 && vertex.position.z > front.z) front = vertex.position;
                    }
                    const Vec3 seen = Vec3(eyesToWorld * Vec4(front, 1));
                    const Vec3 toCamera = Normalized(camera - seen);
                    // The ray starts a little way towards the camera, lest it meet a surface at
                    // its own starting point. The hat is part of the head's mesh, so one mesh
                    // answers for both.
                    EXPECT_FALSE(
                        Meets({seen + toCamera * 0.004f, toCamera}, model->parts[head].mesh, drawn.PartMatrix(head)))
                        << walker << ": the head or the hat hides the eye on the side " << side;
                }
                // Going up the screen, his stack stands between him and the camera, and his hat keeps out of it.
                if (person == Person::Cowboy && (way <= 1 || way == 7)) {
                    const Mat4 headToWorld = drawn.PartMatrix(head);
                    // The foot comes from the rest pose in the model's space, so the hat's
                    // animated vertices are taken back from the world into the figure's space
                    // before the two are compared.
                    const Vec3 foot = model->RestMatrix(model->FindPart("Stack"))[3];
                    const auto& hat = model->parts[head].mesh.vertices;
                    EXPECT_TRUE(std::none_of(hat.begin(), hat.end(), [&](const Vertex& vertex) {
                        const Vec3 at = figure.Object().ToLocal(Vec3(headToWorld * Vec4(vertex.position, 1)));
                        // The forbidden space is an upright cylinder over the foot, without a top.
                        // A vertex 0.2 aside and 0.2 behind is about 0.28 away and fails; one 0.3
                        // aside and 0.1 behind is about 0.32 away and passes.
                        return at.y > foot.y && DistanceXZ(at, foot) < kStackRadius;
                    })) << walker;
                }
                figure.Object().Destroy();
                RunFrames();
            }
        }
    }
}

TEST_F(CastTest, TheBellyShowsOnlyDuringPregnancy) {
    Animator& cow = Spawn(CowModel(), AnimalGraph(Species::Cow));
    // The last round catches a belly that, once shown, would stay.
    for (bool isPregnant : {false, true, false}) {
        cow.SetBool("Pregnant", isPregnant);
        RunFrames();
        EXPECT_EQ(cow.Object().Child("Belly").IsActive(), isPregnant);
    }
}

}  // namespace
}  // namespace art
