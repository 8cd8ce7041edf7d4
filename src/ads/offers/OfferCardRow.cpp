#include "ads/offers/OfferCardRow.h"

#include "ads/offers/RewardedView.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"

namespace ads {
namespace {

/// Rows tried one under another before a row gives up, and pieces stepped under when finding a row's height.
constexpr int kMostRows = 3;
constexpr int kMostStepsDown = 8;

/// Where `piece` stands, in screen canvas units from the screen's top left corner, y up: at its full size, also while
/// it has popped down, so that the cards keep its place free and do not move each time it pops up.
Rect AreaOf(const UiRect& piece) {
    const Vec2 middle = piece.ScreenPoint() / Canvas::ScaleFactor();
    return Rect::Around({middle.x, middle.y - Input::ScreenSize().y / Canvas::ScaleFactor()}, piece.Size());
}

}  // namespace

void OfferCardRow::StandUnder(Layout& column) {
    _column = column;
}

std::vector<std::optional<Vec2>> OfferCardRow::Places() const {
    const Vec2 screen = Input::ScreenSize() / Canvas::ScaleFactor();
    const Rect room{{_setup.margin, _setup.margin - screen.y}, {screen.x - _setup.margin, -_setup.margin}};
    const Vec2 size = _setup.size;
    const float gap = _setup.gap;

    std::vector<Rect> taken;
    Rect column = Rect::Nothing();
    if (_column) {
        for (const GameObject* button : _column->Object().Children()) {
            const UiRect* rect = button->Find<UiRect>();
            if (!button->IsActive() || !rect) continue;
            const Rect area = AreaOf(*rect);
            column.Include(area.min);
            column.Include(area.max);
            taken.push_back(area);
        }
    }
    if (column.IsEmpty()) column = {{room.max.x, room.max.y}, {room.max.x, room.max.y}};
    for (const Handle<UiRect>& piece : _pieces) {
        if (piece && piece->Object().IsActive()) taken.push_back(AreaOf(*piece));
    }
    // Kept a gap clear of everything taken, and on the screen.
    const auto blocker = [&](const Rect& place) -> const Rect* {
        const Rect kept = place.Inset(Insets::All(-gap * 0.5f));
        for (const Rect& area : taken) {
            if (kept.Overlaps(area)) return &area;
        }
        return nullptr;
    };
    const auto fits = [&](const Rect& place) { return room.Intersection(place) == place && blocker(place) == nullptr; };
    const auto placeAt = [&](float right, float top, int slot) {
        const float x = right - float(slot) * (size.x + gap);
        return Rect{{x - size.x, top - size.y}, {x, top}};
    };

    // Under the column, from the right edge; or else beside it, as high as what stands over that side lets it.
    const float underRight = room.max.x;
    const float underTop = column.min.y - gap;
    const float besideRight = column.min.x - gap;
    float besideTop = column.max.y;
    for (int step = 0; step < kMostStepsDown; ++step) {
        const Rect* over = blocker(placeAt(besideRight, besideTop, 0));
        if (!over) break;
        besideTop = over->min.y - gap;
    }
    struct Row {
        float right;
        float top;
        int rowsLeft;  ///< Counting this one.
    };
    std::vector<Row> rows;
    if (fits(placeAt(underRight, underTop, 0))) rows.push_back({underRight, underTop, kMostRows});
    rows.push_back({besideRight, besideTop, kMostRows});

    std::vector<std::optional<Vec2>> places;
    std::size_t row = 0;
    int slot = 0;
    for (const Card& card : _setup.cards) {
        if (!card.view || !card.view->Object().IsActive()) continue;
        std::optional<Vec2> found;
        while (row < rows.size() && !found) {
            const Rect place = placeAt(rows[row].right, rows[row].top, slot);
            if (fits(place)) {
                found = place.Center();
                taken.push_back(place);
                ++slot;
            } else if (slot > 0 && rows[row].rowsLeft > 1) {
                // Goes on under the row so far.
                rows[row] = {rows[row].right, rows[row].top - size.y - gap, rows[row].rowsLeft - 1};
                slot = 0;
            } else {
                ++row;
                slot = 0;
            }
        }
        places.push_back(found);
    }
    return places;
}

/// Before the canvases are laid out. One that is shrinking away keeps its place until it has gone.
void OfferCardRow::OnLateFrame() {
    const std::vector<std::optional<Vec2>> places = Places();
    std::size_t shown = 0;
    for (const Card& card : _setup.cards) {
        if (!card.view || !card.view->Object().IsActive()) continue;
        const std::optional<Vec2>& place = places[shown++];
        if (place) card.view->Object().Get<UiRect>().SetPlace(UiPlace::At(anchor::kTopLeft, *place, _setup.size));
        if (card.group) {
            card.group->SetAlpha(place ? 1.f : 0.f);
            card.group->SetBlocksInput(place.has_value());
        }
    }
}

}  // namespace ads
