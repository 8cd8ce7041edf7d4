/*
 * Fits a shadow map to the ground the camera sees and fills it with casters. `Cover` holds the
 * map's heading, size and centre steady until the view strays too far, so the matrix can stay the
 * same from frame to frame. While it does, the scenery's depths are reused, and moving casters are
 * drawn over a copy of them. The result is handed on through the shadow fields of `shaders`.
 */
#include "engine/render/gl/SunShadows.h"

#include "engine/render/Lighting.h"

namespace engine::gl {
namespace {

constexpr float kLowestCaster = -4;
constexpr float kHighestCaster = 36;
constexpr float kHighestReceiver = 4;
/// Shadows reach this many times as far as the middle of the view is away, within the two limits.
constexpr float kReach = 1.7f;
constexpr float kLeastReach = 20;
constexpr float kGreatestReach = 160;
/// Multiples of the ground in view: the map's size when it is fitted, and the sizes between which it is kept.
constexpr float kFittedSize = 1.2f;
constexpr float kSmallestSize = 1.08f;
constexpr float kLargestSize = 1.45f;
constexpr float kHeadingTolerance = 12;
/// Texels left clear all round, so that whatever lies beyond the map is in the sun.
constexpr int kBorder = 2;

int ResolutionFor(const Camera& camera) {
    constexpr float kLargeScreen = 1500;
    return std::max(camera.PixelSize().x, camera.PixelSize().y) < kLargeScreen ? 1024 : 2048;
}

/// How far in front of the camera the line through a viewport point comes down to `height`.
float DepthAtHeight(const Camera& camera, Vec2 viewport, float height, float limit) {
    const float descent = camera.Position().y - camera.ViewportToWorld({viewport, 1}).y;
    const float drop = std::max(camera.Position().y - height, 0.f);
    // A camera 10 up whose line sinks 0.5 for each unit ahead meets the ground at 20. A line that
    // rises, runs level or meets it past the limit gets the limit; a camera at or below the height
    // gets 0.
    return drop < descent * limit ? drop / descent : drop > 0 ? limit : 0;
}

Bounds GroundInView(const Camera& camera, const Mat4& toGround) {
    // A middle 30 away gives 51, and one 5 away gives the least, 20.
    const float limit = std::max(kReach * DepthAtHeight(camera, Vec2(0.5f), 0, kGreatestReach / kReach), kLeastReach);
    Bounds ground;
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        for (float height : {0.f, kHighestReceiver}) {
            const Vec3 point = camera.ViewportToWorld({corner, DepthAtHeight(camera, corner, height, limit)});
            ground.Include(Vec3(toGround * Vec4(point, 1)));
        }
    }
    return ground;
}

void DrawInside(const Surface& map, const std::function<void()>& draw) {
    glEnable(GL_SCISSOR_TEST);
    // Of 1024 texels this leaves 1020 each way. Clearing happens outside the scissor, so the
    // border keeps the cleared depth.
    glScissor(kBorder, kBorder, map.size.x - 2 * kBorder, map.size.y - 2 * kBorder);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 4);
    draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void SunShadows::Draw(const Camera& camera, ModelShaders& shaders, const Casters& casters) {
    const int resolution = ResolutionFor(camera);
    Cover(camera, resolution);
    const Vec2 low = _center - _size / 2.f;
    const Vec2 high = _center + _size / 2.f;
    const Mat4 projection = glm::ortho(low.x, high.x, low.y, high.y, kHighestCaster, kLowestCaster) * ToGround();
    shaders.viewProjection = projection;

    const Surface& scenery =
        RenderTarget::Ensure(_scenery, RenderTarget::Kind::Depth, glm::ivec2(resolution)).Surface();
    const Basis basis{projection, casters.sceneryVersion, camera.CullingMask(), resolution};
    if (std::exchange(_basis, basis) != basis) {
        scenery.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawInside(scenery, casters.drawScenery);
    }
    if (casters.drawMoving) {
        const Surface& all = RenderTarget::Ensure(_all, RenderTarget::Kind::Depth, scenery.size).Surface();
        // The scenery's own map must stay free of moving things, or their shadows would linger in
        // later frames.
        scenery.CopyTo(all, GL_DEPTH_BUFFER_BIT);
        all.Bind();
        DrawInside(all, casters.drawMoving);
    }

    shaders.shadowMap = &(casters.drawMoving ? _all : _scenery)->Texture();
    // Brings -1 to 1 onto 0 to 1, as texture lookups need.
    shaders.worldToShadow = Pose{.position = Vec3(0.5f), .scale = Vec3(0.5f)}.Matrix() * projection;
    shaders.shadowTexel = std::max(_size.x, _size.y) / resolution;
}

Mat4 SunShadows::ToGround() const {
    const Vec3 across = Yaw(_heading) * kRight;
    const Vec3 along = Yaw(_heading) * kForward;
    const Vec3 slant = Shared<Lighting>().ShadowSlant();
    // Slides points along the slant to the ground, so a point and its shadow share x and y, while
    // z keeps the height. At 3 across and 4 up, with a slant of 0.5 across, x is 3 + 4 * 0.5 = 5.
    return glm::transpose(glm::mat3(across + kUp * glm::dot(slant, across), along + kUp * glm::dot(slant, along), kUp));
}

void SunShadows::Cover(const Camera& camera, int resolution) {
    const float heading = EulerAngles(camera.Object().Rotation()).y;
    if (std::abs(DeltaAngle(_heading, heading)) > kHeadingTolerance) _heading = heading;

    const Bounds ground = GroundInView(camera, ToGround());
    const Vec2 needed = glm::max(Vec2(ground.Size()), Vec2(1));
    const Vec2 spare = _size / needed;
    if (std::min(spare.x, spare.y) < kSmallestSize || std::max(spare.x, spare.y) > kLargestSize) {
        // A need of 40 gives 48, which then serves while the need stays between about 33 and 44.
        _size = needed * kFittedSize;
    }
    const Vec2 middle = ground.Center();
    // With 48 for a need of 40, the centre may lag by 4 before the view would stick out.
    if (glm::any(glm::greaterThan(glm::abs(middle - _center), (_size - needed) / 2.f))) {
        const Vec2 texel = _size / float(resolution);
        // Moving by whole texels keeps the edges of still shadows from crawling.
        _center = glm::round(middle / texel) * texel;
    }
}

}  // namespace engine::gl
