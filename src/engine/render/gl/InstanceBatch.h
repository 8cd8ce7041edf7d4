#pragma once

#include <optional>

#include "engine/camera/Frustum.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/gl/ModelPool.h"

namespace engine::gl {

/// The moving models of one view. All instances of a model, whatever their parts are doing, are one draw call, and
/// models with only a few instances share their calls with each other.
///
/// The shader finds poses in a table of four-float cells. A call's directory has a cell for each model, holding where
/// its first instance starts and how long an instance is: two cells of material (and those of `RevealCells` for a model
/// that reveals itself), then three for each part's matrix.
class InstanceBatch {
public:
    /// `Own` are the models whose silhouettes are drawn, and what their owners carry; `Hidden` are those silhouettes.
    /// `Revealing` are those that reveal themselves (`Material::reveals`), which cast no shadow.
    enum class Group { Caster, Shadowless, Glass, Ghost, Rim, InFront, Own, Hidden, Revealing, Count };

    /// `shadowSlant` is how far a shadow falls for each unit of height; zero when there are no shadows.
    void Begin(const Frustum& view, Vec3 shadowSlant);
    void Add(const ModelRenderer& renderer);
    void AddRim(const ModelRenderer& renderer, const Outliner::Setup& style);
    void AddSilhouette(const ModelRenderer& renderer, const Silhouette::Setup& style);
    /// One of the models that a silhouette does not show through.
    void AddOwn(const ModelRenderer& renderer);
    /// A model at rest that no object carries.
    void AddLoose(const ModelRef& model, const Mat4& matrix, const Material& material);
    void Finish();

    void Draw(Group group, ModelShaders& shaders, ModelShaders::Output output, DrawStats& stats);

private:
    struct Instance {
        const ModelPool::Entry* model;
        Recoloring recoloring;
        std::size_t firstPose;
        const Material* reveal = nullptr;  ///< The material of a model that reveals itself.
    };
    struct Call {
        int directory;
        int firstIndex;
        int indexCount;
        int instances;
    };
    struct Members {
        std::vector<Instance> instances;
        std::vector<Call> calls;
    };

    /// Records the poses of the parts, unless neither they nor their shadows are in view.
    std::optional<Instance> PoseInView(const ModelRenderer& renderer);
    void Enlist(const Instance& instance, bool castsShadow);
    void PlanCalls(Group group);
    /// Writes instances of one model to the table and their triangles to the index list.
    void Write(Group group, std::span<const Instance> instances, int directory);
    void UploadTable();
    Members& Of(Group group) { return _groups[std::size_t(group)]; }

    ModelPool _pool;
    Frustum _view{Mat4(1)};
    Vec3 _shadowSlant = kZero;
    std::array<Members, std::size_t(Group::Count)> _groups;
    std::vector<std::optional<Mat4>> _poses;  ///< None for a hidden part.
    std::vector<Vec4> _cells;
    std::vector<std::uint32_t> _indices;
    std::optional<Texture> _table;
};

}  // namespace engine::gl
