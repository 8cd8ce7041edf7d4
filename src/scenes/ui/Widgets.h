#pragma once

#include <functional>
#include <vector>

#include "art/ui/Sprites.h"
#include "core/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

/// The kit that every screen and world sign is built from. Each function adds one child to `parent` and returns what
/// game code will want to hold. Lengths are canvas units, y up: at least 720 x 1280 on an upright screen and 1440 x 960
/// on a wide one, 100 to a unit in the world.
///
///     Image& panel = ui::Panel(ui::Screen(root, "Quest"), UiPlace::At(anchor::kTop, {0, -160}, {400, 100}));
///     Text& title = ui::Label(panel, "Bring milk", ui::kBody, UiPlace::Centered({360, 30}, {0, 20}));
///     Image& fill = ui::Bar(panel, ui::Hue::Green, UiPlace::Centered({360, 26}, {0, -14})).fill;
namespace scenes::ui {

using namespace art::theme;

/// An object, or any component standing for its object.
struct Parent {
    Parent(GameObject& object) : object(object) {}
    Parent(Component& component) : object(component.Object()) {}

    GameObject& object;
};

/// Which screen canvas covers which.
namespace order {
enum : int { kJoystick = -10, kPointers = -5, kHud = 0, kWindow = 10, kPopup = 20, kEffects = 30, kCurtain = 40 };
}

// Lettering: ink for parchment, outlined for everything else. Vary with `.Sized()`, `.Colored()` and `.Aligned()`.
inline constexpr TextStyle kBody{.size = 26, .color = kInk};
inline constexpr TextStyle kHeading{.size = 34, .color = kInk};
inline constexpr TextStyle kParagraph{.size = 26, .color = kInk, .wraps = true, .balances = true};
inline constexpr TextStyle kNote{.size = 20, .color = kFadedInk, .wraps = true, .balances = true};
inline constexpr TextStyle kOutlined{.size = 28, .color = kWhite, .outlineColor = kInk, .outline = 0.12f};
inline constexpr TextStyle kTitle{
    .size = 40, .color = kLettering, .outlineColor = kInk, .outline = 0.11f, .shadow = 0.06f};

// Canvases

Canvas& Screen(Parent parent, std::string name, int order = order::kHud);
/// Keeps a widget of a screen canvas at `tall` on a screen taller than wide, and at `wide` otherwise, provided that the
/// screen canvas is at least `wideFrom` units wide: on one as narrow as 4 : 3 or 16 : 10 a place meant for 16 : 9 may
/// have too little room beside what stands in the middle.
UiRect& PlacedByShape(UiRect& rect, const UiPlace& tall, const UiPlace& wide, float wideFrom = 0);
/// Where a widget of a screen canvas may stand on a screen of either shape, best first, and the shares of its own size
/// that what it shows may be shown at, largest first, by the `ScreenFit` of that: it takes a smaller one only where no
/// place is clear at a larger one.
struct ClearPlaces {
    std::vector<UiPlace> tall;
    std::vector<UiPlace> wide;
    std::vector<float> sizes{1};
};
/// One piece of what must stay in sight, where it is seen on the screen, in pixels. Where nothing can be left wholly
/// clear, covering a square pixel of it counts `weight`.
struct InSight {
    Rect area;
    float weight = 1;
};
/// Keeps a widget of a screen canvas off what must stay in sight, which `inSight` finds on the screen each frame: such
/// as the names over a map and the rider among them. It stands at the first of its places for the screen's shape that
/// covers none of it, at the largest of its sizes where one does, and stays there while that holds and no larger size
/// finds room; where every place covers some at every size, at the place and size that cover least.
/// What it covers is `shown`, a widget under it, as laid out whatever pops it, and `overhang` round that, such as a
/// title on its top edge.
UiRect& PlacedClear(UiRect& rect, ClearPlaces places, std::function<std::vector<InSight>()> inSight, UiRect& shown,
                    const Insets& overhang = {});
/// Floats at a local position, facing the camera, in front of the scenery, and slides back inside the screen when its
/// owner stands at an edge.
Canvas& Sign(Parent parent, Vec3 position, Vec2 size = {100, 100});
/// The same, for a name too small to read at a smaller size: where the sign would have to shrink, it goes instead.
Canvas& NameSign(Parent parent, Vec3 position, Vec2 size);
/// The same, for a label that belongs on its owner, such as what a cart pays: it stays in its place and goes out of
/// sight with it, shrinking away rather than be seen cut off by the screen's edge, and while the hero or the HUD is
/// under it.
Canvas& Tag(Parent parent, Vec3 position, Vec2 size);
/// Lies on the ground, just above a local position.
Canvas& Decal(Parent parent, Vec3 position, Vec2 size);
/// Painted on a board or a wall, and read from -z.
Canvas& Poster(Parent parent, Vec3 position, Vec2 size);
/// Keeps the signs over the ranch off a piece of the HUD, and off all of its pictures that stand out of its rectangle,
/// such as the icon at a counter's end, and `beyond` that for one that moves further. Call it once the piece is built.
void KeepSignsOff(UiRect& piece, const Insets& beyond = {});

// Plain pieces

/// An empty rectangle, to move, pop or hide things together.
UiRect& Group(Parent parent, const UiPlace& place = UiPlace::Fill());
/// A group that fades as one.
CanvasGroup& FadingGroup(Parent parent, const UiPlace& place = UiPlace::Fill());
/// A sprite stretched over its place; without a sprite, a plain rectangle.
Image& Picture(Parent parent, Sprite sprite, const UiPlace& place, Color tint = kWhite);
/// A sprite that keeps its shape. It shows nothing while it has none.
Image& Icon(Parent parent, Sprite sprite, const UiPlace& place);
Image& Icon(Parent parent, Sprite sprite, float size, Vec2 position = Vec2(0));
Text& Label(Parent parent, std::string text, const TextStyle& style, const UiPlace& place = UiPlace::Fill());
/// A label for a row: always as wide as its text.
Text& InlineLabel(Parent parent, std::string text, const TextStyle& style);

/// Parchment in a wooden frame. Like all that the kit draws, it lets touches through unless told to catch them.
Image& Panel(Parent parent, const UiPlace& place);
Image& WoodPanel(Parent parent, const UiPlace& place);
/// A darker patch on parchment, for one entry of a list.
Image& Card(Parent parent, const UiPlace& place);
/// Darkens the whole canvas and catches every touch.
Image& Dimmer(Parent parent, float alpha = 0.7f);
/// The red mark on a top right corner that asks for attention.
Image& AlertBadge(Parent parent);

// Arrangements. Children bring only a size; their positions are the arrangement's.

Layout& Row(Parent parent, float spacing, const UiPlace& place = UiPlace::Fill(), Vec2 align = anchor::kCenter);
Layout& Column(Parent parent, float spacing, const UiPlace& place = UiPlace::Fill(), Vec2 align = anchor::kCenter);
Layout& Grid(Parent parent, int columns, Vec2 spacing, const UiPlace& place = UiPlace::Fill());
/// Scrolls up and down; add the entries to its `Content()`. It stands on parchment, into which it fades out, with an
/// arrow, at an end beyond which more of it lies.
ScrollView& ScrollList(Parent parent, float spacing, const UiPlace& place = UiPlace::Fill(), int columns = 1);
/// The same, for the entries of a window, in `body` or a page of it, which stretches with the window. They stand one
/// under another on an upright screen and in two columns where a wide screen is too low for the window: the window
/// widens and gets lower for them rather than shrink its lettering.
ScrollView& WindowList(Parent body, float spacing, const UiPlace& place = UiPlace::Fill());

// Numbers

struct IconAndText {
    GameObject& root;
    Image& icon;
    Text& text;
};
/// A currency's pill, as along the top of the screen; about 60 high.
IconAndText Counter(Parent parent, Sprite icon, const UiPlace& place);
/// An icon and a number side by side, centred together: a price or a reward.
IconAndText Amount(Parent parent, Sprite icon, std::string text, const TextStyle& style,
                   const UiPlace& place = UiPlace::Fill());
/// What something fetches, as the sign of a buyer shows it: the picture of what he takes, an arrow pointing on, and
/// then an amount of what he pays with, so that it reads as money coming in rather than as a price to pay. `icon` and
/// `text` are those of the amount.
IconAndText Sale(Parent parent, Sprite sold, Sprite paid, std::string text, const TextStyle& style,
                 const UiPlace& place = UiPlace::Fill());
/// The picture and the arrow alone, for a row of amounts in `style` to follow.
void SaleOf(Layout& row, Sprite sold, const TextStyle& style);

struct BarParts {
    GameObject& root;
    Image& fill;  ///< Starts empty.
    Text& text;
};
BarParts Bar(Parent parent, Hue hue, const UiPlace& place);
/// A ring that fills clockwise around an icon; it has no text.
struct DialParts {
    GameObject& root;
    Image& fill;
    Image& icon;
};
DialParts Dial(Parent parent, Sprite icon, float size, Vec2 position = Vec2(0));
/// The sheriff's star with a number on it.
IconAndText StarBadge(Parent parent, const UiPlace& place);

// Controls

inline constexpr Vec2 kRoundButtonSize{88, 88};
inline constexpr Vec2 kButtonSize{260, 88};

Button& RoundButton(Parent parent, Sprite icon, const UiPlace& place);
/// A bare sprite to tap.
Button& IconButton(Parent parent, Sprite icon, const UiPlace& place);
/// Invisible, and without any feedback: tap anywhere here.
Button& TapArea(Parent parent, const UiPlace& place = UiPlace::Fill());

struct ButtonParts {
    Button& button;
    Image& face;
    Text& text;
    Image& icon;  ///< Left of the text; hidden when none was given.
};
ButtonParts TextButton(Parent parent, std::string text, Hue hue, const UiPlace& place, Sprite icon = {});

/// A stick that can be grabbed anywhere on a screen canvas of its own.
Joystick& FloatingJoystick(Parent parent, bool isMain = true);

// Windows

struct WindowParts {
    GameObject& root;
    Text& title;
    UiRect& body;
};
/// What a window's frame and title banner take of its size around its body.
inline constexpr Insets kWindowBorder{.left = 32, .bottom = 40, .right = 32, .top = 64};
/// How far the banner with a window's title sticks out above its frame.
inline constexpr float kWindowTitleOverhang = 36;
/// What a touch that lands on a window's frame, beside its buttons, does.
enum class FrameTouches {
    /// Nothing: the window stands over a dimmed screen, which would close it, or over a game that must not be touched
    /// while it is open.
    Held,
    /// It goes on to what lies under the window, as beside it: a board over a world that goes on being played, such
    /// as the map's, where a thumb that comes down on it still grips the stick.
    PassedOn,
};
/// A framed window with its title on a banner, in the middle of its parent, laid out for an upright screen at `size`.
/// A screen too low for it lays out its lists (`WindowList`) side by side; what still does not fit shrinks to keep
/// inside the screen. It has no way to close.
WindowParts Window(Parent parent, std::string title, Vec2 size, FrameTouches touches = FrameTouches::Held);
/// The red cross on a window's top right corner.
Button& AddCloseButton(Parent window);

struct PopupParts {
    CanvasGroup& group;  ///< Everything, the dimmer too.
    Image& dimmer;
    Button& outside;     ///< A tap on the dimmer.
    GameObject& window;  ///< The frame with all on it: the thing to pop.
    Text& title;
    Button& close;
    UiRect& body;  ///< The parchment below the title, to fill.
};
/// A framed window in the middle of a screen canvas, shown.
PopupParts Popup(Parent canvas, std::string title, Vec2 size);

// World signs

/// How far below a speech bubble's body the tip of its tail stands.
inline constexpr float kBubbleTailHeight = 10;
/// A speech bubble of that size, with the tip of its tail at `tip`, which is also where it pops from. Returns the
/// body, to fill.
Image& Bubble(Parent parent, Vec2 size, Vec2 tip = Vec2(0));
/// A round bubble with one icon, such as what an animal wants. Returns the icon; its object's parent is the bubble.
Image& IconBubble(Parent parent, Sprite icon, Vec2 tip = Vec2(0));

struct ZoneParts {
    Canvas& canvas;
    Image& ground;  ///< `kZoneIdle`; tint it `kZoneActive` while it is in use.
    Image& frame;
    Image& icon;
};
/// The dashed square on the ground where goods are taken or dropped. `size` is in world units.
ZoneParts ZoneMarker(Parent parent, Sprite icon, float size = 1.7f);

struct PlateParts {
    Canvas& canvas;
    Image& fill;  ///< Rises from the bottom; starts empty.
    Text& title;
    Image& icon;
    IconAndText price;
};
/// The board on the ground where something is bought. `size` is in world units.
PlateParts PlateSign(Parent parent, std::string title, Sprite icon, Sprite currency, float size = 2.7f);

}  // namespace scenes::ui
