/*
 * Places children in lines, working from their current sizes. Settle is the way in: it gathers the
 * lines, adds up their extent, resizes the frame if asked and only then sets positions. Without a
 * change it returns early, which leaves children free to move.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Layout::Settle() {
    // The comparison notices children that were added, removed or reordered. One that only changed
    // its size or was hidden needs an Invalidate.
    if (!_isStale && _arranged == Object().Children()) return;
    Arrange();
    _arranged = Object().Children();
    _isStale = false;
}

void Layout::OnEnabled() {
    Invalidate();
    Shared<UiSystem>().Register(*this);
}

void Layout::OnDisabled() {
    Shared<UiSystem>().Unregister(*this);
}

void Layout::SetColumns(int columns) {
    if (_setup.columns == columns) return;
    _setup.columns = columns;
    Invalidate();
}

Vec2 Layout::Measure(int columns) const {
    // Moves none of this layout's own children, but does settle layouts nested in them.
    return Extent(GatherLines(columns)) + _setup.padding.Sum();
}

std::vector<Layout::Line> Layout::GatherLines(int columns) const {
    std::vector<Line> lines;
    for (GameObject* child : Object().Children()) {
        UiRect* item = child->IsActiveSelf() ? child->Find<UiRect>() : nullptr;
        if (!item) continue;
        // An inner layout may resize itself to its content, so it must settle before its size is
        // read below.
        if (Layout* inner = child->Find<Layout>()) inner->Settle();

        // The last line is never empty, so a count of 0, kRow, never matches and everything stays
        // in one line. With 2 columns, 5 children make lines of 2, 2 and 1.
        if (lines.empty() || Count(lines.back().items) == columns) lines.emplace_back();
        Line& line = lines.back();
        line.size.x += item->Size().x + (line.items.empty() ? 0 : _setup.spacing.x);
        line.size.y = std::max(line.size.y, item->Size().y);
        line.items.push_back(item);
    }
    return lines;
}

Vec2 Layout::Extent(const std::vector<Line>& lines) const {
    // Starts one spacing short because each line adds one: heights 30 and 20 with spacing 5 give
    // -5 + 35 + 25 = 55.
    Vec2 extent(0, lines.empty() ? 0 : -_setup.spacing.y);
    for (const Line& line : lines)
        extent = {std::max(extent.x, line.size.x), extent.y + line.size.y + _setup.spacing.y};
    return extent;
}

void Layout::Arrange() {
    const std::vector<Line> lines = GatherLines(_setup.columns);
    const Vec2 extent = Extent(lines);

    UiRect& frame = Object().Get<UiRect>();
    if (_setup.fitsContent) {
        const Vec2 needed = extent + _setup.padding.Sum();
        frame.SetSize(_setup.columns == kRow ? Vec2(needed.x, frame.Size().y) : Vec2(frame.Size().x, needed.y));
    }

    const Rect room = frame.Area().Inset(_setup.padding);
    float top = room.min.y + extent.y + (room.Size().y - extent.y) * _setup.align.y;
    for (const Line& line : lines) {
        float left = room.min.x + (room.Size().x - line.size.x) * _setup.align.x;
        for (UiRect* item : line.items) {
            const Rect area = item->Area();
            const float bottom = top - line.size.y + (line.size.y - area.Size().y) * _setup.align.y;
            // Subtracting the area's corner turns the wanted corner into a position for the item's
            // origin: with a left edge at -20, a target of 10 gives 30.
            item->Object().SetLocalPosition(Vec3(Vec2(left, bottom) - area.min, 0));
            left += area.Size().x + _setup.spacing.x;
        }
        top -= line.size.y + _setup.spacing.y;
    }
}

}  // namespace engine
