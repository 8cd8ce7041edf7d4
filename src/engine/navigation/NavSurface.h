#pragma once

#include <memory>
#include <vector>

#include "engine/model/Outlines.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle on the ground, as (x, z) corners, turned by `yaw` about its centre as an object is.
Outline RectangleOutline(Vec2 center, Vec2 size, float yaw = 0);

/// Level ground that agents walk on: its areas, less its holes and the obstacles that stand on it. The mesh is always
/// up to date when it is used, so there is no rebuild to ask or wait for. Its edges are true to `kAccuracy`. Agents use
/// the surface nearest to them; one that keeps further from obstacles than the surface's clearance walks on a copy of
/// it that keeps its own, made when it is first needed.
class NavSurface final : public Component {
public:
    /// How far an edge of the mesh may stray towards an obstacle, beyond the clearance: the grid's half cell and the
    /// straight edges that cut across its steps, and across the curve round a cylinder.
    static constexpr float kAccuracy = 0.2f;

    /// Outlines are measured from where the object stands when it is enabled, along the world's axes.
    struct Setup {
        std::vector<Outline> areas;  ///< Where an agent's middle may be. They may touch and overlap.
        /// Cut out of the areas: a river, a cliff. Agents of the surface's clearance may walk up to their edge; one
        /// that keeps further from obstacles keeps as far from them.
        std::vector<Outline> holes;
        float clearance = 0.3f;  ///< How far an agent's middle stays from obstacles.
    };

    explicit NavSurface(Setup setup);
    ~NavSurface() override;

    /// Measured from where the object stands.
    const std::vector<Outline>& Areas() const { return _setup.areas; }
    const std::vector<Outline>& Holes() const { return _setup.holes; }

private:
    int Rank() const override { return rank::kEngine; }
    void OnEnabled() override;
    void OnDisabled() override;

    Setup _setup;
    std::unique_ptr<class NavMesh> _mesh;
};

}  // namespace engine
