/*
 * Turns an image's setup into quads for a UI batch. Drawing first rejects what cannot be seen,
 * then fits the area, then expresses a partial fill as cuts on a copy of the brush or as a
 * narrower rectangle. Sprites and plain rectangles alike end in DrawWhole, so the fill modes need
 * not know about borders.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiBatch.h"

namespace engine {

Image::Image(Setup setup) : Graphic(setup.tint), _setup(std::move(setup)) {}

void Image::SetFillAmount(float amount) {
    _setup.fillAmount = amount > 0 ? Clamp01(amount) : 0;  // Also turns the 0 / 0 of an empty goal into 0.
}

Tween Image::FillTo(float amount, float duration) {
    return Tween::Deferred(*this, duration, [this, amount] {
        return [this, amount, from = FillAmount()](float t) { SetFillAmount(glm::mix(from, amount, t)); };
    });
}

void Image::Draw(UiBatch& batch, const UiBrush& inherited, const Rect& area) const {
    UiBrush brush = inherited.Tinted(Tint());
    const float amount = _setup.fillAmount;
    if (brush.tint.a <= 0 || amount <= 0 || area.IsEmpty()) return;
    // A camera's picture takes the whole area: the aspect and a partial fill do not affect it,
    // though an amount of 0 still hides it.
    if (_camera) return batch.AddCameraPicture(brush, area, *_camera.Get());
    // Must come before Fitted, which divides by the sprite's size.
    if (_setup.keepAspect && !_setup.sprite) return;

    Rect shown = Fitted(area);
    if (amount >= 1) return DrawWhole(batch, brush, shown);
    switch (_setup.fillMode) {
        case FillMode::Radial: return DrawRadial(batch, brush, shown);
        case FillMode::Horizontal: brush.Cut(shown.At({amount, 0}), {1, 0}); break;
        case FillMode::Vertical: brush.Cut(shown.At({0, amount}), {0, 1}); break;
        case FillMode::Growing: {
            // The width runs from the two side borders alone to the full width: with borders of 20
            // in all and a width of 100, half full is 60 wide.
            const float shortest = FittedBorders(shown.Size()).Sum().x;
            shown.max.x = shown.min.x + Lerp(shortest, shown.Size().x, amount);
        }
    }
    DrawWhole(batch, brush, shown);
}

Rect Image::Fitted(const Rect& area) const {
    if (!_setup.keepAspect) return area;
    // The smaller ratio wins: a 100 x 50 sprite in a 200 x 200 area has ratios 2 and 4, and is
    // shown at 200 x 100 in the middle.
    const Vec2 ratio = area.Size() / _setup.sprite.Size();
    return Rect::Around(area.Center(), _setup.sprite.Size() * std::min(ratio.x, ratio.y));
}

/// Borders that do not fit shrink on all sides alike, which keeps round corners round.
Insets Image::FittedBorders(Vec2 size) const {
    const Insets borders = _setup.sprite.Borders() * _setup.borderScale;
    // The floor avoids dividing by zero for a sprite without borders. Borders of 30 and 30 in a
    // width of 40 give 0.67, so each becomes 20.
    const Vec2 room = size / glm::max(borders.Sum(), Vec2(1e-3f));
    return borders * std::min({1.0f, room.x, room.y});
}

void Image::DrawWhole(UiBatch& batch, const UiBrush& brush, const Rect& area) const {
    if (!_setup.sprite) return batch.AddQuad(brush, area, batch.Atlas().White());
    if (!brush.MayShow(area)) return;
    const Rect cell = batch.Atlas().Find(_setup.sprite);
    if (cell == Rect()) return;

    const Vec2 spriteSize = _setup.sprite.Size();
    const Rect middle = area.Inset(FittedBorders(area.Size()));
    // Uses the sprite's unscaled borders, unlike the line above, so that the same border pixels
    // are squeezed into the scaled border on screen.
    const Rect spriteMiddle = Rect{Vec2(0), spriteSize}.Inset(_setup.sprite.Borders());
    const Vec2 corners[] = {area.min, middle.min, middle.max, area.max};
    const Vec2 uvs[] = {cell.min, cell.At(spriteMiddle.min / spriteSize), cell.At(spriteMiddle.max / spriteSize),
                        cell.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            batch.AddQuad(brush, {{corners[x].x, corners[y].y}, {corners[x + 1].x, corners[y + 1].y}},
                          {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

void Image::DrawRadial(UiBatch& batch, const UiBrush& brush, const Rect& area) const {
    const float angle = _setup.fillAmount * 2 * kPi;
    // Square to the hand, on its clockwise side. At 0.25 the hand points right and this points
    // down, which leaves the top right quarter.
    const Vec2 beyondHand(std::cos(angle), -std::sin(angle));
    const bool isPastHalf = _setup.fillAmount > 0.5f;

    // A cut removes all on one side of a line, so cuts alone cannot leave more than half a turn in
    // one piece. Past half, the right side is drawn whole and the left side up to the hand.
    UiBrush rightHalf = brush;
    rightHalf.Cut(area.Center(), {-1, 0});
    if (!isPastHalf) rightHalf.Cut(area.Center(), beyondHand);
    DrawWhole(batch, rightHalf, area);
    if (!isPastHalf) return;

    UiBrush leftHalf = brush;
    leftHalf.Cut(area.Center(), {1, 0});
    leftHalf.Cut(area.Center(), beyondHand);
    DrawWhole(batch, leftHalf, area);
}

}  // namespace engine
