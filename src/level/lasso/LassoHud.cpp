/*
 * Keeps a pool of screen markers in step with the shared list of catchables, and runs the panel of
 * crosses for captives held. Each frame the markers are placed one after another: a target in
 * sight has its marker hidden, while one out of sight gets a place along the border or over the
 * spot that hides him. Every marker placed adds its rectangle to a list which the next ones avoid,
 * so earlier entries get first choice and the release arrow comes last. The panel has no frame
 * step and only reacts to the catcher's events.
 */
#include "level/lasso/LassoHud.h"

#include "core/pops/Pops.h"
#include "core/widgets/BorderPointers.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "level/lasso/LassoCatcher.h"
#include "level/lasso/LassoTarget.h"
#include "level/visuals/PlainSight.h"
#include "level/visuals/Sightline.h"
#include "meta/map/MapController.h"

namespace level {
namespace {

/// Seconds between the arrival of a raid and its markers.
constexpr float kRaidDelay = 2.5f;
/// Of a marker's size, the steps by which it tries places along the border, clear of what the player must see.
constexpr float kSlideStep = 0.25f;
constexpr float kPanelFade = 0.25f;

/// Metres above a target's point that must be hidden too for him to be out of sight: his head over his middle.
constexpr float kSeenHeight = 1;

// The depth test matters because a point behind the camera can still project to x and y between 0
// and 1.
bool IsInFrame(Vec3 viewport) {
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

// Either of two points in view is enough, so a target whose middle is behind a low wall but whose
// head shows gets no marker. Only the lower point has to be in the frame.
bool IsInSight(const Camera& camera, Vec3 target) {
    if (!IsInFrame(camera.WorldToViewport(target))) return false;
    return !IsHiddenFrom(camera, target) || !IsHiddenFrom(camera, target + kUp * kSeenHeight);
}

/// Whether a marker of `size` pixels at `at` leaves all of `kept` clear.
bool IsClear(Vec2 at, Vec2 size, const std::vector<Rect>& kept) {
    const Rect marker = Rect::Around(at, size);
    return std::ranges::none_of(kept, [&](const Rect& area) { return marker.Overlaps(area); });
}

// Called each frame the target is out of sight, so it must not restart a running tween. A marker
// still popping down finishes first and pops up again on a later call.
void Show(TargetInfo& info) {
    if (info.Pointer->IsActiveSelf() || info.Tween.IsActive()) return;
    info.Pointer->SetActive(true);
    info.Tween = DoPopUp(*info.Pointer, {.target = kOne});
}

// The flag is set before the early return, so that the next placement jumps to its spot even if
// the marker was already off. A marker still popping up is left to finish, and a later frame hides
// it.
void Hide(TargetInfo& info) {
    info.WasDisabled = true;
    if (!info.Pointer->IsActiveSelf() || info.Tween.IsActive()) return;
    info.Tween = DoPopDown(*info.Pointer).OnComplete([pointer = info.Pointer] { pointer->SetActive(false); });
}

// The caller drops the record right afterwards, so the closing tween holds the marker's own handle
// and nothing of `info`.
void Discard(const TargetInfo& info) {
    info.Tween.Kill();
    if (!info.Pointer->IsActiveSelf()) return info.Pointer->Destroy();
    DoPopDown(*info.Pointer).OnComplete([pointer = info.Pointer] { pointer->Destroy(); });
}

}  // namespace

GameObject* CatchablePointerUI::PointerOf(const ICatchable& catchable) const {
    const TargetInfo* info = _targets.Find(&catchable);
    return info && info->Pointer->IsActiveSelf() ? info->Pointer.Get() : nullptr;
}

void CatchablePointerUI::OnCreated() {
    // With no `Aim` it is never placed over its target, only along the border.
    _releaseTransformInfo = {.Pointer = _setup.releasePointer, .WasDisabled = true, .Rotate = true};
    _setup.releaseIcons->SetActive(false);
}

void CatchablePointerUI::OnFirstFrame() {
    if (const auto map = Shared<meta::MapControllerRefSO>().Instance()) map->AddCanvasToHideList(*_setup.canvasGroup);
}

void CatchablePointerUI::OnFrame() {
    // Catches those whose object went away without raising one of the events that remove a marker.
    _targets.RemoveIf([](const auto& entry) {
        if (!entry.first) Discard(entry.second);
        return !entry.first;
    });
    const std::vector<Handle<ICatchable>>& catchables = Shared<CatchableListSO>().List();
    // The wait starts only when the list goes from empty to filled; more bandits joining a raid do
    // not restart it.
    if (!std::exchange(_hasTargets, !catchables.empty()) && _hasTargets) _delayBeforeShow = kRaidDelay;
    _delayBeforeShow -= Time::Delta();
    if (_delayBeforeShow > 0) return;

    std::vector<Rect> taken;
    for (const Handle<ICatchable>& catchable : catchables) {
        Place(RecordOf(*catchable), catchable->LassoTarget().Point().Position(), taken);
    }
    if (!_releaseTransform) return;
    // Only the icons depend on captives and bandits. The arrow itself is placed regardless, so it
    // is already in position when they appear.
    _setup.releaseIcons->SetActive(_setup.catcher->CaughtAmount() > 0 && !_hasTargets);
    Place(_releaseTransformInfo, _releaseTransform->Position(), taken);
}

TargetInfo& CatchablePointerUI::RecordOf(ICatchable& catchable) {
    if (TargetInfo* info = _targets.Find(&catchable)) return *info;
    // Subscribed once, when the record is made. Should a second of these events follow the first,
    // `RemovePointer` finds no record and does nothing.
    for (Event<ICatchable&>* end : {&catchable.OnPrisoned, &catchable.OnExit, &catchable.Caught}) {
        end->Subscribe(this, &CatchablePointerUI::RemovePointer);
    }
    GameObject& pointer = Instantiate(_setup.targetTemplate, &Object());
    pointer.SetActive(false);
    return _targets[catchable] = {.Pointer = pointer, .WasDisabled = true, .Aim = pointer.FindChild("Aim")};
}

void CatchablePointerUI::RemovePointer(ICatchable& catchable) {
    if (const TargetInfo* info = _targets.Find(&catchable)) Discard(*info);
    _targets.Remove(&catchable);
}

void CatchablePointerUI::Place(TargetInfo& info, Vec3 target, std::vector<Rect>& taken) const {
    const Camera& camera = Camera::Main();
    if (IsInSight(camera, target)) return Hide(info);
    Show(info);

    GameObject& pointer = *info.Pointer;
    const Vec2 size = pointer.Get<UiRect>().Area().Size() * Canvas::ScaleFactor();
    const Vec3 viewport = camera.WorldToViewport(target);
    // In the frame he is behind something built, and is shown where he is, over what hides him.
    const bool isOver = info.Aim && IsInFrame(viewport);
    const Vec2 spot(camera.WorldToScreen(target));
    const float reach = _setup.aimReach * Canvas::ScaleFactor();
    const Vec3 place(isOver
                         ? OverSpot(spot, size, reach, camera, taken)
                         : ClearOfGround(BorderPoint(viewport, ScreenBorder(_setup.screenOffset)), size, camera, taken),
                     0);
    // The goal is reserved, not the point the marker is still sliding through, so two markers may
    // cross briefly on their way.
    taken.push_back(Rect::Around(Vec2(place), size));
    const bool jumps = std::exchange(info.WasDisabled, false);
    // With a speed of 8 at 60 frames a second it covers 8/60, about 13%, of the remaining way in
    // each frame.
    pointer.SetPosition(jumps ? place : Lerp(pointer.Position(), place, Time::Delta() * _setup.pointerSpeed));
    if (info.Aim) {
        info.Aim->SetActive(isOver);
        // Measured from where the marker is now, after the move, so the aim stays true while it
        // slides. A spot straight above gives 0 degrees, one to the right atan2(-1, 0) = -90.
        const Vec2 toSpot = spot - Vec2(pointer.Position());
        info.Aim->SetLocalRotation(Euler({0, 0, glm::degrees(std::atan2(-toSpot.x, toSpot.y))}));
    }
    if (!info.Rotate) return;

    const Vec3 way = target - _setup.catcher->Position();
    // The bearing runs from the catcher over the ground, not from the marker. With the camera's
    // yaw at 0, a target along +z gives 90 - 90 = 0 and one along +x gives -90.
    const float heading = glm::degrees(std::atan2(way.z, way.x)) - 90 + EulerAngles(camera.Object().Rotation()).y;
    pointer.SetLocalRotation(Euler({0, 0, heading}));
}

Vec2 CatchablePointerUI::ClearOfGround(Vec2 point, Vec2 size, const Camera& camera,
                                       const std::vector<Rect>& taken) const {
    std::vector<Rect> ground = Shared<PlainSightList>().SeenBy(camera, _setup.catcher->Position());
    ground.insert(ground.end(), taken.begin(), taken.end());
    if (ground.empty()) return point;
    // An 80 by 60 marker moves in steps of 20 pixels. The floor of 1 keeps the step above zero for
    // a marker without size.
    const float step = kSlideStep * std::max({size.x, size.y, 1.f});
    return ClearAlongBorder(point, Rect::Around(Vec2(0), size), ScreenBorder(_setup.screenOffset), ground, step)
        .value_or(point);
}

Vec2 CatchablePointerUI::OverSpot(Vec2 spot, Vec2 size, float reach, const Camera& camera,
                                  const std::vector<Rect>& taken) const {
    std::vector<Rect> kept = Shared<PlainSightList>().SeenBy(camera, _setup.catcher->Position());
    kept.insert(kept.end(), taken.begin(), taken.end());
    const UiSystem& ui = Shared<UiSystem>();
    kept.insert(kept.end(), ui.SignFreeAreas().begin(), ui.SignFreeAreas().end());
    for (const UiSystem::FigureArea& figure : ui.SignFreeFigures(camera)) kept.push_back(figure.area);

    // Wholly on the screen, with its aim whichever way that turns: what it must keep clear of is known here, so it
    // needs no margin beyond that.
    const Vec2 room = glm::max(size * 0.5f, Vec2(reach));
    // A 100 by 80 marker with a reach of 70 needs 70 on both axes, so on a 1920 by 1080 screen its
    // middle stays within 70 to 1850 across and 70 to 1010 up.
    const Rect border{room, Input::ScreenSize() - room};
    const Vec2 over = glm::clamp(spot + Vec2(0, reach), border.min, border.max);
    if (border.IsEmpty() || IsClear(over, size, kept)) return over;
    // Rather higher up, where its aim stays upright, than beside or below him.
    constexpr float kSlant = 0.7071f;
    // All have length 1, so each pass of the search tries eight points at one distance, and the
    // earlier way wins a tie.
    constexpr Vec2 kWays[] = {{0, 1}, {-kSlant, kSlant},  {kSlant, kSlant},  {-1, 0},
                              {1, 0}, {-kSlant, -kSlant}, {kSlant, -kSlant}, {0, -1}};
    const float step = kSlideStep * std::max(size.y, 1.f);
    // No two points inside the border lie farther apart than its diagonal, so searching beyond it
    // would find nothing.
    const float farthest = glm::length(border.Size());
    for (float distance = step; distance <= farthest; distance += step) {
        for (const Vec2& way : kWays) {
            const Vec2 tried = over + way * distance;
            if (border.Contains(tried) && IsClear(tried, size, kept)) return tried;
        }
    }
    // With no clear place left, an overlapping marker is preferred to none.
    return over;
}

void LassoUI::OnCreated() {
    _setup.canvas->SetAlpha(0);
    PopDownAtOnce(_setup.canvas->Object());
    _setup.lassoCatcher->OnCatchingChange.Subscribe(this, &LassoUI::OnCatchingChange);
    _setup.lassoCatcher->OnCaughtEvent.Subscribe(this, &LassoUI::RefreshCrosses);
    _setup.lassoCatcher->OnReleaseEvent.Subscribe(this, &LassoUI::RefreshCrosses);
    // The events only tell of changes, so the crosses need one refresh to start out right.
    RefreshCrosses();
}

void LassoUI::OnCatchingChange(bool catching) {
    CanvasGroup& panel = *_setup.canvas;
    panel.KillTweens();
    panel.FadeTo(catching ? 1 : 0, kPanelFade);
    catching ? DoPopUp(panel.Object()) : DoPopDown(panel.Object());
}

void LassoUI::RefreshCrosses() {
    for (int i = 0; i < Count(_setup.crosses); ++i) {
        GameObject& cross = *_setup.crosses[i];
        const bool isTaken = i < _setup.lassoCatcher->CaughtAmount();
        // Only a newly taken cross pops up; without the check each catch would replay those
        // already shown. With two captives and three crosses, the first two are on and the third
        // is off.
        if (isTaken && !cross.IsActiveSelf()) DoPopUp(cross);
        cross.SetActive(isTaken);
    }
}

}  // namespace level
