/*
 * Finds what lies under the pointer, leads a touch from press to release, settles layouts, and
 * gathers the screen areas that signs keep off. Two engine phases drive it: the pointer phase
 * routes input and the layout phase settles. Hit tests search from the front to the back, and a
 * touch belongs to one control, held in `_touched`, until it ends or a scroll view takes it over.
 * The sign areas are computed when asked for and kept for the frame; naming a new widget, figure
 * or owner resets the frame stamp so that the next question computes them again.
 */
#include "engine/ui/UiSystem.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 14;  ///< Canvas units that a tap may slip.

/// `point` is in the object's own space.
GameObject* Catcher(GameObject& object, Vec2 point, const Rect& parentArea) {
    const UiRect* rect = object.Find<UiRect>();
    // An object without a rectangle cannot catch a touch itself, but its children are still
    // searched, with an empty parent area.
    const Rect area = rect ? rect->AreaWithin(parentArea) : Rect();
    const bool inside = rect && area.Contains(point);

    bool catches = false;
    for (const Component* component : object.Components()) {
        const auto* widget = component->IsEnabled() ? dynamic_cast<const Widget*>(component) : nullptr;
        if (!widget) continue;
        // One enabled widget that refuses the touch shuts out the object and everything under it,
        // even if another widget here would catch it.
        if (!widget->AdmitsTap(inside)) return nullptr;
        catches |= inside && widget->CatchesTaps();
    }
    // Children go before their parent and the last child before the first, so the first find is
    // the foremost one.
    for (auto next = object.Children().rbegin(); next != object.Children().rend(); ++next) {
        GameObject& child = **next;
        const Pose& pose = child.LocalPose();
        // A zero scale would be divided by below. A child with its own canvas is left to the
        // search of the registered canvases.
        if (!child.IsActiveSelf() || pose.scale.x == 0 || pose.scale.y == 0 || child.Find<Canvas>()) continue;
        // Undoes the child's pose in reverse order: position, rotation, scale. For a child at
        // (100, 50) with scale 2 and no turn, the point (110, 50) becomes (5, 0).
        const Vec2 inChild = Vec2(glm::inverse(pose.rotation) * (Vec3(point, 0) - pose.position)) / Vec2(pose.scale);
        if (GameObject* found = Catcher(child, inChild, area)) return found;
    }
    return catches ? &object : nullptr;
}

GameObject* Catcher(const Canvas& canvas, Vec2 point) {
    // The search below starts at the canvas's own object and would miss groups above it, so a
    // group there that lets input through is honoured here for the whole canvas.
    for (const GameObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
        const CanvasGroup* group = above->Find<CanvasGroup>();
        if (group && group->IsEnabled() && !group->BlocksInput()) return nullptr;
    }
    return Catcher(canvas.Object(), point, Rect());
}

bool IsUsable(const Control* control) {
    return control && control->IsActiveAndEnabled() && control->IsInteractable();
}

/// Faded out with a group it is in, as the HUD is while the map shows: then it covers nothing.
bool IsFadedOut(const std::vector<Handle<const CanvasGroup>>& groups) {
    return std::ranges::any_of(groups, [](const Handle<const CanvasGroup>& group) { return group->Alpha() == 0; });
}

template <class T>
bool HasEnded(const Handle<T>& handle) {
    return handle.Life().HasEnded();
}

}  // namespace

UiSystem::UiSystem() {
    Shared<Input>();
    Engine::Current().At(Phase::Pointer).Subscribe(this, &UiSystem::RoutePointer);
    Engine::Current().At(Phase::Layout).Subscribe(this, &UiSystem::Settle);
}

std::vector<Canvas*> UiSystem::ScreenCanvases() const {
    std::vector<Canvas*> sorted = _screenCanvases;
    // The sort is stable, so canvases of equal order stay in the order in which they registered.
    std::stable_sort(sorted.begin(), sorted.end(), [](Canvas* a, Canvas* b) { return a->Order() < b->Order(); });
    return sorted;
}

GameObject* UiSystem::ObjectAt(Vec2 point) const {
    if (!Rect{Vec2(0), Input::ScreenSize()}.Contains(point)) return nullptr;
    const std::vector<Canvas*> canvases = ScreenCanvases();
    for (auto next = canvases.rbegin(); next != canvases.rend(); ++next) {
        GameObject* found = Catcher(**next, (*next)->FromScreen(point));
        if (!found) continue;
        // Canvases with a negative order lie beneath the world's canvases, so something caught in
        // the world wins over them. From order 0 up, the screen canvas wins.
        GameObject* inWorld = (*next)->Order() < 0 ? WorldObjectAt(point) : nullptr;
        return inWorld ? inWorld : found;
    }
    return WorldObjectAt(point);
}

Control* UiSystem::ControlAt(Vec2 point) const {
    const GameObject* object = ObjectAt(point);
    // What catches the touch may be just a part of a control, so the control is looked for upwards
    // from it.
    return object ? object->FindInParents<Control>() : nullptr;
}

void UiSystem::KeepSignsOff(UiRect& widget) {
    std::erase_if(_signFree, [](const SignFree& kept) { return !kept.widget; });
    _signFree.push_back({.widget = widget});
    _signFreeFrame = -1;
}

const std::vector<Rect>& UiSystem::SignFreeAreas() const {
    if (_signFreeFrame == Time::Frame()) return _signFreeAreas;
    _signFreeFrame = Time::Frame();
    std::vector<Rect>& areas = _signFreeAreas;
    areas.clear();
    for (SignFree& kept : _signFree) {
        const UiRect* rect = kept.widget.Get();
        if (!rect || !rect->Object().IsActive()) continue;
        // Has to come before the canvas and groups are read, as it replaces those that are out of
        // date.
        FindAbove(kept);
        const Canvas* canvas = kept.canvas.Get();
        if (!canvas || !canvas->IsActiveAndEnabled() || IsFadedOut(kept.groups)) continue;
        const Rect area = rect->ScreenArea(*canvas);
        if (!area.IsEmpty()) areas.push_back(area);
    }
    return areas;
}

void UiSystem::FindAbove(SignFree& kept) const {
    const GameObject& object = kept.widget->Object();
    // The pose version tells of a new parent, the counter of a canvas or group added to an object
    // already above, and the handles of one that is gone. `added` starts at -1 and the counter at
    // 0, so the first call always searches.
    const bool isCurrent = kept.added == _canvasesAndGroupsAdded && kept.poseVersion == object.PoseVersion() &&
                           !HasEnded(kept.canvas) && std::ranges::none_of(kept.groups, HasEnded<const CanvasGroup>);
    if (isCurrent) return;
    kept.canvas = object.FindInParents<Canvas>();
    kept.groups.clear();
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (const CanvasGroup* group = at->Find<CanvasGroup>()) kept.groups.emplace_back(group);
    }
    kept.poseVersion = object.PoseVersion();
    kept.added = _canvasesAndGroupsAdded;
}

void UiSystem::KeepSignsOff(GameObject& figure, float radius, float height) {
    std::erase_if(_figures, [&](const Figure& kept) { return !kept.object || kept.object.Get() == &figure; });
    _figures.push_back({.object = figure, .radius = radius, .height = height});
    _figuresSeen.frame = -1;
}

// The view is compared too, because a camera that moves within a frame sees other pixels. There is
// one entry per kind of area, so asking for another camera overwrites the list returned before.
template <class Area>
bool UiSystem::Renew(Seen<Area>& seen, const Camera& camera) {
    const Mat4& view = camera.Object().WorldMatrix();
    if (seen.frame == Time::Frame() && seen.camera == &camera && seen.view == view) return false;
    seen.frame = Time::Frame();
    seen.camera = &camera;
    seen.view = view;
    seen.areas.clear();
    return true;
}

const std::vector<UiSystem::FigureArea>& UiSystem::SignFreeFigures(const Camera& camera) const {
    Seen<FigureArea>& seen = _figuresSeen;
    if (!Renew(seen, camera)) return seen.areas;
    for (const Figure& figure : _figures) {
        const GameObject* object = figure.object.Get();
        if (!object || !object->IsActive()) continue;
        const Vec3 foot = object->Position();
        Rect area = Rect::Nothing();
        bool isInFront = true;
        // Corners of an upright box round the figure. With its foot at (3, 0, 4), radius 0.5 and
        // height 2, it spans x 2.5 to 3.5, y 0 to 2 and z 3.5 to 4.5.
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(-1, 1, -1),
                                   Vec3(1, 1, -1), Vec3(-1, 1, 1), Vec3(1, 1, 1)}) {
            const Vec3 pixel = camera.WorldToScreen(foot + corner * Vec3(figure.radius, figure.height, figure.radius));
            // A point behind the camera has no useful pixel, so one such corner drops the whole
            // figure.
            isInFront &= pixel.z > 0;
            area.Include(Vec2(pixel));
        }
        if (isInFront && !area.IsEmpty()) seen.areas.push_back({object, area});
    }
    return seen.areas;
}

void UiSystem::KeepSignsOffWhereTheyCan(const Component& owner, AreasSeen seen) {
    std::erase_if(_preferred, [&](const Preferred& kept) { return !kept.owner || kept.owner.Get() == &owner; });
    _preferred.push_back({.owner = owner, .seen = std::move(seen)});
    _preferredSeen.frame = -1;
}

const std::vector<Rect>& UiSystem::PreferredSignFreeAreas(const Camera& camera) const {
    Seen<Rect>& seen = _preferredSeen;
    if (!Renew(seen, camera)) return seen.areas;
    for (const Preferred& preferred : _preferred) {
        const Component* owner = preferred.owner.Get();
        // Checked before the call, so `seen` may rely on its owner being there.
        if (!owner || !owner->IsActiveAndEnabled()) continue;
        for (const Rect& area : preferred.seen(camera)) {
            if (!area.IsEmpty()) seen.areas.push_back(area);
        }
    }
    return seen.areas;
}

void UiSystem::Register(Canvas& canvas) {
    (canvas.IsOnScreen() ? _screenCanvases : _worldCanvases).push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    // The list is chosen anew here, so a canvas must give the same answer to IsOnScreen as when it
    // registered.
    RemoveFirst(canvas.IsOnScreen() ? _screenCanvases : _worldCanvases, &canvas);
}

void UiSystem::Register(Layout& layout) {
    _layouts.push_back(&layout);
}

void UiSystem::Unregister(Layout& layout) {
    RemoveFirst(_layouts, &layout);
}

void UiSystem::RoutePointer() {
    // Comes first so that hits are tested on canvases that fit the current screen.
    FollowScreenSize();
    const Vec2 point = Input::PointerPosition();
    if (Input::Wheel() != 0) TurnWheel(point, Input::Wheel());
    if (Input::PointerPressed()) return BeginTouch(ControlAt(point), point);
    if (!_touched) return;
    // A control that was disabled or made unresponsive during the touch is let go without a tap.
    if (!IsUsable(_touched.Get())) return EndTouch(false);
    if (Input::IsPointerDown()) return ContinueTouch(point);
    // It counts as a tap if the pointer is released over the control that was pressed.
    EndTouch(ControlAt(point) == _touched.Get());
}

void UiSystem::BeginTouch(Control* control, Vec2 point) {
    // A press on an unusable control still lets the list around it scroll.
    if (control && !IsUsable(control)) control = control->Object().FindInParents<ScrollView>();
    if (!IsUsable(control)) return;
    _touched = control;
    _touchStart = point;
    control->OnPointerDown(point);
}

void UiSystem::ContinueTouch(Vec2 point) {
    if (glm::distance(point, _touchStart) > kDragThreshold * Canvas::ScaleFactor()) {
        Control* list = _touched->Object().FindInParents<ScrollView>();
        if (list != _touched.Get() && IsUsable(list)) {
            EndTouch(false);
            // The list starts from the original point, so the distance already slipped counts
            // towards its drag. At a scale factor of 2 the handover comes after 28 pixels.
            BeginTouch(list, _touchStart);
        }
    }
    // Tested again, since the handover may have left no control touched.
    if (_touched) _touched->OnPointerHeld(point);
}

void UiSystem::EndTouch(bool isTap) {
    // Cleared before the call, so the control's handler already finds no touch in progress.
    std::exchange(_touched, nullptr)->OnPointerUp(isTap);
}

void UiSystem::TurnWheel(Vec2 point, float notches) const {
    const GameObject* object = ObjectAt(point);
    ScrollView* list = object ? object->FindInParents<ScrollView>() : nullptr;
    if (IsUsable(list)) list->TurnWheel(notches);
}

void UiSystem::FollowScreenSize() {
    if (_screenSize == Input::ScreenSize()) return;
    _screenSize = Input::ScreenSize();
    for (Canvas* canvas : _screenCanvases) canvas->FitScreen();
}

void UiSystem::Settle() {
    FollowScreenSize();
    // A layout that resizes itself unsettles the one around it, which may already have had its turn.
    for (int pass = 0; pass < 2; ++pass) {
        for (Layout* layout : _layouts) layout->Settle();
    }
}

GameObject* UiSystem::WorldObjectAt(Vec2 point) const {
    const Camera* camera = Camera::FindMain();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenToRay(point);
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Canvas* canvas : _worldCanvases) {
        if (!camera->Sees(canvas->Object())) continue;
        const Mat4 toCanvas = glm::inverse(canvas->DrawMatrix(*camera));
        const Ray local{toCanvas * Vec4(ray.origin, 1), toCanvas * Vec4(ray.direction, 0)};
        // The canvas is the plane z = 0 in its own space: an origin at z = 10 and a direction of z
        // = -2 meet it at 5. A plane behind the ray gives a negative value, and a parallel ray
        // gives an infinity or NaN, which the next test rejects.
        const float distance = -local.origin.z / local.direction.z;
        const bool isNearer = distance > 0 && distance < nearestDistance;
        // A canvas that catches nothing leaves `nearest` alone, so a touch passes through it to
        // those behind.
        if (GameObject* found = isNearer ? Catcher(*canvas, local.At(distance)) : nullptr) {
            nearest = found;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace engine
