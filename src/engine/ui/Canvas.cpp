#include "engine/ui/Canvas.h"

#include <array>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kScreenMargin = 8;  ///< In screen canvas units, kept clear round a canvas that keeps on the screen.
/// In screen canvas units, how much shorter another way off the HUD must be before a sign leaves the way it took.
constexpr float kSideStickiness = 40;
/// How far a sign slid off the HUD may end up from its owner, in its own smaller sizes; past that it would seem to
/// speak of something else, so it stays by its owner and shrinks into the room the HUD leaves there instead.
constexpr float kFarthestSlide = 0.8f;
/// How far it may end up from its owner where it covers none of the areas that it keeps off where it can: further, for
/// what it leaves in sight there, such as a square that the hero walks to, is worth a longer tail.
constexpr float kFarthestClearSlide = 1.3f;
/// How much nearer than that a sign that shrank must come back before it slides again, in the same sizes.
constexpr float kSlideStickiness = 0.15f;
/// A sign with room for less than this share of its size, by the screen's edge or by the HUD, is shrunk away rather
/// than shown as a speck; with more, it shrinks only as far as that room needs.
constexpr float kSmallestShown = 0.5f;
/// How much more room than that a sign shrunk away needs to show again, in shares of its size.
constexpr float kShownStickiness = 0.05f;
/// The scale of a sign shrunk away: never quite nothing, so that the drawing stays one that can be undone for touches.
constexpr float kLeastScale = 0.001f;
/// How wide its owner is taken to be, in its heights from the ground up to the sign.
constexpr float kOwnerWidth = 0.5f;

Vec2 ScreenInUnits() {
    return Input::ScreenSize() / Canvas::ScaleFactor();
}

/// Along one axis: the shift that brings [low, high] inside [lowest, highest], or centres it there when too long.
float SlideInside(float low, float high, float lowest, float highest) {
    if (high - low > highest - lowest) return (lowest + highest - low - high) * 0.5f;
    return std::max(0.f, lowest - low) + std::min(0.f, highest - high);
}

Rect Moved(const Rect& area, Vec2 by) {
    return {area.min + by, area.max + by};
}

/// How far `point` is from `box`; none when it is inside.
float Gap(const Rect& box, Vec2 point) {
    return glm::length(glm::max(Vec2(0), glm::max(box.min - point, point - box.max)));
}

/// How much of `areas` `box` covers, in square pixels.
float Covered(const Rect& box, const std::vector<Rect>& areas) {
    float covered = 0;
    for (const Rect& area : areas) {
        const Rect both = box.Intersection(area);
        if (!both.IsEmpty()) covered += both.Size().x * both.Size().y;
    }
    return covered;
}

struct Clearing {
    Vec2 moved{0};
    Rect box;                    ///< Where it ends up.
    bool isClear = true;         ///< Of every area that it must keep off.
    bool isFar = false;          ///< Beyond the reach of its owner.
    float covered = 0;           ///< Of the preferred areas, in square pixels.
    int side = Canvas::kNoSide;  ///< The way of the first move.
    bool isAside = false;        ///< Taken off the preferred areas, where the way off the kept ones leads onto them.

    /// Better placed: clear of the kept areas, near its owner, and over less of the preferred ones, in that order.
    auto Rank() const { return std::tuple(!isClear, isFar, covered); }
};

/// What a sign keeps off: the areas that it must, and those that it would rather not cover.
struct SignFree {
    const std::vector<Rect>& kept;
    const std::vector<Rect>& preferred;
};

/// How near a sign must stay to its owner's point to be seen as its owner's.
struct Reach {
    Vec2 near;
    float farthest;
    float farthestClear;  ///< Where it covers none of the preferred areas.

    bool IsFar(const Rect& box, float preferred) const {
        return Gap(box, near) > (preferred > 0 ? farthest : farthestClear);
    }
};

/// The shortest move, square to an edge, that takes `box` off each kept area that it covers while keeping it inside
/// `screen`. A move that leads onto another kept area is taken only when there is no other, one that covers `owner`
/// only when all others do too, one that ends beyond `reach` only when no nearer one is as good, and of those left the
/// one that covers least of the preferred areas. Clear of the kept ones, it moves on off the preferred ones as long as
/// a move that is clear and near covers less of them. The first move keeps to `side`, the way taken last time, unless
/// another is shorter by more than `stickiness`, so that a sign with two ways about as long does not flick from one to
/// the other.
Clearing ClearOf(Rect box, const Rect& screen, const SignFree& areas, const Rect& owner, const Reach& reach, int side,
                 float stickiness) {
    constexpr int kMostMoves = 3;
    const auto coversOwner = [&](const Rect& next) { return !owner.IsEmpty() && next.Overlaps(owner); };
    const auto firstCovered = [](const Rect& next, const std::vector<Rect>& list) {
        return std::find_if(list.begin(), list.end(), [&](const Rect& a) { return next.Overlaps(a); });
    };
    Clearing clearing{.box = box};
    float preferred = Covered(box, areas.preferred);
    for (int move = 0; move < kMostMoves; ++move) {
        auto covered = firstCovered(box, areas.kept);
        clearing.isClear = covered == areas.kept.end();
        const bool leavesPreferred = clearing.isClear;
        if (leavesPreferred) {
            if (preferred == 0) break;
            covered = firstCovered(box, areas.preferred);
        }
        const Rect& area = *covered;
        struct Way {
            Vec2 step;
            int side;
            bool isClear;
            bool coversOwner;
            bool isFar;
            float preferred;
            float cost;
        };
        std::optional<Way> best;
        const std::array<Vec2, 4> steps{Vec2(area.min.x - box.max.x, 0), Vec2(area.max.x - box.min.x, 0),
                                        Vec2(0, area.min.y - box.max.y), Vec2(0, area.max.y - box.min.y)};
        for (int way = 0; way < int(steps.size()); ++way) {
            const Rect next = Moved(box, steps[way]);
            if (next.min.x < screen.min.x || next.min.y < screen.min.y || next.max.x > screen.max.x ||
                next.max.y > screen.max.y) {
                continue;
            }
            const bool isKept = move == 0 && way == side;
            const float covers = Covered(next, areas.preferred);
            const Way candidate{steps[way],
                                way,
                                firstCovered(next, areas.kept) == areas.kept.end(),
                                coversOwner(next),
                                reach.IsFar(next, covers),
                                covers,
                                glm::length(steps[way]) - (isKept ? stickiness : 0)};
            const bool isBetter =
                candidate.isClear && !candidate.coversOwner && !candidate.isFar && candidate.preferred < preferred;
            if (leavesPreferred && !isBetter) continue;
            const auto rank = [](const Way& w) {
                return std::tuple(!w.isClear, w.coversOwner, w.isFar, w.preferred, w.cost);
            };
            if (!best || rank(candidate) < rank(*best)) best = candidate;
        }
        if (!best) break;
        box = Moved(box, best->step);
        preferred = best->preferred;
        clearing.moved += best->step;
        clearing.box = box;
        if (move == 0) clearing.side = best->side;
    }
    if (coversOwner(clearing.box)) clearing.isClear = false;
    clearing.isFar = reach.IsFar(clearing.box, preferred);
    clearing.covered = preferred;
    return clearing;
}

/// Where `ClearOf` takes `box` off the kept areas with no regard for the preferred ones; or, where that covers some
/// of them, where it takes it when it does regard them, if that is no worse. A sign taken aside last time stays aside
/// until the first place is clear of the preferred areas with their margins; one that was not goes aside only once
/// that place covers some of them as they are drawn, `drawn`. So it does not flick between the two at their edges.
Clearing ClearOfAll(const Rect& box, const Rect& screen, const SignFree& areas, const std::vector<Rect>& drawn,
                    const Rect& owner, const Reach& reach, int side, float stickiness, bool wasAside) {
    const Reach strict{reach.near, reach.farthest, reach.farthest};
    Clearing clearing = ClearOf(box, screen, {areas.kept, {}}, owner, strict, side, stickiness);
    if (areas.preferred.empty()) return clearing;
    clearing.covered = Covered(clearing.box, areas.preferred);
    if (Covered(clearing.box, wasAside ? areas.preferred : drawn) == 0) return clearing;
    Clearing aside = ClearOf(box, screen, areas, owner, reach, side, stickiness);
    aside.isAside = true;
    return aside.Rank() < clearing.Rank() ? aside : clearing;
}

/// The largest scale, up to 1, at which `box` shrunk about `pivot`, a point inside it, covers none of `areas`. The
/// shrunk boxes lie one inside another, so each area allows all scales below the first at which it is touched.
float LargestClearScale(const Rect& box, Vec2 pivot, const std::vector<Rect>& areas) {
    float largest = 1;
    for (const Rect& area : areas) {
        float allowed = 0;
        for (int axis = 0; axis < 2; ++axis) {
            const float ahead = box.max[axis] - pivot[axis];
            const float behind = pivot[axis] - box.min[axis];
            if (area.min[axis] >= pivot[axis]) {
                allowed = std::max(allowed, ahead > 0 ? (area.min[axis] - pivot[axis]) / ahead : 1.f);
            } else if (area.max[axis] <= pivot[axis]) {
                allowed = std::max(allowed, behind > 0 ? (pivot[axis] - area.max[axis]) / behind : 1.f);
            }
        }
        largest = std::min(largest, allowed);
    }
    return largest;
}

}  // namespace

Canvas::Canvas(Setup setup)
    : UiRect(setup.space == CanvasSpace::Screen ? ScreenInUnits() : setup.size), _setup(setup) {}

float Canvas::ScaleFactor() {
    const Vec2 screen = glm::max(Input::ScreenSize(), Vec2(1));
    const auto fitting = [screen](Vec2 shown) {
        const Vec2 ratio = screen / shown;
        return std::min(ratio.x, ratio.y);
    };
    return std::max({fitting(kReferenceSize), fitting(kWideReferenceSize), kSmallestScale});
}

Mat4 Canvas::DrawMatrix(Quat cameraRotation) const {
    const Vec3 unit(_setup.unit);
    switch (_setup.space) {
        case CanvasSpace::Screen: return Object().WorldMatrix();
        case CanvasSpace::Upright: return Object().WorldMatrix() * Pose{.scale = unit}.Matrix();
        case CanvasSpace::Ground: return Object().WorldMatrix() * Pose{kZero, Euler({90, 0, 0}), unit}.Matrix();
        case CanvasSpace::FacingCamera: break;
    }
    return Pose{Position(), cameraRotation, Object().WorldScale() * unit}.Matrix();
}

Mat4 Canvas::DrawMatrix(const Camera& camera) const {
    Mat4 matrix = DrawMatrix(camera.Object().Rotation());
    const Placement place = Placed(camera);
    if (place.slide == Vec2(0) && place.scale == 1) return matrix;
    const Vec3 middle(place.middle, 0);
    return matrix * glm::translate(Mat4(1), Vec3(place.slide, 0) + middle) * glm::scale(Mat4(1), Vec3(place.scale)) *
           glm::translate(Mat4(1), -middle);
}

Canvas::Placement Canvas::Placed(const Camera& camera) const {
    const Mat4& view = camera.Object().WorldMatrix();
    const Mat4& canvas = Object().WorldMatrix();
    const std::int64_t frame = Time::Frame();
    if (_kept.frame == frame && _kept.camera == &camera && _kept.view == view && _kept.canvas == canvas) {
        return _kept.place;
    }
    const Placement target = ScreenPlace(camera);
    if (_easing.frame != frame) _eased = _easing;
    _easing = Eased(target, frame);
    const bool isEasing = KeepsOnScreen() && (_easing.scaleLeft != 0 || _easing.shiftLeft != Vec2(0));
    const Placement shown = _easing.Shown(target.middle);
    _kept = {.frame = frame,
             .camera = &camera,
             .view = view,
             .canvas = canvas,
             .place = isEasing ? OnScreen(camera, shown) : shown};
    return _kept.place;
}

Canvas::Placement Canvas::OnScreen(const Camera& camera, Placement place) const {
    const std::optional<Rect> content = ContentArea();
    const std::optional<Rect> seen = SeenInPlace(camera);
    if (!content || !seen) return place;
    const float units = content->Size().x / seen->Size().x;
    const Vec2 owner(camera.WorldToScreen(Position()));
    // A point of the canvas is drawn at its place scaled about the owner and shifted.
    const Vec2 shift = (place.slide + (1 - place.scale) * place.middle) / units;
    const Rect drawn{owner + (seen->min - owner) * place.scale + shift,
                     owner + (seen->max - owner) * place.scale + shift};
    const Rect screen = Rect{Vec2(0), camera.PixelSize()}.Inset(Insets::All(kScreenMargin * ScaleFactor()));
    for (int axis = 0; axis < 2; ++axis) {
        place.slide[axis] += SlideInside(drawn.min[axis], drawn.max[axis], screen.min[axis], screen.max[axis]) * units;
    }
    return place;
}

Canvas::Easing Canvas::Eased(const Placement& target, std::int64_t frame) const {
    // A point q of the canvas is drawn at q * scale + shift.
    Easing aim{.frame = frame, .scale = target.scale, .shift = target.slide + (1 - target.scale) * target.middle};
    const Easing& last = _eased;
    if (last.frame != frame - 1) return aim;  // Not shown just before: nothing to ease from.
    constexpr float kJumpScale = 0.1f;
    constexpr float kJumpShift = 24;  ///< In canvas units; a sign follows smaller moves at once.
    constexpr float kEasing = 0.08f;  ///< Seconds for what is left of a jump to fall to a third.
    const bool jumps =
        std::abs(aim.scale - last.scale) > kJumpScale || glm::length(aim.shift - last.shift) > kJumpShift;
    const float left = std::exp(-Time::UnscaledDelta() / kEasing);
    Easing eased = aim;
    eased.scaleLeft = (last.scaleLeft + (jumps ? last.scale - aim.scale : 0)) * left;
    eased.shiftLeft = (last.shiftLeft + (jumps ? last.shift - aim.shift : Vec2(0))) * left;
    return eased;
}

Canvas::Placement Canvas::ScreenPlace(const Camera& camera) const {
    if (!(_setup.keepsOnScreen || _setup.givesWay) || _setup.space != CanvasSpace::FacingCamera) return {};
    const std::optional<Rect> content = ContentArea();
    const std::optional<Rect> inPlace = SeenInPlace(camera);
    if (!content || !inPlace) return {};
    const Rect& seen = *inPlace;
    const float margin = kScreenMargin * ScaleFactor();
    const Rect screen = Rect{Vec2(0), camera.PixelSize()}.Inset(Insets::All(margin));
    const Vec2 owner(camera.WorldToScreen(Position()));
    const Vec2 pixels = camera.PixelSize();
    Vec2 inside;
    float beyond = 0;  ///< How far its object is out of sight, in sizes of the canvas.
    for (int axis = 0; axis < 2; ++axis) {
        inside[axis] = SlideInside(seen.min[axis], seen.max[axis], screen.min[axis], screen.max[axis]);
        // Its object hangs below its point, and has left through the bottom edge by the time that point reaches it:
        // there it counts as out of sight by as much as leaves too little room to show.
        const float hanging = axis == 1 ? (kSmallestShown + kShownStickiness) * seen.Size().y : 0;
        const float out = std::max({0.f, hanging - owner[axis], owner[axis] - pixels[axis]});
        beyond = std::max(beyond, out / seen.Size()[axis]);
    }
    // Square to the camera, the canvas is seen at one scale across.
    const float units = content->Size().x / seen.Size().x;
    const UiSystem& ui = Shared<UiSystem>();
    std::vector<Rect> kept = ui.SignFreeAreas();
    // With its object hidden under the HUD, it would seem to speak of nothing there.
    const Vec2 foot = OwnerFoot(camera);
    const bool isOwnerUnderHud =
        std::ranges::any_of(kept, [&](const Rect& area) { return area.Contains(owner) && area.Contains(foot); });
    bool isOnFigure = false;
    for (const auto& [figure, area] : ui.SignFreeFigures(camera)) {
        if (Object().IsUnder(*figure)) {
            isOnFigure = true;
        } else {
            kept.push_back(area);
        }
    }
    for (Rect& area : kept) area = area.Inset(Insets::All(-margin));
    if (!_setup.keepsOnScreen) return GivenWay(seen, owner, foot, screen, kept, units);
    const std::vector<Rect> drawn = isOnFigure ? std::vector<Rect>() : ui.PreferredSignFreeAreas(camera);
    std::vector<Rect> preferred;
    for (const Rect& area : drawn) preferred.push_back(area.Inset(Insets::All(-margin)));
    const Rect start = Moved(seen, inside);
    const Vec2 near = glm::clamp(owner, screen.min, screen.max);
    const float sizes = std::min(seen.Size().x, seen.Size().y);
    const float closer = _isTucked ? kSlideStickiness : 0;
    const Reach reach{near, (kFarthestSlide - closer) * sizes, (kFarthestClearSlide - closer) * sizes};
    const Clearing clearing = ClearOfAll(start, screen, {kept, preferred}, drawn, OwnerArea(owner, foot, seen, margin),
                                         reach, _slideSide, kSideStickiness * ScaleFactor(), _isAside);
    _slideSide = clearing.side;
    _isAside = clearing.isAside;
    _isTucked = clearing.moved != Vec2(0) && (!clearing.isClear || clearing.isFar);
    const auto shown = [this](float room) {
        const float smallest = _setup.keepsItsSize ? 1 - kShownStickiness : kSmallestShown;
        _isShrunkAway = room < smallest + (_isShrunkAway ? kShownStickiness : 0);
        if (_isShrunkAway) return kLeastScale;
        return _setup.keepsItsSize ? 1.f : room;
    };
    // Shrunk about its point nearest its owner, it keeps by it. Tucked by its owner, it leaves it showing below.
    const Rect box = _isTucked ? Rect{glm::min(start.min, near), glm::max(start.max, near)} : clearing.box;
    const Vec2 pivot = glm::clamp(near, box.min, box.max);
    const float room =
        isOwnerUnderHud ? 0 : std::min(1 - beyond, _isTucked ? LargestClearScale(box, pivot, kept) : 1.f);
    const Vec2 slide = _isTucked ? inside : inside + clearing.moved;
    return {.slide = slide * units, .scale = shown(room), .middle = (pivot - slide - owner) * units};
}

std::optional<Rect> Canvas::SeenInPlace(const Camera& camera) const {
    if (_setup.space != CanvasSpace::FacingCamera) return {};
    const std::optional<Rect> content = ContentArea();
    if (!content || content->IsEmpty() || camera.WorldToScreen(Position()).z <= 0) return {};
    const Mat4 matrix = DrawMatrix(camera.Object().Rotation());
    Rect seen = Rect::Nothing();
    for (const Vec2& corner : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
        seen.Include(Vec2(camera.WorldToScreen(matrix * Vec4(content->At(corner), 0, 1))));
    }
    if (seen.IsEmpty()) return {};
    return seen;
}

Canvas::Placement Canvas::GivenWay(const Rect& seen, Vec2 owner, Vec2 foot, const Rect& screen,
                                   const std::vector<Rect>& kept, float units) const {
    const Vec2 pivot = glm::clamp(owner, seen.min, seen.max);
    float room = screen.Contains(pivot) ? LargestClearScale(seen, pivot, kept) : 0;
    // What holds it stands below it, and has gone through the bottom edge once the ground under it is as far beyond.
    room = std::min(room, 1 - std::max(0.f, -foot.y) / seen.Size().y);
    for (int axis = 0; axis < 2 && room > 0; ++axis) {
        // With its pivot inside the screen, a side beyond an edge is further from the pivot than that edge.
        if (seen.max[axis] > screen.max[axis]) {
            room = std::min(room, (screen.max[axis] - pivot[axis]) / (seen.max[axis] - pivot[axis]));
        }
        if (seen.min[axis] < screen.min[axis]) {
            room = std::min(room, (pivot[axis] - screen.min[axis]) / (pivot[axis] - seen.min[axis]));
        }
    }
    _isShrunkAway = room < kSmallestShown + (_isShrunkAway ? kShownStickiness : 0);
    return {.scale = _isShrunkAway ? kLeastScale : room, .middle = (pivot - owner) * units};
}

Vec2 Canvas::OwnerFoot(const Camera& camera) const {
    Vec3 ground = Position();
    if (const GameObject* holder = Object().Parent()) ground.y = std::min(ground.y, holder->Position().y);
    return Vec2(camera.WorldToScreen(ground));
}

Rect Canvas::OwnerArea(Vec2 tip, Vec2 foot, const Rect& seen, float margin) const {
    const float top = std::min(tip.y, seen.min.y) - margin;
    const float bottom = std::min(foot.y, top - margin);
    const float halfWidth = std::max(margin, (tip.y - foot.y) * kOwnerWidth * 0.5f);
    return {{tip.x - halfWidth, bottom}, {tip.x + halfWidth, top}};
}

Vec2 Canvas::Unmoved(const Camera& camera, Vec2 point) const {
    const Placement place = Placed(camera);
    return place.middle + (point - place.slide - place.middle) / place.scale;
}

std::optional<Rect> Canvas::ContentArea() const {
    std::optional<Rect> area;
    for (const GameObject* child : Object().Children()) {
        const UiRect* rect = child->IsActiveSelf() ? child->Find<UiRect>() : nullptr;
        if (!rect) continue;
        const Rect own = rect->Area();
        const Vec2 scale(child->LocalScale());
        const Vec2 at(child->LocalPosition());
        const Rect placed{at + glm::min(own.min * scale, own.max * scale),
                          at + glm::max(own.min * scale, own.max * scale)};
        area = area ? Rect{glm::min(area->min, placed.min), glm::max(area->max, placed.max)} : placed;
    }
    return area;
}

void Canvas::OnAttached() {
    Shared<UiSystem>().NoteCanvasOrGroupAdded();
}

void Canvas::OnEnabled() {
    if (IsOnScreen()) FitScreen();
    Shared<UiSystem>().Register(*this);
}

void Canvas::OnDisabled() {
    Shared<UiSystem>().Unregister(*this);
}

void Canvas::FitScreen() {
    SetSize(ScreenInUnits());
    const bool isScaledByOuterCanvas = Object().Parent() && Object().Parent()->FindInParents<Canvas>();
    if (isScaledByOuterCanvas) return;
    Object().SetPositionAndRotation(Vec3(Input::ScreenSize() * 0.5f, 0), kNoRotation);
    Object().SetLocalScale(ScaleFactor());
}

Tween CanvasGroup::FadeTo(float alpha, float duration) {
    return Tween::Deferred(*this, duration, [this, alpha] {
        return [this, alpha, from = Alpha()](float t) { SetAlpha(glm::mix(from, alpha, t)); };
    });
}

void CanvasGroup::OnAttached() {
    Shared<UiSystem>().NoteCanvasOrGroupAdded();
}

void CanvasGroup::Restyle(UiBrush& brush, const Rect& /*area*/) const {
    brush.tint.a *= _setup.alpha;
}

void RectMask::Restyle(UiBrush& brush, const Rect& area) const {
    brush.ClipTo(area);
}

}  // namespace engine
