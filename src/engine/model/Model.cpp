#include "engine/model/Model.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Containers.h"

namespace engine {

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

int Model::FindPart(std::string_view partName) const {
    for (int part = 0; part < Count(parts); ++part) {
        if (parts[part].name == partName) return part;
    }
    return -1;
}

Mat4 Model::RestMatrix(int part) const {
    return part < 0 ? Mat4(1) : RestMatrix(parts.at(part).parent) * parts[part].rest.Matrix();
}

bool Model::IsShownAtRest(int part) const {
    return part < 0 || (!parts.at(part).hidden && IsShownAtRest(parts[part].parent));
}

Bounds Model::ComputeBounds() const {
    Bounds bounds;
    for (int part = 0; part < Count(parts); ++part) {
        if (!IsShownAtRest(part)) continue;
        const Mat4 toModel = RestMatrix(part);
        for (const Vertex& vertex : parts[part].mesh.vertices) bounds.Include(Vec3(toModel * Vec4(vertex.position, 1)));
    }
    return bounds;
}

float Model::ReachBelow(float height) const {
    float reach = 0;
    const auto include = [&](Vec3 point) { reach = std::max(reach, std::hypot(point.x, point.z)); };
    for (int part = 0; part < Count(parts); ++part) {
        if (!IsShownAtRest(part)) continue;
        const Mat4 toModel = RestMatrix(part);
        const Mesh& mesh = parts[part].mesh;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const Vec3 a(toModel * Vec4(mesh.vertices[mesh.indices[i + corner]].position, 1));
                const Vec3 b(toModel * Vec4(mesh.vertices[mesh.indices[i + (corner + 1) % 3]].position, 1));
                if (a.y < height) include(a);
                // Where a side crosses the height.
                if ((a.y < height) != (b.y < height)) include(Lerp(a, b, InverseLerp(a.y, b.y, height)));
            }
        }
    }
    return reach;
}

int Model::TriangleCount() const {
    int count = 0;
    for (const ModelPart& part : parts) count += part.mesh.TriangleCount();
    return count;
}

}  // namespace engine
