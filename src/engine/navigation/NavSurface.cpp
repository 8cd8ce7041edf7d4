/*
 * Gives a surface a `NavMesh` for as long as it is enabled, built from its outlines where the
 * object then stands, and lends it to the shared `NavWorld`.
 */
#include "engine/navigation/NavSurface.h"

#include <stdexcept>

#include "engine/navigation/NavWorld.h"

namespace engine {

Outline RectangleOutline(Vec2 center, Vec2 size, float yaw) {
    Outline outline;
    for (Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 corner = Yaw(yaw) * Vec3(side.x * size.x / 2, 0, side.y * size.y / 2);
        outline.push_back(center + Vec2(corner.x, corner.z));
    }
    return outline;
}

NavSurface::NavSurface(Setup setup) : _setup(std::move(setup)) {
    // Fewer than three corners enclose nothing. The check for an area comes afterwards, so that
    // such outlines do not count.
    std::erase_if(_setup.areas, [](const Outline& area) { return area.size() < 3; });
    if (_setup.areas.empty()) throw std::invalid_argument("A navigation surface needs an area");
}

NavSurface::~NavSurface() = default;

void NavSurface::OnEnabled() {
    _mesh = std::make_unique<NavMesh>(_setup, Position());
    Shared<NavWorld>().Add(*_mesh);
}

void NavSurface::OnDisabled() {
    // `NavWorld` keeps a plain pointer, so the mesh must be taken out before it is destroyed.
    if (_mesh) Shared<NavWorld>().Remove(*_mesh);
    _mesh.reset();
}

}  // namespace engine
