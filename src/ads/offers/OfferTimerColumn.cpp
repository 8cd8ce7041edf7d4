#include "ads/offers/OfferTimerColumn.h"

#include "ads/offers/RewardedView.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace ads {

Vec2 OfferTimerColumn::Place(int slot) const {
    const float scale = Canvas::ScaleFactor();
    const Vec2 screen = Input::ScreenSize();
    const float lowest = _setup.lowestAboveMiddle - screen.y / scale / 2;
    const Vec2 half = _setup.size / 2.f;
    Vec2 top = _setup.top;
    // Under the pieces that stand there, or beside them where the room under them is too low for one place.
    Rect taken = Rect::Nothing();
    for (const Handle<UiRect>& piece : _pieces) {
        if (!piece || !piece->Object().IsActive()) continue;
        const Rect area = piece->ScreenArea();
        taken.Include({area.min.x / scale, (area.min.y - screen.y) / scale});
        taken.Include({area.max.x / scale, (area.max.y - screen.y) / scale});
    }
    if (!taken.IsEmpty() && taken.min.y < top.y + half.y && taken.max.x > top.x - half.x - _setup.overhang) {
        const float under = taken.min.y - _setup.gap - half.y;
        top = under - half.y >= lowest ? Vec2(top.x, under)
                                       : Vec2(taken.max.x + _setup.gap + _setup.overhang + half.x, top.y);
    }
    const float step = _setup.size.y + _setup.gap;
    const int rows = std::max(1, int(std::floor((top.y - half.y - lowest) / step)) + 1);
    const float across = _setup.size.x + _setup.overhang + _setup.gap;
    const int column = slot / rows;
    const int row = slot % rows;
    return top + Vec2(float(column) * across, -float(row) * step);
}

/// Before the canvases are laid out. One that is shrinking away keeps its place until it has gone.
void OfferTimerColumn::OnLateFrame() {
    int slot = 0;
    for (const Handle<ActiveRvView>& timer : _setup.timers) {
        if (!timer || !timer->Object().IsActive()) continue;
        timer->Object().Get<UiRect>().SetPlace(UiPlace::At(anchor::kTopLeft, Place(slot++), _setup.size));
    }
}

}  // namespace ads
