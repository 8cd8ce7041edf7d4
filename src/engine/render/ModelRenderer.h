#pragma once

#include <string_view>
#include <vector>

#include "engine/model/Model.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

/// Shows a model. As soon as it is added, each part of the model is an object of that name below its own, so a prefab
/// can hang things on a part, animators and tweens can move it, and deactivating it hides it. A model of a single part
/// makes no children. Disabling the component hides the model but not what hangs on it.
class ModelRenderer final : public Drawable<ModelRenderer> {
public:
    struct Setup {
        ModelRef model;
        engine::Material material;
        bool castsShadow = true;
        /// Scenery and buildings: drawn in one piece with their neighbours while at rest. A static model may still
        /// move, hide or change, at some cost each time it starts and stops doing so.
        bool isStatic = false;
    };

    explicit ModelRenderer(Setup setup);

    /// Throws when the model has no such part.
    GameObject& Part(std::string_view name) const;
    /// By the part's index in the model; none if its object was destroyed.
    GameObject* FindPart(int index) const { return _parts.empty() ? &Object() : _parts.at(index).Get(); }

    const ModelRef& Model() const { return _setup.model; }
    /// Parts that both models have keep their objects, with whatever hangs on them, and take the new rest pose.
    void SetModel(ModelRef model);
    /// Grows each part from the size it has in another form of the same thing to its own: a fleece filling out.
    Tween MorphFrom(const engine::Model& form, float seconds);

    const engine::Material& Material() const { return _setup.material; }
    void SetMaterial(const engine::Material& material);
    void SetOpacity(float opacity);
    /// Lights the model up in a colour that fades away.
    Tween Flash(Color color, float seconds);

    bool CastsShadow() const { return _setup.castsShadow; }
    bool IsStatic() const { return _setup.isStatic; }

    /// Around the parts that are switched on, as they now stand.
    Bounds WorldBounds() const;

    // For the renderer

    bool IsPartShown(int index) const { return _parts.empty() || (_parts[index] && _parts[index]->IsActive()); }
    /// From the part's mesh to the world. The part's object must exist.
    Mat4 PartMatrix(int index) const;
    /// Changes whenever the model would be drawn differently.
    std::uint64_t Appearance() const;

private:
    void OnAttached() override;

    GameObject& AdoptPart(const ModelPart& part, GameObject* existing);

    Setup _setup;
    std::vector<Handle<GameObject>> _parts;
    std::vector<Pose> _morph;  ///< For each part while morphing: how its mesh is stretched.
    Tween _morphing;
    std::uint32_t _edits = 0;
};

/// Adds a child, named after the model, that shows it.
ModelRenderer& AddModel(GameObject& parent, ModelRef model, Vec3 position = kZero, float yaw = 0);
/// The same for something that seldom moves or changes.
ModelRenderer& AddStaticModel(GameObject& parent, ModelRef model, Vec3 position = kZero, float yaw = 0);

/// Draws a bright rim around every model on and below its object. Switch it with `SetEnabled`.
class Outliner final : public Drawable<Outliner> {
public:
    struct Setup {
        Color color = Rgb(0xFFF25C);
        float width = 0.07f;
    };

    Outliner() = default;
    explicit Outliner(Setup setup) : _setup(setup) {}

    const Setup& Style() const { return _setup; }

private:
    Setup _setup;
};

/// Shows the model on its object as a flat shape wherever something else stands in front of it, however near, so that
/// the hero stays in sight behind a roof, a tree or the cow he leads. What its owner carries does not count.
class Silhouette final : public Drawable<Silhouette> {
public:
    struct Setup {
        Color color = Rgb(0x4A2A1C).WithAlpha(0.5f);
        Handle<GameObject> owner;  ///< The models under it are its own; none means only the model itself.
    };

    Silhouette() = default;
    explicit Silhouette(Setup setup) : _setup(setup) {}

    const Setup& Style() const { return _setup; }

private:
    Setup _setup;
};

}  // namespace engine
