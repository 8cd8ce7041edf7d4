/*
 * Shows a model on a game object and lets it be swapped, morphed and recoloured. A model of one
 * part is drawn at the object itself and leaves _parts empty; one of several parts gets an object
 * for each, in the model's order, so that one index serves the parts, their objects and the morph.
 * Changes to model, material or morph raise _edits, which Appearance mixes with the pose versions
 * into a single number to compare.
 */
#include "engine/render/ModelRenderer.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Guards every way in for a model, so the rest of the code may read parts[0] unchecked.
ModelRef Required(ModelRef model) {
    if (!model || model->parts.empty()) throw std::invalid_argument("A model renderer needs a model");
    return model;
}

/// The stretch and shift that make `mesh` fill the box of `other`.
Pose Fit(const Mesh& mesh, const Mesh& other) {
    const Bounds own = mesh.ComputeBounds();
    const Bounds wanted = other.ComputeBounds();
    if (own.IsEmpty()) return {};
    // With nothing to start from, the mesh is shrunk to a point at its own centre and grows out of
    // that.
    if (wanted.IsEmpty()) return {.position = own.Center(), .scale = kZero};
    const Vec3 thinnest(1e-3f);
    // The floor keeps a flat mesh from dividing by zero.
    const Vec3 scale = glm::max(wanted.Size(), thinnest) / glm::max(own.Size(), thinnest);
    // A box from 2 to 4 that is to fill 3 to 7 gets scale 2 and shift 5 - 3 * 2 = -1, which takes
    // 2 to 3 and 4 to 7.
    return {.position = wanted.Center() - own.Center() * scale, .scale = scale};
}

ModelRenderer& AddModelChild(GameObject& parent, ModelRenderer::Setup setup, Vec3 position, float yaw) {
    GameObject& child = parent.AddChild(Required(setup.model)->name, position, Yaw(yaw));
    return child.Add<ModelRenderer>(std::move(setup));
}

}  // namespace

ModelRenderer::ModelRenderer(Setup setup) : _setup(std::move(setup)) {
    Required(_setup.model);
}

GameObject& ModelRenderer::Part(std::string_view name) const {
    const int index = _setup.model->FindPart(name);
    if (GameObject* part = index < 0 ? nullptr : FindPart(index)) return *part;
    throw std::out_of_range(fmt::format("The model '{}' has no part '{}'", _setup.model->name, name));
}

void ModelRenderer::SetModel(ModelRef model) {
    const ModelRef old = std::exchange(_setup.model, Required(std::move(model)));
    if (old == _setup.model) return;
    // The poses in _morph go by the old model's part indices, so a running morph has to end before
    // the parts change.
    _morphing.Complete();
    ++_edits;

    std::vector<Handle<GameObject>> oldParts = std::exchange(_parts, {});
    if (_setup.model->parts.size() > 1) {
        for (const ModelPart& part : _setup.model->parts) {
            // The root takes over the old root whatever its name, and other parts are matched by
            // name. The exchange empties the handle, so an object is adopted once at most and is
            // not among the left-overs destroyed below.
            const int match = oldParts.empty() ? -1 : part.parent < 0 ? 0 : old->FindPart(part.name);
            _parts.emplace_back(AdoptPart(part, match < 0 ? nullptr : std::exchange(oldParts[match], {}).Get()));
        }
    }
    for (const Handle<GameObject>& leftOver : oldParts) {
        if (leftOver) leftOver->Destroy();
    }
}

Tween ModelRenderer::MorphFrom(const engine::Model& form, float seconds) {
    _morphing.Complete();
    const Mesh nothing;
    std::vector<Pose> starts;
    for (const ModelPart& part : _setup.model->parts) {
        const int match = part.parent < 0 ? 0 : form.FindPart(part.name);
        starts.push_back(Fit(part.mesh, match < 0 ? nothing : form.parts.at(match).mesh));
    }
    // Set at once, so the old form already shows before the tween's first call.
    _morph = starts;
    ++_edits;
    _morphing = Tween::Progress(*this, seconds, [this, starts](float t) {
        ++_edits;
        _morph.clear();
        // An empty _morph means no morph, so PartMatrix is back to the plain matrix at the end.
        if (t == 1) return;
        for (const Pose& start : starts) {
            // A part that starts at scale 2 is at 1.5 halfway through.
            _morph.push_back({.position = Lerp(start.position, kZero, t), .scale = Lerp(start.scale, kOne, t)});
        }
    });
    return _morphing;
}

void ModelRenderer::SetMaterial(const engine::Material& material) {
    if (std::exchange(_setup.material, material) != material) ++_edits;
}

void ModelRenderer::SetOpacity(float opacity) {
    if (std::exchange(_setup.material.opacity, opacity) != opacity) ++_edits;
}

Tween ModelRenderer::Flash(Color color, float seconds) {
    // Fades from the colour's own alpha to 0, replacing any flash the material had.
    return Tween::Value(*this, color.a, 0, seconds, [this, color](float strength) {
        _setup.material.flash = color.WithAlpha(strength);
        ++_edits;
    });
}

Bounds ModelRenderer::WorldBounds() const {
    Bounds bounds;
    for (int index = 0; index < Count(_setup.model->parts); ++index) {
        const GameObject* part = FindPart(index);
        const Mesh& mesh = _setup.model->parts[index].mesh;
        // Skips parts that are empty, gone or switched off. The renderer's own object counts even
        // when inactive.
        if (mesh.vertices.empty() || !part || (part != &Object() && !part->IsActiveSelf())) continue;
        bounds.Include(mesh.ComputeBounds().Transformed(PartMatrix(index)));
    }
    return bounds;
}

Mat4 ModelRenderer::PartMatrix(int index) const {
    // Follows the part's handle unchecked, so callers first have to make sure that the part still
    // exists, as WorldBounds does.
    const Mat4 matrix =
        _parts.empty() ? Object().WorldMatrix() * _setup.model->parts[0].rest.Matrix() : _parts[index]->WorldMatrix();
    // The morph stands on the right and so acts in the mesh's own space, before the part is
    // placed.
    return _morph.empty() ? matrix : matrix * _morph[index].Matrix();
}

std::uint64_t ModelRenderer::Appearance() const {
    constexpr std::uint64_t kMixer = 0x100000001B3;
    std::uint64_t digest = (_edits * kMixer + Object().Layer()) * kMixer + Object().PoseVersion();
    for (const Handle<GameObject>& part : _parts) {
        // The added 1 tells an active part at pose version 0 from one that is hidden or gone,
        // which counts as 0.
        digest = digest * kMixer + (part && part->IsActive() ? part->PoseVersion() + 1 : 0);
    }
    return digest;
}

void ModelRenderer::OnAttached() {
    if (_setup.model->parts.size() == 1) return;
    for (const ModelPart& part : _setup.model->parts) _parts.emplace_back(AdoptPart(part, nullptr));
}

GameObject& ModelRenderer::AdoptPart(const ModelPart& part, GameObject* existing) {
    // A parent has to come before its children in the model's list, since it is looked up among
    // the parts adopted so far.
    GameObject& parent = part.parent < 0 ? Object() : *_parts.at(part.parent);
    GameObject& object = existing ? *existing : parent.AddChild(part.name);
    if (object.Parent() != &parent) object.SetParent(&parent, false);
    object.SetLocalPose(part.rest);
    // Only new objects follow the model's hidden flag; an adopted one stays switched on or off as
    // it was.
    if (!existing) object.SetActive(!part.hidden);
    return object;
}

ModelRenderer& AddModel(GameObject& parent, ModelRef model, Vec3 position, float yaw) {
    return AddModelChild(parent, {.model = std::move(model)}, position, yaw);
}

ModelRenderer& AddStaticModel(GameObject& parent, ModelRef model, Vec3 position, float yaw) {
    return AddModelChild(parent, {.model = std::move(model), .isStatic = true}, position, yaw);
}

}  // namespace engine
