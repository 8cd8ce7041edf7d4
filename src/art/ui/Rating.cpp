#include "art/ui/Painting.h"
#include "art/ui/Sprites.h"
#include "engine/model/Outlines.h"

namespace art::sprites {
namespace {

constexpr Vec2 kRatingStarSize{112, 112};
/// The empty star is pressed into the parchment: a darker paper, with its shade on the upper edges.
constexpr Color kPressedPaper = Rgb(0xE2CFA6);
constexpr Color kPressedShade = Rgb(0xC4A676);

/// A five-pointed star with rounded tips, as a thumb would press it.
Figure RoundedStar() {
    const Outline corners = StarOutline(48, 24);
    Figure star = Figure::Polygon(corners);
    for (Vec2 corner : corners) {
        if (glm::length(corner) > 40) star = star | Figure::Circle(6, corner * 0.93f);
    }
    return star;
}

}  // namespace

Sprite RatingStar() {
    static const Sprite sprite = Painted(kRatingStarSize, [](Painter& p) {
        const Figure star = RoundedStar();
        const Tones gold = TonesOf(Hue::Gold);
        p.Fill(star.Moved({0, -5}), kShadow);
        p.Fill(star, gold.dark, kInk, 3);
        p.Fill(star & star.Moved({0, 4}), gold.body);
        p.Fill(Figure::Polygon(StarOutline(22, 11)).Moved({-4, 8}) & star, gold.light.WithAlpha(0.55f));
    });
    return sprite;
}

Sprite RatingStarEmpty() {
    static const Sprite sprite = Painted(kRatingStarSize, [](Painter& p) {
        const Figure star = RoundedStar();
        p.Fill(star, kPressedShade, kFadedInk, 3);
        p.Fill(star & star.Moved({0, -4}), kPressedPaper);
    });
    return sprite;
}

}  // namespace art::sprites
