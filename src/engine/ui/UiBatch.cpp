/*
 * Turns a canvas and the objects under it into vertices, indices and runs of quads that share a
 * camera picture. It walks the tree depth first, handing each object a brush that gathers tint,
 * clip and transform on the way down. Widgets draw by calling back into the batch, which cuts each
 * quad to the brush before storing it. Parents are stored before their children, and siblings in
 * their order.
 */
#include "engine/ui/UiBatch.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vec2 Transformed(const Mat4& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

// The upright rectangle round the transformed area. Turned by a right angle, an area of 100 by 20
// has bounds of 20 by 100.
Rect BoundsOf(const Mat4& matrix, const Rect& area) {
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * area.Size().x + glm::abs(Vec2(matrix[1])) * area.Size().y;
    return Rect::Around(Transformed(matrix, area.Center()), reach);
}

/// A quad on its way through the brush's two cuts and the clip's four sides, each of which may add a corner.
struct Polygon {
    struct Corner {
        Vec2 point;
        Vec2 uv;
    };

    // Keeps the part on the inner side of the line, walking the edges in order. An edge that
    // crosses the line gains a corner there, and its texture coordinates are mixed by the same
    // share, so the picture does not shift.
    void Cut(const UiBrush::HalfPlane& line) {
        const auto beyond = [&](const Corner& corner) { return glm::dot(corner.point - line.point, line.outwards); };
        if (std::none_of(corners.begin(), corners.begin() + count, [&](auto& c) { return beyond(c) > 0; })) return;
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Corner& a = corners[i];
            const Corner& b = corners[(i + 1) % count];
            if (beyond(a) <= 0) kept.Add(a);
            if ((beyond(a) <= 0) == (beyond(b) <= 0)) continue;
            // With the ends 3 beyond and 1 within, the crossing lies 3 / (3 + 1) = 0.75 of the way
            // from `a` to `b`.
            const float t = beyond(a) / (beyond(a) - beyond(b));
            kept.Add({glm::mix(a.point, b.point, t), glm::mix(a.uv, b.uv, t)});
        }
        *this = kept;
    }

    void Add(const Corner& corner) {
        if (count < Count(corners)) corners[count++] = corner;
    }

    // Four corners, and at most one more for each of the six cuts.
    std::array<Corner, 10> corners;
    int count = 0;
};

// Starts at the parent, because the object's own widgets restyle the brush when it is added.
// Groups multiply: 0.5 within 0.8 gives 0.4.
float AlphaAbove(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        const CanvasGroup* group = above->Find<CanvasGroup>();
        if (group && group->IsEnabled()) alpha *= group->Alpha();
    }
    return alpha;
}

}  // namespace

UiBrush UiBrush::Tinted(Color color) const {
    UiBrush brush = *this;
    brush.tint = tint * color;
    return brush;
}

void UiBrush::ClipTo(const Rect& area) {
    // The clip is in canvas space and upright, so a turned area clips to its bounds, not to its
    // own edges.
    clip = clip.Intersection(BoundsOf(toCanvas, area));
}

bool UiBrush::MayShow(const Rect& area) const {
    return clip.Overlaps(BoundsOf(toCanvas, area));
}

void UiBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void UiBatch::AddCanvas(const Canvas& canvas, const Mat4& matrix) {
    _canvas = &canvas;
    _matrix = matrix;
    AddObject(canvas.Object(), {.tint = kWhite.WithAlpha(AlphaAbove(canvas.Object()))}, Rect());
}

void UiBatch::AddQuad(const UiBrush& brush, const Rect& area, const Rect& cell, float edge) {
    if (area.IsEmpty()) return;
    Polygon polygon;
    for (Vec2 share : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft}) {
        // Blending lands exactly on both ends, so the slices of one image leave no cracks.
        polygon.Add({glm::mix(area.min, area.max, share), cell.At(share)});
    }
    // The brush's cuts are in the object's own space and must come before the transform; the clip
    // is in canvas space and must come after it.
    for (int i = 0; i < brush.cutCount; ++i) polygon.Cut(brush.cuts[i]);
    for (int i = 0; i < polygon.count; ++i) {
        polygon.corners[i].point = Transformed(brush.toCanvas, polygon.corners[i].point);
    }
    for (Vec2 axis : {Vec2(1, 0), Vec2(0, 1)}) {
        polygon.Cut({brush.clip.max, axis});
        polygon.Cut({brush.clip.min, -axis});
    }
    if (polygon.count < 3) return;

    if (_runs.empty() || _runs.back().camera != _camera) _runs.push_back({_camera, Count(_indices), 0});
    _runs.back().indexCount += 3 * (polygon.count - 2);
    const auto first = std::uint32_t(_vertices.size());
    // A fan round the first corner, which works because the cut quad stays convex: five corners
    // make three triangles, nine indices.
    for (int i = 2; i < polygon.count; ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    // Greying is passed on through the edge value, and only where that is 0; quads with another
    // edge keep it.
    if (edge == 0 && brush.isGreyed) edge = -1;
    for (int i = 0; i < polygon.count; ++i) {
        const Polygon::Corner& corner = polygon.corners[i];
        _vertices.push_back({_matrix * Vec4(corner.point, 0, 1), corner.uv, Pack(brush.tint), edge});
    }
}

void UiBatch::AddCameraPicture(const UiBrush& brush, const Rect& area, const Camera& camera) {
    // Set only for this one quad, so that the next ordinary quad starts a run of its own.
    _camera = &camera;
    AddQuad(brush, area, {Vec2(0), Vec2(1)});
    _camera = nullptr;
}

// The brush comes by value, so what an object's widgets change reaches its children but not its
// siblings.
void UiBatch::AddObject(const GameObject& object, UiBrush brush, const Rect& parentArea) {
    const UiRect* rect = object.Find<UiRect>();
    if (rect != _canvas && dynamic_cast<const Canvas*>(rect)) return;  // It is drawn in its own turn.
    const Rect area = rect ? rect->AreaWithin(parentArea) : Rect();

    const auto forEachWidget = [&](auto visit) {
        for (const Component* component : object.Components()) {
            if (component == rect || !component->IsEnabled()) continue;
            if (const auto* widget = dynamic_cast<const Widget*>(component)) visit(*widget);
        }
    };
    // Every widget restyles before the first one draws, so the order of the components does not
    // decide which of them a tint or clip affects.
    forEachWidget([&](const Widget& widget) { widget.Restyle(brush, area); });
    if (brush.tint.a <= 0) return;
    forEachWidget([&](const Widget& widget) { widget.Draw(*this, brush, area); });

    // Kept aside because the loop overwrites the brush's matrix for each child; otherwise the
    // siblings' poses would pile up.
    const Mat4 toCanvas = brush.toCanvas;
    for (const GameObject* child : object.Children()) {
        if (!child->IsActiveSelf() || child->LocalScale().x == 0) continue;
        brush.toCanvas = toCanvas * child->LocalPose().Matrix();
        AddObject(*child, brush, area);
    }
}

}  // namespace engine
