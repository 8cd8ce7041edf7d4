#pragma once

#include <unordered_map>

#include "engine/render/gl/ModelShaders.h"

namespace engine::gl {

/// The vertices of every model that is drawn as an instance, in one buffer, so that one call can draw many of them.
class ModelPool {
public:
    struct Part {
        std::vector<std::uint32_t> solid;  ///< Indices into the pool.
        std::vector<std::uint32_t> glass;
        Bounds bounds;
    };
    struct Entry {
        ModelRef model;
        int id = 0;
        std::vector<Part> parts;
        bool hasGlass = false;
    };

    /// Adds the model if it is new. The entry stays valid until `Tidy`.
    const Entry& Find(const ModelRef& model);
    int Size() const { return int(_entries.size()); }
    /// Starts afresh when most of the pool is models that nobody else holds any more.
    void Tidy();
    /// With the vertices of every model found so far.
    ModelGeometry& Upload();

private:
    std::unordered_map<const Model*, Entry> _entries;
    std::vector<ModelVertex> _vertices;
    ModelGeometry _geometry{GL_DYNAMIC_DRAW};
    std::size_t _uploaded = 0;
    std::size_t _room = 0;
};

}  // namespace engine::gl
