/*
 * Paints the panels, buttons, bars, bubbles and other backings of the UI. Each public function
 * keeps its sprite, or one sprite for each hue, in a local static that is set up on the first
 * call. Figures are laid out in units from the sprite's centre with y upwards, and later fills
 * cover earlier ones. Frames that stretch go through `Sliced`, whose borders must enclose the
 * rounded corners, so a change to a figure's size, radius or offset may call for new borders.
 */
#include "art/ui/Painting.h"
#include "art/ui/Sprites.h"

namespace art::sprites {
namespace {

constexpr Tones kWoodTones{kFrameWood, Rgb(0xD99C5C), Rgb(0x8E5530)};
constexpr Color kStickWhite = Rgb(0xFFF8E6).WithAlpha(0.9f);

Sprite Sliced(Vec2 size, Insets borders, std::function<void(Painter&)> paint) {
    return Painted(size, std::move(paint), borders);
}

/// An inked slab with a dark lower lip, over its shadow, which falls 5 units down.
void PaintSlab(Painter& p, const Figure& slab, const Tones& tones) {
    // The shadow reaches 7 units below the slab, 2 from growing and 5 from moving, and the sprite
    // needs that much room.
    p.Fill(slab.Grown(2).Moved({0, -5}), kShadow);
    p.Fill(slab, tones.dark, kInk, 3);
    // The overlap of the slab with itself moved up leaves out the lowest 5 units, where the dark
    // fill stays visible as the lip.
    p.Fill(slab & slab.Moved({0, 5}), tones.body);
}

/// A slab that fills a sprite 64 units square, with a glint along its top.
void PaintBoard(Painter& p, const Tones& tones) {
    // Raised by 2, the slab ends 24.5 below the centre and its shadow 31.5, just inside the
    // sprite's 32. The bottom corners take up 7.5 + 17 = 24.5 units and the others 3.5 + 17 =
    // 20.5, hence borders of 26 and 22.
    PaintSlab(p, Figure::Box({57, 53}, 17, {0, 2}), tones);
    p.Fill(Figure::Box({38, 3}, 1.5f, {0, 24}), tones.light);
}

// The sprites are in the order of `Hue`, so that a hue serves as the index. `Grey` has to remain
// the last hue: one added after it would get no sprite, and `at` would throw.
std::vector<Sprite> InEveryHue(Vec2 size, Insets borders, void (*paint)(Painter&, const Tones&)) {
    std::vector<Sprite> sprites;
    for (int hue = 0; hue <= int(Hue::Grey); ++hue) {
        // The sprite keeps this function, so the hue and the painter are captured by value; a
        // reference to the loop's variable would dangle.
        sprites.push_back(Sliced(size, borders, [=](Painter& p) { paint(p, TonesOf(Hue(hue))); }));
    }
    return sprites;
}

void PaintBarFill(Painter& p, const Tones& tones) {
    // A radius of half the height gives the bar fully round ends.
    p.Fill(Figure::Box({27, 19}, 9.5f), tones.body);
    p.Fill(Figure::Box({15, 5}, 2.5f, {0, 4}), tones.light);
}

/// With its tip at zero.
Figure Tail() {
    return Figure::Polygon({{-10, 16}, {10, 16}, {0, 0}});
}

}  // namespace

Sprite WoodPanel() {
    static const Sprite sprite = Sliced({64, 64}, {22, 26, 22, 22}, [](Painter& p) { PaintBoard(p, kWoodTones); });
    return sprite;
}

Sprite ParchmentPanel() {
    static const Sprite sprite = Sliced({36, 36}, Insets::All(15), [](Painter& p) {
        p.Fill(Figure::Box({31, 31}, 11.5f), kParchment, kInk, 2);
    });
    return sprite;
}

Sprite FramedPanel() {
    static const Sprite sprite = Sliced({64, 64}, {22, 27, 22, 22}, [](Painter& p) {
        PaintBoard(p, kWoodTones);
        // The parchment's lower corners end 17.5 + 9 = 26.5 units above the bottom edge, so this
        // panel needs a border of 27 there, one more than the plain board.
        p.Fill(Figure::Box({41, 35}, 9, {0, 3}), kParchment, kInk, 2);
    });
    return sprite;
}

Sprite Card() {
    static const Sprite sprite = Sliced({40, 40}, {17, 19, 17, 17}, [](Painter& p) {
        const Figure card = Figure::Box({39, 39}, 15);
        p.Fill(card, Rgb(0xDDBB80));
        // Leaves a strip 3 units high along the bottom in the first colour.
        p.Fill(card & card.Moved({0, 3}), kParchmentDark);
    });
    return sprite;
}

Sprite ButtonFace(Hue hue) {
    static const std::vector<Sprite> sprites = InEveryHue({64, 64}, {22, 26, 22, 22}, PaintBoard);
    return sprites.at(int(hue));
}

Sprite BarTrack() {
    // The borders of 12 add up to the whole height of 24, so only the width has a middle that can
    // stretch.
    static const Sprite sprite = Sliced({32, 24}, Insets::All(12), [](Painter& p) {
        p.Fill(Figure::Box({26.5f, 18.5f}, 9.25f), Rgb(0x6B4029), kInk, 2.5f);
    });
    return sprite;
}

Sprite BarFill(Hue hue) {
    static const std::vector<Sprite> sprites = InEveryHue({28, 20}, Insets::All(10), PaintBarFill);
    return sprites.at(int(hue));
}

Sprite Bubble() {
    static const Sprite sprite = Sliced({56, 56}, {23, 27, 23, 23}, [](Painter& p) {
        const Figure bubble = Figure::Box({50, 46}, 19, {0, 2});
        // The shadow ends 27.5 below the centre, within the sprite's 28.
        p.Fill(bubble.Grown(1.5f).Moved({0, -5}), kShadow);
        p.Fill(bubble, kPaper, kInk, 2.5f);
    });
    return sprite;
}

Sprite RoundedBox() {
    static const Sprite sprite = Sliced({56, 56}, Insets::All(27), [](Painter& p) {
        p.Fill(Figure::Box({55, 55}, 25), kWhite);
    });
    return sprite;
}

Sprite Pill() {
    // As with the bars, the borders use up the height, and a middle 4 units wide is left to
    // stretch.
    static const Sprite sprite = Sliced({100, 96}, Insets::All(48), [](Painter& p) {
        p.Fill(Figure::Box({99, 95}, 47.5f), kWhite);
    });
    return sprite;
}

Sprite Fade() {
    static const Sprite sprite = Painted({8, 64}, [](Painter& p) {
        // A slope far gentler than a true distance spreads the edge over the whole height.
        p.Fill({Figure::Box({8, 64}).bounds, [](Vec2 point) { return point.y / 128; }}, kWhite);
    });
    return sprite;
}

Sprite RoundButton() {
    static const Sprite sprite = Painted({88, 88}, [](Painter& p) {
        // The shadow reaches 36.5 + 2 + 5 = 43.5 units down, which just fits in half of 88.
        PaintSlab(p, Figure::Circle(36.5f), kWoodTones);
        p.Fill(Figure::Circle(28, {0, 1}), kParchment, kInk, 2);
    });
    return sprite;
}

Sprite StarBadge() {
    static const Sprite sprite = Painted({112, 112}, [](Painter& p) {
        const Outline corners = StarOutline(46, 27);
        Figure star = Figure::Polygon(corners);
        for (Vec2 corner : corners) {
            // The outline alternates between tips at 46 and notches at 27, so the test at 40 picks
            // the tips. A disc set slightly inwards on each rounds it off.
            if (glm::length(corner) > 40) star = star | Figure::Circle(7.5f, corner * 0.95f);
        }
        p.Fill(star.Grown(2).Moved({0, -5}), kShadow);
        p.Fill(star, TonesOf(Hue::Gold).body, kInk, 3);
        p.Fill(Figure::Circle(21), Rgb(0xEE9F1C));
    });
    return sprite;
}

Sprite BubbleTail() {
    static const Sprite sprite = Painted({28, 24}, [](Painter& p) {
        // The tip's share is measured from the bottom: 24 * (5/24 - 0.5) = -7, which is 5 units
        // above the lower edge and leaves room for the ink.
        const float tip = 24 * (kBubbleTailTip.y - 0.5f);
        const Figure tail = Tail().Moved({0, tip});
        const float outlineTop = tip + kBubbleTailOutline;
        // This box spans -12 to 6 and cuts the ink off at `outlineTop`. The paper goes on up to 9,
        // so it covers the bubble's own outline and the two shapes open into each other.
        const Figure belowBubble = Figure::Box({28, outlineTop + 12}, 0, {0, (outlineTop - 12) / 2});
        p.Fill(tail.Grown(2.5f) & belowBubble, kInk);
        p.Fill(tail, kPaper);
    });
    return sprite;
}

Sprite RoundBubble() {
    static const Sprite sprite = Painted({64, 80}, [](Painter& p) {
        // The circle spans -20 to 36, which leaves 20 units free below it. It uses the shared
        // constants, so that whatever is placed by them stays in line.
        const Figure bubble = Figure::Circle(kRoundBubbleRadius, kRoundBubbleCenter);
        p.Fill(bubble.Grown(1.5f).Moved({0, -5}), kShadow);
        p.Fill(bubble, kPaper, kInk, 2.5f);
    });
    return sprite;
}

Sprite PlateFace() {
    static const Sprite sprite = Sliced({100, 100}, Insets::All(44), [](Painter& p) {
        p.Fill(Figure::Box({99, 99}, 35), Rgb(0x693C26));
        p.Fill(Figure::Box({75, 75}, 26), Rgb(0xFFF3DA));
        for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            // Each stud reaches at most 50 - 34.5 + 5.5 = 21 units in from the edge, well inside
            // the borders of 44, so stretching does not distort it.
            p.Fill(Figure::Circle(5.5f, corner * 34.5f), TonesOf(Hue::Gold).body);
        }
    });
    return sprite;
}

Sprite JoystickRing() {
    static const Sprite sprite = Painted({184, 184}, [](Painter& p) {
        p.Fill(Figure::Circle(88), Rgb(0x60321E).WithAlpha(0.36f));
        p.Fill(Figure::Circle(88).Stroke(5), kStickWhite);
        const Figure arrow = Figure::Polygon({{0, 76}, {10, 63}, {-10, 63}});
        for (float degrees : {0, 90, 180, 270}) p.Fill(arrow.Turned(degrees), kStickWhite);
    });
    return sprite;
}

Sprite JoystickKnob() {
    static const Sprite sprite = Painted({98, 98}, [](Painter& p) {
        PaintSlab(p, Figure::Circle(40.5f), {kParchment, kPaper, Rgb(0xE5C590)});
        p.Fill(Figure::Polygon(StarOutline(21, 10)), Rgb(0xD9A866));
    });
    return sprite;
}

Sprite ZoneFrame() {
    static const Sprite sprite = Painted({170, 170}, [](Painter& p) {
        p.Dashes(RoundedRectOutline({158, 158}, 26, 8), 16, 0.56f, 9, kWhite);
    });
    return sprite;
}

Sprite Disc() {
    static const Sprite sprite = Painted({96, 96}, [](Painter& p) { p.Fill(Figure::Circle(47.5f), kWhite); });
    return sprite;
}

Sprite Ring() {
    static const Sprite sprite = Painted({96, 96}, [](Painter& p) { p.Fill(Figure::Circle(40).Stroke(14), kWhite); });
    return sprite;
}

Sprite Sunburst() {
    static const Sprite sprite = Painted({128, 128}, [](Painter& p) {
        // The rays run to 66, past the sprite's edge at 64, so their flat ends do not show.
        const Figure ray = Figure::Polygon({{0, 0}, {-9, 66}, {9, 66}});
        Figure rays = ray;
        // Twelve rays, each about 15.5 degrees wide, leave gaps of nearly the same width.
        for (float degrees = 30; degrees < 360; degrees += 30) rays = rays | ray.Turned(degrees);
        // A slope far gentler than a true distance spreads the edge over the whole radius.
        const Figure glow{Figure::Circle(64).bounds, [](Vec2 point) { return (glm::length(point) - 40) / 92; }};
        p.Fill(rays & glow, kWhite);
    });
    return sprite;
}

}  // namespace art::sprites
