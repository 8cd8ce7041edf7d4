/*
 * Paints the UI's symbols, most of them on a square of 48 units with zero at the centre and y
 * upwards. Each function joins or cuts simple figures, inks the result through one of the `Ink`
 * overloads, and keeps the sprite in a local static. Figures are joined before they are inked
 * wherever one outline should run round the whole. The order of the fills matters, as later ones
 * hide parts of earlier ones.
 */
#include "art/ui/Painting.h"
#include "art/ui/Sprites.h"

namespace art::sprites {
namespace {

constexpr Vec2 kSymbolSize{48, 48};
constexpr Color kSteelBlue = Rgb(0x8C93A8);

// Gives a flat colour; the overload that takes a `Hue` adds the shading.
void Ink(Painter& p, const Figure& figure, Color color) {
    p.Fill(figure, color, kInk, 2.2f);
}

/// Inks a figure in a paint, shaded along its lower edges.
void Ink(Painter& p, const Figure& figure, Hue hue) {
    Ink(p, figure, TonesOf(hue).dark);
    // Covers all but the lowest 2.5 units, so the dark paint from the first pass remains as the
    // shade. The other order would hide the body.
    p.Fill(figure & figure.Moved({0, 2.5f}), TonesOf(hue).body);
}

// Two bars that cross at zero. Turned by 45 degrees, it becomes the X on the map and on the close
// button.
Figure Cross(float reach, float width) {
    return Figure::Line({{-reach, 0}, {reach, 0}}, width) | Figure::Line({{0, -reach}, {0, reach}}, width);
}

/// The part of a circle's edge that lies within 45 degrees of +x.
Figure Wave(float radius, Vec2 center) {
    // The wedge has its corner at zero, so the ring is cut before it is moved. It reaches out to x
    // = 40, which limits the radius; the largest in use is 18.
    const Figure wedge = Figure::Polygon({{0, 0}, {40, 40}, {40, -40}});
    return (Figure::Circle(radius).Stroke(3.2f) & wedge).Moved(center);
}

}  // namespace

Sprite Gear() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        // The teeth start at 12, inside the body's radius of 15, so they join it without a gap,
        // and outside the hole's 7.5, so the hole does not cut them.
        const Figure tooth = Figure::Polygon({{-4.8f, 12}, {-3.3f, 20.5f}, {3.3f, 20.5f}, {4.8f, 12}});
        Figure gear = Figure::Circle(15);
        for (float degrees = 0; degrees < 360; degrees += 45) gear = gear | tooth.Turned(degrees);
        Ink(p, gear - Figure::Circle(7.5f), kSteelBlue);
    });
    return sprite;
}

Sprite UpArrow() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Polygon({{0, 20}, {18, 0}, {8, 0}, {8, -18}, {-8, -18}, {-8, 0}, {-18, 0}}), Hue::Green);
    });
    return sprite;
}

Sprite ProductivityBoost() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        const Figure tooth = Figure::Polygon({{-4, 10}, {-2.8f, 17}, {2.8f, 17}, {4, 10}});
        Figure gear = Figure::Circle(12.5f);
        for (float degrees = 0; degrees < 360; degrees += 45) gear = gear | tooth.Turned(degrees);
        // Moved up and left to make room; the arrow is inked afterwards and overlaps the gear's
        // right side.
        Ink(p, (gear - Figure::Circle(6)).Moved({-4, 3}), Hue::Gold);
        Ink(p, Figure::Polygon({{13, 4}, {22, -7}, {17, -7}, {17, -21}, {9, -21}, {9, -7}, {4, -7}}), Hue::Green);
    });
    return sprite;
}

Sprite EndlessStack() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        // Three crates in a column, and the arrow that says it goes on up.
        for (int i = 0; i < 3; ++i) {
            // The crates are centred at -14, -1.5 and 11. A step of 12.5 for a height of 11 leaves
            // 1.5 units between them, which the ink fills.
            const Figure crate = Figure::Box({20, 11}, 2.5f, {-6, -14 + 12.5f * float(i)});
            Ink(p, crate, Hue::Gold);
            p.Fill(Figure::Line({{-13, -14 + 12.5f * float(i)}, {1, -14 + 12.5f * float(i)}}, 1.6f), kInk);
        }
        Ink(p, Figure::Polygon({{14, 21}, {23, 9}, {18, 9}, {18, -19}, {10, -19}, {10, 9}, {5, 9}}), Hue::Green);
    });
    return sprite;
}

Sprite Map() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        // The upper and lower edges zigzag together, so the sheet is 28 units high at every fold.
        const Outline sheet{{-19, 12}, {-6, 16}, {6, 12}, {19, 16}, {19, -12}, {6, -16}, {-6, -12}, {-19, -16}};
        Ink(p, Figure::Polygon(sheet), Rgb(0xF6CF75));
        // The middle panel uses the sheet's own corners at x = -6 and x = 6, so the two must be
        // changed together.
        p.Fill(Figure::Polygon({{-6, 16}, {6, 12}, {6, -16}, {-6, -12}}), Rgb(0xA5BD4F));
        for (Vec2 step : {Vec2(-13, -7), Vec2(-7, -2), Vec2(0, -3), Vec2(5, 0)})
            p.Fill(Figure::Circle(1.8f, step), kInk);
        p.Fill(Cross(4.5f, 3).Turned(45).Moved({11.5f, 6}), TonesOf(Hue::Red).dark);
    });
    return sprite;
}

Sprite Close() {
    static const Sprite sprite = Painted({64, 64}, [](Painter& p) {
        p.Fill(Figure::Circle(27, {0, -4}), kShadow);
        // This disc shows as a dark rim round the smaller red one.
        p.Fill(Figure::Circle(28), kInk);
        Ink(p, Figure::Circle(25), Hue::Red);
        Ink(p, Cross(12, 7).Turned(45), kPaper);
    });
    return sprite;
}

Sprite Tick() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Line({{-15, 0}, {-5, -11}, {15, 12}}, 10), Hue::Green);
    });
    return sprite;
}

Sprite Plus() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) { Ink(p, Cross(14, 11), Hue::Green); });
    return sprite;
}

Sprite Lock() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        // The shackle is a closed loop from -12 to 18. The body, painted next, reaches up to 4.5
        // and hides its lower part.
        Ink(p, Figure::Box({19, 30}, 9.5f, {0, 3}).Stroke(4.5f), Rgb(0xCBD8E2));
        Ink(p, Figure::Box({33, 25}, 5, {0, -8}), Hue::Gold);
        p.Fill(Figure::Circle(3.6f, {0, -5}) | Figure::Line({{0, -5}, {0, -12}}, 3.2f), kInk);
    });
    return sprite;
}

Sprite Alert() {
    // At 32 units the picture is smaller than the other symbols; the disc of 13 and its ink of 2.2
    // just fit in the half width of 16.
    static const Sprite sprite = Painted({32, 32}, [](Painter& p) {
        Ink(p, Figure::Circle(13), Hue::Red);
        p.Fill(Figure::Line({{0, 6.5f}, {0, -0.5f}}, 4) | Figure::Circle(2.2f, {0, -6.5f}), kPaper);
    });
    return sprite;
}

Sprite Video() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Box({41, 31}, 8), kPaper);
        p.Fill(Figure::Polygon({{-5, 7}, {8, 0}, {-5, -7}}).Grown(1.8f), TonesOf(Hue::Blue).dark);
    });
    return sprite;
}

Sprite Ticket() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        // The circles are centred half a unit outside the ticket's ends at 19.5, so each bites 4.5
        // units into it.
        const Figure ticket = Figure::Box({39, 24}, 3) - Figure::Circle(5, {-20, 0}) - Figure::Circle(5, {20, 0});
        Ink(p, ticket.Turned(18), Hue::Red);
        // Every piece is turned by the same 18 degrees about zero, which keeps the border and the
        // triangle in line with the ticket.
        p.Fill(Figure::Box({24, 17}, 2).Stroke(1.3f).Turned(18), kParchment);
        p.Fill(Figure::Polygon({{-3, 4}, {4.5f, 0}, {-3, -4}}).Grown(1).Turned(18), kParchment);
    });
    return sprite;
}

Sprite ShopBag() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        // The handle comes first because its ends, at 6, lie behind the bag, whose top is at 9.
        p.Fill(Figure::Line({{-8, 6}, {-8, 13}, {-4, 18}, {4, 18}, {8, 13}, {8, 6}}, 3.5f), kInk);
        Ink(p, Figure::Box({34, 28}, 4).Moved({0, -5}), Hue::Red);
        p.Fill(Figure::Polygon(StarOutline(8, 4)).Moved({0, -6}), kParchment);
    });
    return sprite;
}

Sprite Calendar() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Box({36, 32}, 5, {0, -3}), Hue::Red);
        // The page ends at 1.5 while the red sheet goes up to 13, and the part left over forms the
        // heading.
        p.Fill(Figure::Box({29, 19}, 2.5f, {0, -8}), kParchment);
        // The rings run from 10 to 18 and so straddle the sheet's top edge at 13.
        for (float x : {-9.f, 9.f}) p.Fill(Figure::Line({{x, 10}, {x, 18}}, 4), kInk);
        Ink(p, Figure::Polygon(StarOutline(8, 4)).Moved({0, -8.5f}), Hue::Gold);
    });
    return sprite;
}

Sprite NoAds() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Box({36, 26}, 5), Hue::Blue);
        p.Fill(Figure::Polygon({{-5, 7}, {7, 0}, {-5, -7}}), kParchment);
        // Painted last, so that the stroke crosses both the screen and its triangle.
        Ink(p, Figure::Line({{-19, -17}, {19, 17}}, 6), Hue::Red);
    });
    return sprite;
}

Sprite Star() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        // A star reaches 19 units up from its middle but only about 15.4 down, so it is lowered to
        // look centred.
        Ink(p, Figure::Polygon(StarOutline(19, 9.5f)).Grown(2).Moved({0, -1.5f}), Hue::Gold);
    });
    return sprite;
}

Sprite Clock() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Circle(20), Hue::Gold);
        p.Fill(Figure::Circle(14), kPaper, kInk, 1.5f);
        // One bent line makes both hands, with its corner at the centre of the face.
        p.Fill(Figure::Line({{0, 9}, {0, 0}, {6, -4}}, 3), kInk);
    });
    return sprite;
}

Sprite Speaker() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Polygon({{-20, 7}, {-11, 7}, {1, 16}, {1, -16}, {-11, -7}, {-20, -7}}), kSteelBlue);
        // Both arcs are centred on the speaker's mouth at x = 1.
        for (float radius : {10, 18}) p.Fill(Wave(radius, {1, 0}), kInk);
    });
    return sprite;
}

Sprite MusicNote() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        // A single line runs up one stem, along the beam and down the other. The heads are joined
        // to it before inking, so no outline crosses the note.
        const Figure stems = Figure::Line({{-6, -12}, {-6, 13}, {15, 18}, {15, -8}}, 4.5f);
        Ink(p, stems | Figure::Circle(7, {-11, -13}) | Figure::Circle(7, {10, -9}), kSteelBlue);
    });
    return sprite;
}

Sprite Vibration() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Box({19, 36}, 4), kSteelBlue);
        p.Fill(Figure::Box({13, 24}, 1.5f, {0, 2}), kPaper);
        // The arc is moved out to reach x = 20 before it is turned, so the half turn about zero
        // puts its twin at -20 on the other side.
        for (float degrees : {0, 180}) p.Fill(Wave(14, {6, 0}).Turned(degrees), kInk);
    });
    return sprite;
}

Sprite Globe() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        const Figure globe = Figure::Circle(20);
        Ink(p, globe, Hue::Blue);
        const Figure meridians = Figure::Polygon(EllipseOutline({9, 20}, 32)).Stroke(2);
        // The bars are 40 wide, but at a height of 7 the globe measures only about 37.4 across, so
        // they are clipped to it.
        p.Fill(globe & (meridians | Figure::Box({40, 2}, 0, {0, 7}) | Figure::Box({40, 2}, 0, {0, -7})), kPaper);
    });
    return sprite;
}

Sprite Hand() {
    static const Sprite sprite = Painted({96, 112}, [](Painter& p) {
        // With its round end the finger reaches 41 + 8.5 = 49.5, and (49.5 + 56) / 112 is about
        // 0.94. That is the height in `kHandTip`, which must follow if this line or the sprite's
        // size changes.
        const Figure pointing = Figure::Line({{-11, 41}, {-11, -5}}, 17);
        const Figure thumb = Figure::Line({{-34, -3}, {-14, -25}}, 16);
        Figure glove = Figure::Box({56, 42}, 17, {8.5f, -15}) | pointing | thumb;
        for (Vec2 knuckle : {Vec2(4, 11), Vec2(17, 8), Vec2(29, 3)}) {
            // Each folded finger runs down to -10, well inside the palm, so the union has no gaps.
            glove = glove | Figure::Line({knuckle, {knuckle.x, -10}}, 15);
        }
        p.Fill(glove, Rgb(0xE9DCC8), kInk, 3.5f);
        // Moving the copy up and left leaves the darker tone along the right and lower edges.
        p.Fill(glove & glove.Moved({-3, 4}), kPaper);
        for (Vec2 gap : {Vec2(-2.5f, 15), Vec2(11, 12), Vec2(23.5f, 8)}) {
            // The strokes separate the fingers, which the union has merged, and must come after
            // the paper fill.
            p.Fill(Figure::Line({gap, gap - Vec2(0, 11)}, 2.5f), kInk);
        }
        p.Fill(Figure::Box({46, 14}, 5, {8, -43}), TonesOf(Hue::Red).body, kInk, 3.5f);
    });
    return sprite;
}

Sprite GuideArrow() {
    static const Sprite sprite = Painted({96, 96}, [](Painter& p) {
        const Tones gold = TonesOf(Hue::Gold);
        const Figure arrow =
            Figure::Polygon({{0, 43}, {41, -2}, {19, -2}, {19, -42}, {-19, -42}, {-19, -2}, {-41, -2}});
        p.Fill(arrow, gold.dark, kInk, 3.5f);
        // Shrinking the arrow leaves an even dark rim on all sides, where `Ink` shades only the
        // lower edges, so it looks the same whichever way it is turned.
        p.Fill(arrow.Grown(-3.5f), gold.body);
    });
    return sprite;
}

Sprite Chevron() {
    static const Sprite sprite = Painted(kSymbolSize, [](Painter& p) {
        Ink(p, Figure::Line({{-15, -8}, {0, 8}, {15, -8}}, 10), kPaper);
    });
    return sprite;
}

}  // namespace art::sprites
