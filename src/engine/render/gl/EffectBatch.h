#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/gl/InstanceBatch.h"

namespace engine {
class LineRenderer;
class TrailRenderer;
}  // namespace engine

namespace engine::gl {

/// The geometry of one view that is made anew each frame: cords, and the flat shapes of particles and trails.
class EffectBatch {
public:
    EffectBatch();

    /// Particles that are models go to `instances`.
    void Gather(const Camera& camera, InstanceBatch& instances);

    /// With a program for models in the world's space in use.
    void DrawCords(DrawStats& stats) const;
    void DrawShapes(const Mat4& viewProjection, DrawStats& stats) const;

private:
    struct ShapeVertex {
        Vec3 position;
        Vec3 corner;  ///< x and y from -1 to 1; z is the `ParticleShape`.
        Color8 color;
    };

    void GatherParticles(const Camera& camera, InstanceBatch& instances);
    void AddCord(const LineRenderer& line);
    void AddShape(const Particle& particle, Quat facing);
    void AddTrail(const TrailRenderer& trail, Vec3 viewDirection);
    /// Joins the last four vertices, laid out as a Z.
    void CloseQuad();

    Program _program;
    Geometry _shapeGeometry;
    ModelGeometry _cordGeometry{GL_STREAM_DRAW};
    std::vector<Particle> _particles;
    std::vector<ShapeVertex> _shapeVertices;
    std::vector<std::uint32_t> _shapeIndices;
    ModelMesh _cords;
};

}  // namespace engine::gl
