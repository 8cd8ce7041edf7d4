/*
 * Keeps static models as ready geometry in world space and leaves the rest to be drawn loose. In
 * `Update`, `Hold` decides whether a static model is baked; `Bake` sorts its triangles into pieces
 * by kind, layer and cell, and `Evict` pulls them out when the model changes or goes. Both only
 * mark strips as stale, and `Merge` then rebuilds such a strip once, however many models touched
 * it. `Draw` reads index ranges that `Merge` sets, so it must follow `Update`.
 */
#include "engine/render/gl/StaticScenery.h"

namespace engine::gl {
namespace {

constexpr float kCellSize = 3;
/// A triangle wider than this would spoil the culling of any cell.
constexpr float kBackdropSize = 10;
/// What stays below this is ground, and shades nothing.
constexpr float kGroundHeight = 0.05f;
constexpr int kFramesUntilAtRest = 45;

// A material that lowers or shifts alpha keeps its model loose.
bool CanBake(const Material& material) {
    const Recoloring recoloring(material);
    return recoloring.factor.w >= 1 && recoloring.addend.w == 0;
}

/// The shown parts as one mesh in the world's space, with the material applied.
Mesh Flatten(const ModelRenderer& renderer) {
    const Recoloring recoloring(renderer.Material());
    Mesh world;
    for (int index = 0; index < Count(renderer.Model()->parts); ++index) {
        if (!renderer.IsPartShown(index)) continue;
        const Mesh& mesh = renderer.Model()->parts[index].mesh;
        const Mat4 matrix = renderer.PartMatrix(index);
        const float volume = glm::determinant(glm::mat3(matrix));
        // A part scaled flat has no inverse, which its normals need below.
        if (volume == 0) continue;

        const std::size_t firstIndex = world.indices.size();
        for (std::uint32_t vertex : mesh.indices) world.indices.push_back(world.vertices.size() + vertex);
        // Mirroring turns triangles inside out, and they would be culled. Reversing the whole list
        // turns them back and keeps the threes together: a b c, d e f becomes f e d, c b a.
        if (volume < 0) std::reverse(world.indices.begin() + firstIndex, world.indices.end());

        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (const Vertex& vertex : mesh.vertices) {
            const Color own = Unpack(vertex.color);
            const Vec4 color = Vec4(own.r, own.g, own.b, own.a) * recoloring.factor + recoloring.addend;
            world.vertices.push_back({matrix * Vec4(vertex.position, 1), Normalized(turn * vertex.normal),
                                      Pack({color.r, color.g, color.b, color.a})});
        }
    }
    return world;
}

StaticScenery::Kind KindOf(const Bounds& triangle, bool isGlass, bool castsShadow) {
    using enum StaticScenery::Kind;
    if (isGlass) return Glass;
    if (castsShadow && triangle.max.y > kGroundHeight) return Caster;
    // The diagonal counts: a flat triangle 8 by 8 measures about 11.3 and is backdrop. A caster
    // stays a caster whatever its width.
    return Length(triangle.Size()) > kBackdropSize ? Backdrop : Shadowless;
}

int CellOf(float coordinate) {
    // Flooring keeps the cells even across zero: 1 falls in cell 0 and -1 in cell -1, where
    // truncation would put both in 0.
    return int(std::floor(coordinate / kCellSize));
}

}  // namespace

void StaticScenery::Update() {
    _loose.clear();
    for (const ModelRenderer* renderer : Shared<DrawList<ModelRenderer>>().members) {
        if (!renderer->IsStatic() || !Hold(*renderer)) _loose.push_back(renderer);
    }
    for (auto entry = _residents.begin(); entry != _residents.end();) {
        // `Hold` sets the flag for the models it meets, so one still unset belongs to a model that
        // is gone or no longer static. Reading it also clears it for the next update.
        const bool isGone = !std::exchange(entry->second.isPresent, false);
        if (isGone) Evict(entry->first, entry->second);
        entry = isGone ? _residents.erase(entry) : std::next(entry);
    }
    for (auto& [key, strip] : _strips) {
        if (!std::exchange(strip.isStale, false)) continue;
        Merge(strip);
        if (key.kind == Kind::Caster) ++_shadowVersion;
    }
    // Emptied strips go only now, after the loop above has counted lost casters in the shadow
    // version.
    std::erase_if(_strips, [](const auto& entry) { return entry.second.pieces.empty(); });
}

void StaticScenery::Draw(Kind kind, const Frustum& frustum, LayerMask layers, DrawStats& stats) const {
    const auto isSeen = [&](const Piece& piece) { return frustum.Touches(piece.bounds); };
    for (const auto& [key, strip] : _strips) {
        if (key.kind != kind || !(layers & MaskOf(key.layer)) || !frustum.Touches(strip.bounds)) continue;
        const auto first = std::find_if(strip.pieces.begin(), strip.pieces.end(), isSeen);
        if (first == strip.pieces.end()) continue;
        const auto last = std::find_if(strip.pieces.rbegin(), strip.pieces.rend(), isSeen);
        // One range runs from the first seen piece to the last, unseen ones between included. If
        // these start at 30 and 90 and the last has 12 indices, 72 are drawn from 30 on.
        strip.geometry.Draw(stats, first->firstIndex, last->firstIndex + Count(last->mesh.indices) - first->firstIndex);
    }
}

bool StaticScenery::Hold(const ModelRenderer& renderer) {
    Resident& resident = _residents[&renderer];
    const std::uint64_t appearance = renderer.Appearance();
    if (resident.life != renderer.Life()) {
        // A newcomer, perhaps at the address of one that is gone.
        Evict(&renderer, resident);
        // The count starts full, so a newcomer is baked in this very update if its material
        // allows.
        resident = {.life = renderer.Life(), .appearance = appearance, .restFrames = kFramesUntilAtRest};
    }
    resident.isPresent = true;
    if (std::exchange(resident.appearance, appearance) != appearance) {
        Evict(&renderer, resident);
        // This update already counts as the first, so a bakeable model is baked again 44 unchanged
        // updates later.
        resident.restFrames = 0;
    }
    if (resident.isBaked) return true;
    if (CanBake(renderer.Material()) && ++resident.restFrames >= kFramesUntilAtRest) Bake(renderer, resident);
    return resident.isBaked;
}

void StaticScenery::Bake(const ModelRenderer& renderer, Resident& resident) {
    const Mesh world = Flatten(renderer);
    std::map<std::pair<StripKey, int>, std::vector<std::uint32_t>> cells;
    for (std::size_t first = 0; first < world.indices.size(); first += 3) {
        const std::span corners(&world.indices[first], 3);
        Bounds triangle;
        for (std::uint32_t corner : corners) triangle.Include(world.vertices[corner].position);
        const Kind kind = KindOf(triangle, IsGlass(world, first), renderer.CastsShadow());
        // Backdrop is too wide for a cell, so all of it shares the one at zero.
        const Vec3 place = kind == Kind::Backdrop ? kZero : triangle.Center();
        std::vector<std::uint32_t>& cell = cells[{{kind, renderer.Object().Layer(), CellOf(place.z)}, CellOf(place.x)}];
        cell.insert(cell.end(), corners.begin(), corners.end());
    }

    std::vector<int> renumbered(world.vertices.size(), -1);
    for (const auto& [cell, indices] : cells) {
        Strip& strip = _strips[cell.first];
        Piece& piece = strip.pieces.emplace_back(Piece{.owner = &renderer});
        for (std::uint32_t index : indices) {
            if (renumbered[index] < 0) {
                renumbered[index] = Count(piece.mesh.vertices);
                piece.mesh.vertices.push_back(ModelVertex::From(world.vertices[index]));
                piece.bounds.Include(world.vertices[index].position);
            }
            piece.mesh.indices.push_back(renumbered[index]);
        }
        // Resets just the entries this cell used, so that the next cell numbers its own copies
        // from 0. Indices 7, 9, 7 become 0, 1, 0.
        for (std::uint32_t index : indices) renumbered[index] = -1;
        strip.isStale = true;
        if (!Contains(resident.strips, cell.first)) resident.strips.push_back(cell.first);
    }
    resident.isBaked = true;
}

// Matches pieces by address without reading the model, which may be destroyed already.
void StaticScenery::Evict(const ModelRenderer* renderer, Resident& resident) {
    resident.isBaked = false;
    for (const StripKey& key : std::exchange(resident.strips, {})) {
        Strip& strip = _strips.at(key);
        std::erase_if(strip.pieces, [&](const Piece& piece) { return piece.owner == renderer; });
        strip.isStale = true;
    }
}

// The pieces keep their own meshes, so a strip can be rebuilt without baking its other models
// again.
void StaticScenery::Merge(Strip& strip) {
    std::stable_sort(strip.pieces.begin(), strip.pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.bounds.Center().x < b.bounds.Center().x; });
    ModelMesh merged;
    strip.bounds = {};
    for (Piece& piece : strip.pieces) {
        piece.firstIndex = Count(merged.indices);
        for (std::uint32_t index : piece.mesh.indices) merged.indices.push_back(merged.vertices.size() + index);
        merged.vertices.insert(merged.vertices.end(), piece.mesh.vertices.begin(), piece.mesh.vertices.end());
        strip.bounds.Include(piece.bounds);
    }
    strip.geometry.Set(merged);
}

}  // namespace engine::gl
