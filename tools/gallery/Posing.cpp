/*
 * Makes exhibits of models in mid-movement, each on a copy, so that the model passed in keeps its
 * own rest pose. Either a clip is sampled at one moment and laid over the rest pose, or an
 * animator graph runs in a temporary engine and the poses it reaches are copied back by part name.
 */
#include "gallery/Posing.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Engine.h"

namespace gallery {

Exhibit Posed(const Model& model, std::string label, const Clip& clip, float time, IconView view) {
    auto posed = std::make_shared<Model>(model);
    for (const Clip::Track& track : clip.Tracks()) {
        const int index = model.FindPart(track.part);
        if (index < 0) continue;
        ModelPart& part = posed->parts[index];
        part.rest.position += clip.OffsetAt(track.position, time);
        part.rest.rotation *= Euler(clip.OffsetAt(track.rotation, time));
        part.rest.scale *= clip.FactorAt(track.scale, time);
        // The last listed switch at or before `time` wins: with hide at 0.2 and show at 0.6, a
        // time of 0.5 leaves the part hidden.
        for (const Clip::Switch& change : track.switches) {
            if (change.time <= time) part.hidden = !change.shown;
        }
    }
    return {posed, view, std::move(label)};
}

Exhibit Played(const ModelRef& model, std::string label, const AnimatorGraphRef& graph, float screenDegrees,
               const std::vector<std::pair<std::string, float>>& parameters) {
    constexpr float kPitch = 45;
    constexpr float kYaw = -18;
    Engine engine;
    const Vec3 offset = OrbitOffset(kPitch, kYaw, 35);
    Instantiate([&](GameObject& eye) { eye.Add<Camera>(); }, nullptr, offset, LookRotation(-offset));
    // The figure turns with the camera's yaw added, so 30 screen degrees give it a yaw of 12,
    // while the exhibit's view takes the plain 30.
    GameObject& figure = Instantiate(
        [&](GameObject& object) {
            object.Add<ModelRenderer>({.model = model});
            object.Add<Animator>({.graph = graph});
        },
        nullptr, kZero, Yaw(kYaw + screenDegrees));
    for (const auto& [name, value] : parameters) figure.Get<Animator>().SetFloat(name, value);
    for (int frame = 0; frame < 60; ++frame) engine.Step(1.f / 60);

    auto posed = std::make_shared<Model>(*model);
    // Part 0 keeps its rest pose.
    for (std::size_t i = 1; i < posed->parts.size(); ++i) {
        ModelPart& part = posed->parts[i];
        if (const GameObject* object = figure.FindChild(part.name)) {
            part.rest = object->LocalPose();
            part.hidden = !object->IsActiveSelf();
        }
    }
    return {posed, {.yaw = screenDegrees, .pitch = kPitch, .outline = 0}, std::move(label)};
}

}  // namespace gallery
