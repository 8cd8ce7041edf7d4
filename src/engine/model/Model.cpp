#include "engine/model/Model.h"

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

int Model::TriangleCount() const {
    int count = 0;
    for (const ModelPart& part : parts) count += part.mesh.TriangleCount();
    return count;
}

}  // namespace engine
