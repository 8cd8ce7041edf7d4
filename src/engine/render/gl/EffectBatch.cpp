/*
 * Builds the cords, trails and flat particles of one view on the CPU and draws them. `Gather`
 * refills two sets of vertices and indices, one for cords and one shared by trails and particle
 * shapes, and uploads those that are not empty. `DrawCords` and `DrawShapes` take their counts
 * from the same index lists, so `Gather` has to run before them for each view. Trails enter the
 * shared list ahead of particles, and particles with a model go to the instance batch instead.
 */
#include "engine/render/gl/EffectBatch.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine::gl {
namespace {

constexpr int kCordSides = 6;
/// No effect throws its particles farther than this.
constexpr float kEffectReach = 10;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 corner;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 spot;
flat out int shape;
out vec4 tint;

void main() {
    spot = corner.xy;
    shape = int(corner.z);
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// The numbers must match the order of `ParticleShape`; `Ring` and `Ripple` share the last branch,
// a band from radius 0.81 to 0.99. Dividing by `blur`, the change of `spot` across a pixel,
// spreads an edge over about a pixel.
constexpr std::string_view kFragmentShader = R"(
in vec2 spot;
flat in int shape;
in vec4 tint;
out vec4 pixel;

const int kPuff = 0, kGlow = 1, kSparkle = 2, kConfetti = 3;
const vec3 kPuffShade = vec3(0.86, 0.82, 0.88);

void main() {
    float radius = length(spot);
    float blur = fwidth(spot.x) + fwidth(spot.y);
    vec3 color = tint.rgb;
    float inside;
    if (shape == kPuff) {
        inside = (1.0 - radius) / (blur + 0.08);
        color *= mix(vec3(1.0), kPuffShade, smoothstep(0.7, 1.3, distance(spot, vec2(-0.25, 0.3))));
    } else if (shape == kGlow) {
        inside = 1.0 - smoothstep(0.0, 1.0, radius);
    } else if (shape == kSparkle) {
        inside = (1.1 - sqrt(abs(spot.x)) - sqrt(abs(spot.y))) / blur;
    } else if (shape == kConfetti) {
        inside = min(1.0 - abs(spot.x), 0.55 - abs(spot.y)) / blur;
    } else {
        inside = (0.09 - abs(radius - 0.9)) / blur;
    }
    pixel = vec4(color, tint.a * clamp(inside, 0.0, 1.0));
}
)";

}  // namespace

// Attribute locations count up in list order, so this order must match the locations in the vertex
// shader. The colour's bytes arrive there as 0 to 1.
EffectBatch::EffectBatch()
    : _program(kVertexShader, kFragmentShader),
      _shapeGeometry(sizeof(ShapeVertex), {{3, GL_FLOAT, offsetof(ShapeVertex, position)},
                                           {3, GL_FLOAT, offsetof(ShapeVertex, corner)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(ShapeVertex, color)}}) {}

void EffectBatch::Gather(const Camera& camera, InstanceBatch& instances) {
    _cords.vertices.clear();
    _cords.indices.clear();
    for (const LineRenderer* line : Shared<DrawList<LineRenderer>>().members) {
        if (camera.Sees(line->Object())) AddCord(*line);
    }
    if (!_cords.indices.empty()) _cordGeometry.Set(_cords);

    _shapeVertices.clear();
    _shapeIndices.clear();
    for (const TrailRenderer* trail : Shared<DrawList<TrailRenderer>>().members) {
        if (camera.Sees(trail->Object())) AddTrail(*trail, camera.Object().Forward());
    }
    GatherParticles(camera, instances);
    if (_shapeIndices.empty()) return;
    _shapeGeometry.SetVertices(_shapeVertices.data(), _shapeVertices.size());
    _shapeGeometry.SetIndices(_shapeIndices);
}

void EffectBatch::DrawCords(DrawStats& stats) const {
    _cordGeometry.Draw(stats, 0, Count(_cords.indices));
}

void EffectBatch::DrawShapes(const Mat4& viewProjection, DrawStats& stats) const {
    _program.Use();
    _program.Set("viewProjection", viewProjection);
    _shapeGeometry.Draw(stats, 0, Count(_shapeIndices));
}

void EffectBatch::GatherParticles(const Camera& camera, InstanceBatch& instances) {
    const Frustum view(camera.ViewProjection());
    _particles.clear();
    for (ParticleEffect* effect : Shared<DrawList<ParticleEffect>>().members) {
        // An effect out of sight is not collected; its clock runs on, and the next collection
        // catches up.
        if (!effect->IsPlaying() || !camera.Sees(effect->Object())) continue;
        if (view.Touches(Bounds::Around(effect->Position(), Vec3(2 * kEffectReach))))
            effect->CollectParticles(_particles);
    }

    const Vec3 ahead = camera.Object().Forward();
    // Farthest first, so that nearer translucent shapes are drawn over those behind. A stable sort
    // keeps particles of equal depth in the order they were collected.
    std::stable_sort(_particles.begin(), _particles.end(), [&](const Particle& a, const Particle& b) {
        return glm::dot(a.position, ahead) > glm::dot(b.position, ahead);
    });
    for (const Particle& particle : _particles) {
        if (!view.Touches(Bounds::Around(particle.position, Vec3(2 * particle.size)))) continue;
        if (const ModelRef& model = particle.emitter->model) {
            const Quat spin = glm::angleAxis(glm::radians(particle.angle), particle.spinAxis);
            instances.AddLoose(model, Pose{particle.position, spin, Vec3(particle.size)}.Matrix(),
                               {.tint = particle.color});
        } else {
            const bool liesFlat = particle.emitter->shape == ParticleShape::Ripple;
            AddShape(particle, liesFlat ? Euler({90, 0, 0}) : camera.Object().Rotation());
        }
    }
}

void EffectBatch::AddCord(const LineRenderer& line) {
    const LineRenderer::Setup& style = line.Style();
    const int count = Count(style.points);
    if (count < 2) return;
    // Accepts indices just outside the list, since each ring looks at both neighbours. With four
    // points, a loop maps -1 to 3 and 5 to 1; an open cord repeats its end points.
    const auto pointAt = [&](int index) {
        const Vec3 point = style.isLoop ? style.points[(index + count) % count] : AtClamped(style.points, index);
        return style.isLocal ? line.Object().ToWorld(point) : point;
    };

    // A loop gets one more ring on its first point to close the tube: four points make five rings
    // and four sections.
    for (int ring = 0; ring < count + style.isLoop; ++ring) {
        const Quat along = LookRotation(pointAt(ring + 1) - pointAt(ring - 1));
        const std::uint32_t first = _cords.vertices.size();
        for (int side = 0; side < kCordSides; ++side) {
            const float angle = 2 * kPi * side / kCordSides;
            const Vec3 out = along * Vec3(std::cos(angle), std::sin(angle), 0);
            _cords.vertices.push_back(
                ModelVertex::From({pointAt(ring) + out * (style.width / 2), out, Pack(style.color)}));
            if (ring == 0) continue;
            // Each side joins this ring to the one before with two triangles. In ring 1 of the
            // first cord, `first` is 6; side 5 has `here` 11 and wraps `next` to 6, giving 5, 0, 6
            // and 5, 6, 11.
            const std::uint32_t here = first + side;
            const std::uint32_t next = first + (side + 1) % kCordSides;
            _cords.indices.insert(_cords.indices.end(),
                                  {here - kCordSides, next - kCordSides, next, here - kCordSides, next, here});
        }
    }
}

void EffectBatch::AddShape(const Particle& particle, Quat facing) {
    const Quat turn = facing * glm::angleAxis(glm::radians(particle.angle), kForward);
    for (Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec3 position = particle.position + turn * Vec3(corner * (particle.size / 2), 0);
        _shapeVertices.push_back({position, {corner, float(particle.emitter->shape)}, Pack(particle.color)});
    }
    CloseQuad();
}

void EffectBatch::AddTrail(const TrailRenderer& trail, Vec3 viewDirection) {
    const std::vector<TrailRenderer::Mark>& marks = trail.Marks();
    if (marks.size() < 2) return;
    const TrailRenderer::Setup& style = trail.Style();
    for (int index = 0; index < Count(marks); ++index) {
        const float freshness = 1 - InverseLerp(0, style.lifetime, Time::Now() - marks[index].time);
        const Vec3 along = AtClamped(marks, index + 1).position - AtClamped(marks, index - 1).position;
        // At right angles to both the path and the view, so the ribbon turns its width to the
        // camera.
        const Vec3 across = Normalized(glm::cross(along, viewDirection)) * (style.width / 2 * freshness);
        const Color8 color = Pack(style.color.WithAlpha(style.color.a * freshness));
        // With y held at 0, the confetti formula softens only the two long edges, where x reaches
        // -1 and 1, and leaves no seams between marks.
        for (float side : {-1.f, 1.f}) {
            _shapeVertices.push_back(
                {marks[index].position + across * side, {side, 0, float(ParticleShape::Confetti)}, color});
        }
        // Each mark adds two vertices, and a quad reuses the two of the mark before: three marks
        // give six vertices and two quads.
        if (index > 0) CloseQuad();
    }
}

// Needs at least four vertices in the list. With six, `first` is 2 and the triangles are 2, 3, 4
// and 4, 3, 5, which share the Z's diagonal.
void EffectBatch::CloseQuad() {
    const std::uint32_t first = _shapeVertices.size() - 4;
    _shapeIndices.insert(_shapeIndices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

}  // namespace engine::gl
