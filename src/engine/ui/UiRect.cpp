/*
 * Works out a widget's rectangle from its anchors, pivot and extra size, and keeps its children in
 * place when that rectangle changes. A place is turned into an object position once, in SetPlace;
 * afterwards Area is derived on demand from the stored anchors. Both SetPlace and SetSize note the
 * old area, change the fields and then let CarryChildren pass the difference down the tree. The
 * screen methods lead from the same area through the object's transform to pixels.
 */
#include "engine/ui/UiRect.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

void DisturbLayoutOf(const GameObject* object) {
    if (Layout* layout = object ? object->Find<Layout>() : nullptr) layout->Invalidate();
}

}  // namespace

UiPlace UiPlace::At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}

UiPlace UiPlace::Centered(Vec2 size, Vec2 position) {
    return At(anchor::kCenter, position, size);
}

UiPlace UiPlace::Fill(float margin) {
    return Fill(Insets::All(margin));
}

UiPlace UiPlace::Fill(const Insets& margins) {
    // With margins of 10 on the left and 30 on the right, the centre moves by -10 and the width
    // shrinks by 40. In a parent from -100 to 100 that gives -90 to 70.
    return {.anchorMin = anchor::kBottomLeft,
            .anchorMax = anchor::kTopRight,
            .position = Rect().Inset(margins).Center(),
            .size = -margins.Sum()};
}

UiPlace UiPlace::Across(float anchorY, float y, float height, float margin) {
    return {.anchorMin = {0, anchorY}, .anchorMax = {1, anchorY}, .position = {0, y}, .size = {-2 * margin, height}};
}

UiPlace UiPlace::Pivoted(Vec2 point) const {
    UiPlace place = *this;
    place.pivot = point;
    return place;
}

UiRect& UiRect::Create(GameObject& parent, std::string name, const UiPlace& place) {
    return parent.AddChild(std::move(name)).Add<UiRect>().SetPlace(place);
}

UiRect& UiRect::SetPlace(const UiPlace& place) {
    // Read before any field changes, since Area depends on all of them. The position comes after
    // the anchors and pivot because its anchor point is computed from the new ones.
    const Rect before = Area();
    _anchorMin = place.anchorMin;
    _anchorMax = place.anchorMax;
    _pivot = place.pivot;
    _extraSize = place.size;
    SetAnchoredPosition(place.position);
    CarryChildren(before, Area());
    return *this;
}

Rect UiRect::Area() const {
    // With equal anchors the parent's size is multiplied by zero, so the climb through the parents
    // can stop here.
    return AreaWithin(_anchorMin == _anchorMax ? Rect() : ParentArea());
}

Rect UiRect::AreaWithin(const Rect& parentArea) const {
    const Vec2 size = parentArea.Size() * (_anchorMax - _anchorMin) + _extraSize;
    // The origin is the pivot: a size of 100 by 40 with pivot (0.5, 0) reaches from (-50, 0) to
    // (50, 40).
    return {-size * _pivot, size * (1.0f - _pivot)};
}

void UiRect::SetSize(Vec2 size) {
    const Rect before = Area();
    // Solves AreaWithin for the extra size: 260 wide in a parent of 300 with anchors 0 and 1
    // stores -40. The position is untouched, so the widget grows about its pivot.
    _extraSize = size - ParentArea().Size() * (_anchorMax - _anchorMin);
    CarryChildren(before, Area());
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - AnchorPoint(ParentArea());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(AnchorPoint(ParentArea()) + position, 0));
}

Tween UiRect::AnchoredMoveTo(Vec2 position, float duration) {
    return Tween::Deferred(Object(), duration, [self = Handle(this), position] {
        return
            [=, from = self->AnchoredPosition()](float t) { self->SetAnchoredPosition(glm::mix(from, position, t)); };
    });
}

Tween UiRect::ResizeTo(Vec2 size, float duration) {
    return Tween::Deferred(Object(), duration, [self = Handle(this), size] {
        return [=, from = self->Size()](float t) { self->SetSize(glm::mix(from, size, t)); };
    });
}

Vec2 UiRect::ScreenPoint(Vec2 share) const {
    const Canvas* canvas = Object().FindInParents<Canvas>();
    return canvas ? ScreenPoint(*canvas, share) : Vec2(Object().ToWorld(Vec3(Area().At(share), 0)));
}

Vec2 UiRect::ScreenPoint(const Canvas& canvas, Vec2 share) const {
    const Vec3 point = Object().ToWorld(Vec3(Area().At(share), 0));
    if (canvas.IsOnScreen()) return point;
    const Camera* camera = Camera::FindMain();
    if (!camera) return Vec2(0);
    // The canvas is drawn with a matrix that depends on the camera, so the point goes back to
    // canvas space first and then through that matrix.
    const Vec4 onCanvas(canvas.Object().ToLocal(point), 1);
    return camera->WorldToScreen(canvas.DrawMatrix(*camera) * onCanvas);
}

Rect UiRect::ScreenArea() const {
    const Vec2 corner = ScreenPoint(anchor::kBottomLeft);
    const Vec2 opposite = ScreenPoint(anchor::kTopRight);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

Rect UiRect::ScreenArea(const Canvas& canvas) const {
    const Vec2 corner = ScreenPoint(canvas, anchor::kBottomLeft);
    const Vec2 opposite = ScreenPoint(canvas, anchor::kTopRight);
    // A turned or mirrored widget can swap the two corners, hence the minimum and maximum.
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

Vec2 UiRect::FromScreen(Vec2 pixel) const {
    return Object().ToLocal(Vec3(pixel, 0));
}

void UiRect::MoveToScreen(Vec2 pixel) {
    Object().SetPosition(Vec3(pixel, 0));
}

void UiRect::MoveOver(Vec3 worldPoint) {
    if (const Camera* camera = Camera::FindMain()) MoveToScreen(camera->WorldToScreen(worldPoint));
}

void UiRect::OnEnabled() {
    DisturbLayoutOf(Object().Parent());
}

void UiRect::OnDisabled() {
    DisturbLayoutOf(Object().Parent());
}

Rect UiRect::ParentArea() const {
    const GameObject* parent = Object().Parent();
    const UiRect* rect = parent ? parent->Find<UiRect>() : nullptr;
    return rect ? rect->Area() : Rect();
}

Vec2 UiRect::AnchorPoint(const Rect& parentArea) const {
    return parentArea.At(glm::mix(_anchorMin, _anchorMax, _pivot));
}

void UiRect::CarryChildren(const Rect& before, const Rect& after) {
    // Also ends the recursion: a child with equal anchors keeps its area, so nothing below it
    // moves.
    if (before == after) return;
    DisturbLayoutOf(&Object());
    DisturbLayoutOf(Object().Parent());
    for (GameObject* child : Object().Children()) {
        UiRect* rect = child->Find<UiRect>();
        if (!rect) continue;
        // If the parent grows from 200 to 300 wide about its centre, a child anchored to the right
        // edge moves by 150 - 100 = 50 and keeps its anchored position.
        const Vec2 shift = rect->AnchorPoint(after) - rect->AnchorPoint(before);
        child->SetLocalPosition(child->LocalPosition() + Vec3(shift, 0));
        rect->CarryChildren(rect->AreaWithin(before), rect->AreaWithin(after));
    }
}

}  // namespace engine
