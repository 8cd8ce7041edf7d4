/*
 * Gathers the meshes of models into one vertex list and mirrors it in a GPU buffer. `Find` appends
 * a model when it first meets it, `Upload` sends what was added since, and `Tidy` empties entries
 * and vertices together, as the indices in one refer to the other.
 */
#include "engine/render/gl/ModelPool.h"

#include <algorithm>

namespace engine::gl {

const ModelPool::Entry& ModelPool::Find(const ModelRef& model) {
    Entry& entry = _entries[model.get()];
    if (entry.model) return entry;

    // The lookup above has already inserted the entry, so the first model gets id 0.
    entry = {.model = model, .id = Size() - 1};
    for (const ModelPart& source : model->parts) {
        const Mesh& mesh = source.mesh;
        Part part{.bounds = mesh.ComputeBounds()};
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            std::vector<std::uint32_t>& list = IsGlass(mesh, first) ? part.glass : part.solid;
            // The part's vertices are appended afterwards, so the present size is their base.
            for (int corner = 0; corner < 3; ++corner) list.push_back(_vertices.size() + mesh.indices[first + corner]);
        }
        for (const Vertex& vertex : mesh.vertices) {
            ModelVertex& added = _vertices.emplace_back(ModelVertex::From(vertex));
            added.model = entry.id;
            added.part = entry.parts.size();
        }
        entry.hasGlass |= !part.glass.empty();
        entry.parts.push_back(std::move(part));
    }
    return entry;
}

void ModelPool::Tidy() {
    const auto isOrphan = [](const auto& entry) { return entry.second.model.use_count() == 1; };
    // Of 10 models, 5 orphans are kept and 6 clear the pool.
    if (std::count_if(_entries.begin(), _entries.end(), isOrphan) * 2 <= Size()) return;
    _entries.clear();
    _vertices.clear();
    _uploaded = 0;
}

ModelGeometry& ModelPool::Upload() {
    if (_vertices.size() > _room) {
        _room = _vertices.capacity();
        // New storage starts without the old vertices, so all are sent again.
        _uploaded = 0;
        _geometry.SetVertices(nullptr, _room);
    }
    if (_uploaded < _vertices.size()) {
        _geometry.ReplaceVertices(_uploaded, &_vertices[_uploaded], _vertices.size() - _uploaded);
        _uploaded = _vertices.size();
    }
    return _geometry;
}

}  // namespace engine::gl
