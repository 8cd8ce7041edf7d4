#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color8 color;
};

/// Flat-coloured triangles. For a triangle a, b, c the cross product of b - a and c - a points out of its front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return int(indices.size() / 3); }
    Bounds ComputeBounds() const;
};

/// A piece of a model that moves as a whole: a leg, a hat, a door. Without triangles it marks a point, such as a seat.
struct ModelPart {
    std::string name;
    int parent = -1;      ///< Index of an earlier part; -1 only for the first, which is the model's root.
    Pose rest;            ///< Relative to the parent.
    Mesh mesh;            ///< In the part's own space.
    bool hidden = false;  ///< Starts switched off, with everything under it: a tool that is only sometimes in hand.
};

/// A thing to draw, as a tree of named rigid parts. Never changed once built, and shared by all who show it.
/// It stands on y = 0; people and animals face +z.
struct Model {
    std::string name;
    std::vector<ModelPart> parts;

    /// -1 when there is no such part.
    int FindPart(std::string_view partName) const;
    /// From the part's space to the model's, at rest.
    Mat4 RestMatrix(int part) const;
    /// Whether the part and all above it start switched on.
    bool IsShownAtRest(int part) const;
    /// Of the parts shown at rest.
    Bounds ComputeBounds() const;
    /// How far what is shown at rest reaches from the upright axis through its origin, counting only what is lower
    /// than `height`.
    float ReachBelow(float height) const;
    /// The box round what the named part and all under it draw lower than `height`, shown at rest or not, counting
    /// only what lies within `among` (such as one side of a mirrored model); empty when that is nothing.
    Bounds BoundsBelow(std::string_view partName, float height,
                       const Bounds& among = {Vec3(-1e30f), Vec3(1e30f)}) const;
    int TriangleCount() const;
};

using ModelRef = std::shared_ptr<const Model>;

}  // namespace engine
