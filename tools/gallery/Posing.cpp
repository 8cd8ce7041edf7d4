#include "gallery/Posing.h"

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
        for (const Clip::Switch& change : track.switches) {
            if (change.time <= time) part.hidden = !change.shown;
        }
    }
    return {posed, view, std::move(label)};
}

}  // namespace gallery
