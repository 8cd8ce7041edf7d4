/*
 * Projects the boxes of enabled patches onto the screen and lets pieces of the HUD and signs in
 * the world react to them. Patches register with the shared list as they are enabled; `Project`
 * measures them, and `Near` filters the result by distance and flatness for both public queries.
 * `GiveWayToGround` tests its piece against those areas and fades its group, and `StaysLegible`
 * reads a group's alpha to cancel such a fade.
 */
#include "level/visuals/PlainSight.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "level/player/Player.h"

namespace level {
namespace {

// A unit box about the middle of its foot, since `at` places the foot. The lower four corners must
// come first, because `SeenBy` stops after them for a flat patch.
constexpr Vec3 kCorners[] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f},
                             {-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f}, {-0.5f, 1, 0.5f}, {0.5f, 1, 0.5f}};

}  // namespace

std::optional<Rect> PlainSight::SeenBy(const Camera& camera) const {
    return SeenBy(camera.Projecting());
}

std::optional<Rect> PlainSight::SeenBy(const Camera::Projector& camera) const {
    const Mat4& world = Object().WorldMatrix();
    Rect seen = Rect::Nothing();
    // A flat one needs only its lower four.
    const int corners = _setup.size.y > 0 ? 8 : 4;
    for (int i = 0; i < corners; ++i) {
        const Vec3 pixel = camera.ToScreen(Vec3(world * Vec4(_setup.at + kCorners[i] * _setup.size, 1)));
        // One corner behind the camera voids the whole patch, as its pixel could not bound the
        // rest.
        if (pixel.z <= 0) return std::nullopt;
        seen.Include(Vec2(pixel));
    }
    return seen;
}

Vec3 PlainSight::Middle() const {
    return Vec3(Object().WorldMatrix() * Vec4(_setup.at, 1));
}

bool PlainSight::MattersAt(Vec3 hero) const {
    return _setup.seenWithin <= 0 || DistanceXZ(Middle(), hero) <= _setup.seenWithin;
}

void PlainSight::OnEnabled() {
    Shared<PlainSightList>().Add(*this);
}

void PlainSight::OnDisabled() {
    Shared<PlainSightList>().Remove(*this);
}

void PlainSightList::Add(PlainSight& patch) {
    _patches.emplace_back(patch);
    // An empty view equals no projector, so clearing the key makes the next `Project` measure
    // again, even within the same frame.
    _key = {};
}

void PlainSightList::Remove(const PlainSight& patch) {
    std::erase_if(_patches, [&](const Handle<PlainSight>& kept) { return !kept || kept.Get() == &patch; });
    _key = {};
}

const std::vector<Handle<PlainSight>>& PlainSightList::Patches() {
    std::erase_if(_patches, [](const Handle<PlainSight>& kept) { return !kept; });
    return _patches;
}

const std::vector<PlainSightList::Seen>& PlainSightList::Project(const Camera& camera, Vec3 hero) {
    const Camera::Projector projector = camera.Projecting();
    // The view is compared as well, so a camera that moved since an earlier call in this frame is
    // measured again. The returned list holds only until the next measuring; `Near` copies out of
    // it.
    if (_key.frame == Time::Frame() && _key.camera == &camera && _key.view == projector && _key.hero == hero) {
        return _seen;
    }
    _key = {.frame = Time::Frame(), .camera = &camera, .view = projector, .hero = hero};

    const Rect screen{Vec2(0), camera.PixelSize()};
    _seen.clear();
    for (const Handle<PlainSight>& patch : Patches()) {
        if (!patch->IsActiveAndEnabled() || !patch->MattersAt(hero)) continue;
        const std::optional<Rect> area = patch->SeenBy(projector);
        if (!area || !area->Overlaps(screen)) continue;
        _seen.push_back({.area = *area, .distance = DistanceXZ(patch->Middle(), hero), .isFlat = patch->IsFlat()});
    }
    return _seen;
}

std::vector<Rect> PlainSightList::SeenBy(const Camera& camera, Vec3 hero, float reach) {
    return Near(camera, hero, reach, false);
}

std::vector<Rect> PlainSightList::SquaresSeenBy(const Camera& camera, Vec3 hero, float reach) {
    return Near(camera, hero, reach, true);
}

std::vector<Rect> PlainSightList::Near(const Camera& camera, Vec3 hero, float reach, bool squaresOnly) {
    std::vector<Rect> seen;
    for (const Seen& patch : Project(camera, hero)) {
        if ((reach <= 0 || patch.distance <= reach) && (patch.isFlat || !squaresOnly)) seen.push_back(patch.area);
    }
    return seen;
}

void SignsKeepOffSquares::OnCreated() {
    Shared<UiSystem>().KeepSignsOffWhereTheyCan(*this, [this](const Camera& camera) {
        const Handle<Player> hero = Shared<PlayerRefSO>().Instance();
        if (!hero) return std::vector<Rect>();
        return Shared<PlainSightList>().SquaresSeenBy(camera, hero->Position(), _setup.reach);
    });
}

void GiveWayToGround::OnLateFrame() {
    CanvasGroup& group = *_setup.group;
    const float target = CoversAPatch() ? _setup.seeThrough : 1;
    // The fade takes the same time whatever its depth: with `seeThrough` 0.3 and `fade` 0.2, a
    // frame of 0.02 s moves the alpha by 0.07. The floor under `fade` keeps a zero from dividing.
    const float step = (1 - _setup.seeThrough) * Time::UnscaledDelta() / std::max(_setup.fade, 1e-3f);
    group.SetAlpha(group.Alpha() + std::clamp(target - group.Alpha(), -step, step));
    group.SetBlocksInput(group.Alpha() >= kLegible);
}

bool GiveWayToGround::CoversAPatch() const {
    const UiRect& piece = *_setup.piece;
    const Handle<Player> hero = Shared<PlayerRefSO>().Instance();
    if (!piece.Object().IsActive() || !hero) return false;
    const Rect area = piece.ScreenArea();
    if (area.IsEmpty()) return false;
    const Camera* camera = Camera::FindMain();
    if (!camera) return false;
    const std::vector<Rect> patches = Shared<PlainSightList>().SeenBy(*camera, hero->Position(), _setup.reach);
    return std::ranges::any_of(patches, [&](const Rect& patch) { return area.Overlaps(patch); });
}

void StaysLegible::Restyle(UiBrush& brush, const Rect& /*area*/) const {
    // Undoes the group's share of the fading, and that alone, so that the words still fade with the panel as a whole.
    const float faded = _setup.group ? _setup.group->Alpha() : 1;
    // With the group at 0.3, a tint of 0.3 returns to 1, and one of 0.15, from a panel half faded,
    // to 0.5. A group at zero is skipped, as it would divide by zero.
    if (faded > 0) brush.tint.a = std::min(brush.tint.a / faded, 1.f);
}

}  // namespace level
