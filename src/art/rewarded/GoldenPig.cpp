/*
 * Makes the golden pig by recolouring a copy of the ordinary young pig, and gives it a graph of
 * that pig's own clips with a layer for panting on top.
 */
#include "art/rewarded/GoldenPig.h"

#include "art/animals/AnimalClips.h"
#include "art/animals/Animals.h"
#include "engine/model/ModelCache.h"

namespace art {
namespace {

constexpr Vec3 kGoldDeep{0.78f, 0.5f, 0.1f};
constexpr Vec3 kGoldBright{1, 0.9f, 0.45f};
/// Darker than this, a colour is an eye or a nostril.
constexpr float kKeptDarkness = 0.22f;

Color8 Gilded(Color8 color) {
    const float light = (0.3f * float(color.r) + 0.59f * float(color.g) + 0.11f * float(color.b)) / 255;
    if (light < kKeptDarkness) return color;
    // Stretches the brightness left above the threshold over the whole range of gold. A grey of
    // 155 has a brightness of 0.61, lands halfway and becomes roughly {226, 178, 70}; white
    // becomes the brightest gold.
    const Vec3 gold = glm::mix(kGoldDeep, kGoldBright, Clamp01((light - kKeptDarkness) / (1 - kKeptDarkness)));
    return {std::uint8_t(gold.r * 255), std::uint8_t(gold.g * 255), std::uint8_t(gold.b * 255), color.a};
}

}  // namespace

ModelRef GoldenPigModel() {
    return KeptModel([] {
        // A copy, because the recolouring below would otherwise gild the ordinary pigs too.
        auto gilded = std::make_shared<Model>(*PigModel(0, Age::Young));
        gilded->name = "GoldenPig";
        for (ModelPart& part : gilded->parts) {
            for (Vertex& vertex : part.mesh.vertices) vertex.color = Gilded(vertex.color);
        }
        return ModelRef(std::move(gilded));
    });
}

AnimatorGraphRef GoldenPigGraph() {
    static const AnimatorGraphRef built = [] {
        // Species and age must match the model above, since the clips are made for that body.
        const AnimalClips clips(Species::Pig, Age::Young);
        AnimatorGraph graph;
        AnimatorGraph::Layer& body = graph.AddLayer("Base Layer");
        body.AddBlend("move", "MoveSpeed", {{0, clips.Idle()}, {0.5f, clips.Walk()}, {1.5f, clips.Gallop()}});
        body.Add("carried", clips.Lie());
        // No transition leads out of "carried", so the trigger leaves it lying.
        body.FromAny("carried").OnTrigger("CalfPose");
        // Out of breath on the run: it bobs its head a little faster than its legs.
        AnimatorGraph::Layer& breath = graph.AddLayer("Breath").Mask({"Head"});
        breath.Add("calm");
        breath.AddWhile("IsRunning", "panting", Clip::Loop(0.3f).Pulse("Head", Vec3(0.04f)), 0.1f);
        return graph.Build();
    }();
    return built;
}

}  // namespace art
