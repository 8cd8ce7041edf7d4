/*
 * Turns the models of one view into a small number of instanced draw calls. The adding methods
 * record part poses in `_poses` and sort instances into groups; `Finish` then plans the calls of
 * each group, writing materials and matrices to one table and triangles to one index list that all
 * groups share. `Draw` replays the planned calls of a group. The order is `Begin`, the adds,
 * `Finish`, then `Draw`, because instances refer to pool entries and to places in `_poses` that
 * the next `Begin` gives up.
 */
#include "engine/render/gl/InstanceBatch.h"

#include <bit>

namespace engine::gl {
namespace {

/// A model with more instances than this gets a call of its own.
constexpr std::size_t kSharedCalls = 4;

}  // namespace

void InstanceBatch::Begin(const Frustum& view, Vec3 shadowSlant) {
    _view = view;
    _shadowSlant = shadowSlant;
    // Instances point at pool entries, which this may drop, so it runs before the view adds its
    // first one. Those left from the last view are cleared below without being read.
    _pool.Tidy();
    _poses.clear();
    for (Members& group : _groups) group.instances.clear();
}

void InstanceBatch::Add(const ModelRenderer& renderer) {
    const std::optional<Instance> instance = PoseInView(renderer);
    if (!instance) return;
    // Being in front wins over revealing, and neither kind reaches `Enlist`, so they join no
    // caster or glass group here.
    if (renderer.Material().inFront) return Of(Group::InFront).instances.push_back(*instance);
    if (renderer.Material().reveals) {
        Instance revealing = *instance;
        // Only the address is kept and it is read in `Finish`, so the material has to live until
        // then, whereas `recoloring` is already a copy.
        revealing.reveal = &renderer.Material();
        return Of(Group::Revealing).instances.push_back(revealing);
    }
    Enlist(*instance, renderer.CastsShadow());
}

void InstanceBatch::AddRim(const ModelRenderer& renderer, const Outliner::Setup& style) {
    std::optional<Instance> instance = PoseInView(renderer);
    if (!instance) return;
    instance->recoloring = Recoloring({.paint = style.color.WithAlpha(1)});
    instance->recoloring.addend.w = style.width;  // A rim is never lit, so its shader reads this as its width.
    Of(Group::Rim).instances.push_back(*instance);
}

void InstanceBatch::AddSilhouette(const ModelRenderer& renderer, const Silhouette::Setup& style) {
    std::optional<Instance> instance = PoseInView(renderer);
    if (!instance) return;
    // Paint at full alpha makes the factor's rgb zero, which wipes out the vertex colours. The
    // style's own alpha goes in as opacity instead.
    instance->recoloring = Recoloring({.paint = style.color.WithAlpha(1), .opacity = style.color.a});
    Of(Group::Hidden).instances.push_back(*instance);
}

void InstanceBatch::AddOwn(const ModelRenderer& renderer) {
    if (std::optional<Instance> instance = PoseInView(renderer)) Of(Group::Own).instances.push_back(*instance);
}

void InstanceBatch::AddLoose(const ModelRef& model, const Mat4& matrix, const Material& material) {
    // The pose count is read before the loop adds to it, so it is the place of part 0. There is no
    // view test here.
    Enlist({&_pool.Find(model), Recoloring(material), _poses.size()}, false);
    for (int part = 0; part < Count(model->parts); ++part) {
        _poses.push_back(model->IsShownAtRest(part) ? std::optional(matrix * model->RestMatrix(part)) : std::nullopt);
    }
}

void InstanceBatch::Finish() {
    _cells.clear();
    _indices.clear();
    for (int group = 0; group < int(Group::Count); ++group) PlanCalls(Group(group));
    // No indices means that no group has a call, so `Draw` returns before it touches a table that
    // may not exist yet.
    if (_indices.empty()) return;
    _pool.Upload().SetIndices(_indices);
    UploadTable();
}

void InstanceBatch::Draw(Group group, ModelShaders& shaders, ModelShaders::Output output, DrawStats& stats) {
    if (Of(group).calls.empty()) return;
    const Program& program =
        shaders.Use(group == Group::Revealing ? ModelShaders::Space::Revealed : ModelShaders::Space::Part, output);
    _table->Bind(ModelShaders::kTableUnit);
    for (const Call& call : Of(group).calls) {
        program.Set("directory", call.directory);
        _pool.Upload().Draw(stats, call.firstIndex, call.indexCount, call.instances);
    }
}

std::optional<InstanceBatch::Instance> InstanceBatch::PoseInView(const ModelRenderer& renderer) {
    if (renderer.Material().opacity <= 0) return std::nullopt;
    Instance instance{&_pool.Find(renderer.Model()), Recoloring(renderer.Material()), _poses.size()};
    Bounds reach;
    for (int index = 0; index < Count(instance.model->parts); ++index) {
        // Hidden parts take a slot too, since a part's pose is found at `firstPose` plus its
        // index.
        std::optional<Mat4>& pose = _poses.emplace_back();
        const Bounds& own = instance.model->parts[index].bounds;
        if (own.IsEmpty() || !renderer.IsPartShown(index)) continue;
        const Mat4 matrix = renderer.PartMatrix(index);
        const Bounds placed = own.Transformed(matrix);
        if (placed.min == placed.max) continue;
        pose = matrix;
        reach.Include(placed);
    }
    if (renderer.CastsShadow() && reach.max.y > 0) {
        // The box is stretched to where the shadow of its top falls. With a slant of 0.5 along x
        // and a top at 4, the fall is 2, so a box from x 1 to 3 grows to 1 to 5. Its bottom is
        // then lowered to the ground.
        const Vec3 fall = _shadowSlant * reach.max.y;
        reach.Include(Bounds{reach.min + fall, reach.max + fall});
        if (fall != kZero) reach.min.y = std::min(reach.min.y, 0.f);
    }
    if (_view.Touches(reach)) return instance;
    // These poses are the last ones in the list, so cutting it back removes nothing of other
    // instances.
    _poses.resize(instance.firstPose);
    return std::nullopt;
}

void InstanceBatch::Enlist(const Instance& instance, bool castsShadow) {
    // This is opacity times the tint's alpha, so a translucent tint alone makes a ghost.
    if (instance.recoloring.factor.w < 1) return Of(Group::Ghost).instances.push_back(instance);
    Of(castsShadow ? Group::Caster : Group::Shadowless).instances.push_back(instance);
    if (instance.model->hasGlass) Of(Group::Glass).instances.push_back(instance);
}

void InstanceBatch::PlanCalls(Group group) {
    auto& [instances, calls] = Of(group);
    calls.clear();
    const auto addCall = [&](int directory, int firstIndex, int count) {
        if (Count(_indices) > firstIndex) calls.push_back({directory, firstIndex, Count(_indices) - firstIndex, count});
    };
    const auto byModel = [](const Instance& a, const Instance& b) { return a.model->id < b.model->id; };
    // Brings instances of a model together, as the search for the end of each run needs, and keeps
    // their order of adding.
    std::stable_sort(instances.begin(), instances.end(), byModel);

    std::vector<std::span<const Instance>> rare;
    for (auto first = instances.begin(); first != instances.end();) {
        const std::span<const Instance> alike(first, std::upper_bound(first, instances.end(), *first, byModel));
        first += alike.size();
        if (alike.size() <= kSharedCalls) {
            rare.push_back(alike);
            continue;
        }
        // Only this model's cell of the directory is ever read, so only that one exists.
        const int directory = Count(_cells) - alike[0].model->id;
        const int firstIndex = Count(_indices);
        // The shader adds the model's id to the directory. With 100 cells so far and id 7, the
        // directory is 93 and 93 + 7 is this new cell; the directory itself may be negative.
        _cells.emplace_back();
        Write(group, alike, directory);
        addCall(directory, firstIndex, Count(alike));
    }

    // Each turn draws one instance of every model still listed. Models with 1, 3 and 4 instances
    // make four calls, holding 3, 2, 2 and 1 models.
    for (std::size_t turn = 0; !rare.empty(); ++turn) {
        const int directory = Count(_cells);
        const int firstIndex = Count(_indices);
        _cells.resize(_cells.size() + _pool.Size());
        for (const auto& alike : rare) Write(group, alike.subspan(turn, 1), directory);
        addCall(directory, firstIndex, 1);
        std::erase_if(rare, [&](const auto& alike) { return alike.size() == turn + 1; });
    }
}

void InstanceBatch::Write(Group group, std::span<const Instance> instances, int directory) {
    const ModelPool::Entry& model = *instances[0].model;
    const std::size_t partCount = model.parts.size();
    const bool reveals = group == Group::Revealing;
    // The caller has already made the directory's cells, so the table's present end is where the
    // first instance goes. A model of 3 parts takes 2 + 9 = 11 cells an instance, or 14 when it
    // reveals itself.
    _cells[directory + model.id] = Vec4(_cells.size(), 2 + (reveals ? RevealCells::kCount : 0) + 3 * partCount, 0, 0);
    for (const Instance& instance : instances) {
        _cells.insert(_cells.end(), {instance.recoloring.factor, instance.recoloring.addend});
        if (reveals) {
            const RevealCells cells(*instance.reveal);
            _cells.insert(_cells.end(), {cells.height, cells.unrevealed, cells.seam});
        }
        for (std::size_t part = 0; part < partCount; ++part) {
            // Three rows are enough because the last row of a pose is 0, 0, 0, 1. A hidden part
            // gets zeros, which collapse its triangles to a point while other instances in the
            // call still show theirs.
            const Mat4 rows = glm::transpose(_poses[instance.firstPose + part].value_or(Mat4(0)));
            _cells.insert(_cells.end(), {rows[0], rows[1], rows[2]});
        }
    }

    for (std::size_t index = 0; index < partCount; ++index) {
        const auto shows = [&](const Instance& instance) { return _poses[instance.firstPose + index].has_value(); };
        if (std::none_of(instances.begin(), instances.end(), shows)) continue;
        const ModelPool::Part& part = model.parts[index];
        // `Enlist` lists an opaque model with glass twice, so each pass takes its own triangles. A
        // ghost is listed once and brings both, solid ones first.
        if (group != Group::Glass) _indices.insert(_indices.end(), part.solid.begin(), part.solid.end());
        if (group == Group::Glass || group == Group::Ghost) {
            _indices.insert(_indices.end(), part.glass.begin(), part.glass.end());
        }
    }
}

void InstanceBatch::UploadTable() {
    constexpr int kWidth = ModelShaders::kTableWidth;
    const int rows = (Count(_cells) + kWidth - 1) / kWidth;
    // Whole rows are uploaded, so the last one is padded: 2500 cells become 3 rows, or 3072 cells.
    // The texture then gets 4 rows, a power of two, so that it is seldom made anew as the table
    // grows.
    _cells.resize(rows * kWidth);
    if (!_table || _table->Size().y < rows) {
        _table.emplace(glm::ivec2(kWidth, std::bit_ceil(unsigned(rows))), GL_RGBA32F, GL_NEAREST);
    }
    _table->Write({0, 0}, {kWidth, rows}, _cells.data(), GL_FLOAT);
}

}  // namespace engine::gl
