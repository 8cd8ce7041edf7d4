#include "scenes/ui/Widgets.h"

#include "core/Layers.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenFit.h"
#include "engine/ui/UiSystem.h"

namespace scenes::ui {
namespace {

constexpr float kDecalLift = 0.06f;
/// How far into a list it fades out where more of it lies, and the arrow that points there.
constexpr float kScrollCueDepth = 96;
constexpr float kScrollCueArrow = 56;
/// Keeps lettering off a board's lower lip and shadow.
constexpr Insets kBoardFace{16, 12, 16, 4};

GameObject& NewWidget(Parent parent, std::string name, const UiPlace& place) {
    return UiRect::Create(parent.object, std::move(name), place).Object();
}

Layout& Arrangement(Parent parent, std::string name, const UiPlace& place, const Layout::Setup& setup) {
    return NewWidget(parent, std::move(name), place).Add<Layout>(setup);
}

/// A canvas on the ground that is laid out `designSize` units square, whatever its size in the world.
Canvas& SquareDecal(Parent parent, std::string name, float designSize, float size) {
    GameObject& object = parent.object.AddChild(std::move(name), kUp * kDecalLift);
    return object.Add<Canvas>({.space = CanvasSpace::Ground, .size = Vec2(designSize), .unit = size / designSize});
}

/// Where the tip of a bubble's tail belongs, in the bubble's own space, whose origin is that tip before any slide.
std::optional<Vec2> TailTarget(const UiRect& body) {
    const Canvas* canvas = body.Object().FindInParents<Canvas>();
    const Camera* camera = Camera::FindMain();
    if (!canvas || !camera) return std::nullopt;
    // The body may stand in a group of the sign, which pops up with it.
    Vec2 tip(0), scale(1);
    for (const GameObject* at = &body.Object(); at != &canvas->Object(); at = at->Parent()) {
        tip = Vec2(at->LocalPosition()) + Vec2(at->LocalScale()) * tip;
        scale *= Vec2(at->LocalScale());
    }
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    return (canvas->Unmoved(*camera, tip) - tip) / scale;
}

/// Keeps a bubble's tail under its owner while the bubble is slid along to stay on the screen, and takes it away
/// while the bubble is pushed down over its owner.
class TailTowardsOwner final : public Component {
public:
    struct Setup {
        Handle<UiRect> tail;
        Handle<UiRect> body;
    };
    explicit TailTowardsOwner(Setup setup) : _setup(setup) {}

private:
    static constexpr float kCornerRoom = 34;  ///< Kept between the tail and the ends of the body.

    void OnLateFrame() override {
        const std::optional<Vec2> owner = TailTarget(*_setup.body);
        if (!owner) return;
        const float room = std::max(0.f, _setup.body->Size().x * 0.5f - kCornerRoom);
        const Vec2 at = _setup.tail->AnchoredPosition();
        _setup.tail->SetAnchoredPosition({std::clamp(owner->x, -room, room), at.y});
        _setup.tail->Object().SetLocalScale(owner->y > _setup.body->Area().min.y ? 0.f : 1.f);
    }

    Setup _setup;
};

/// Points the tail of a round bubble from its rim at its owner, stretched to reach it, wherever the bubble is slid to
/// stay on the screen.
class RoundTail final : public Component {
public:
    struct Setup {
        Handle<UiRect> tail;  ///< Pivoted at its tip, which points down.
        Handle<UiRect> body;
        Vec2 center;  ///< Of the round body, in the body's space.
        float radius = 0;
        float outline = 0;  ///< How far along the tail, from its tip, its outline reaches at its own length.
    };
    explicit RoundTail(Setup setup) : _setup(setup) {}

private:
    /// Shorter than this, in canvas units, a tail would be a stub; it is left out.
    static constexpr float kShortest = 6;

    void OnCreated() override { Aim(Vec2(0)); }
    void OnLateFrame() override {
        if (const std::optional<Vec2> owner = TailTarget(*_setup.body)) Aim(*owner);
    }

    void Aim(Vec2 owner) {
        GameObject& tail = _setup.tail->Object();
        const Vec2 out = owner - _setup.center;
        // The outline reaches a little past the rim, onto the body's own.
        const float reach = glm::length(out) - _setup.radius + 1;
        if (reach < kShortest) return tail.SetLocalScale(0.f);
        const Vec2 away = glm::normalize(out);
        tail.SetLocalPosition(Vec3(owner, 0));
        tail.SetLocalRotation(Euler({0, 0, glm::degrees(std::atan2(away.x, -away.y))}));
        tail.SetLocalScale({1, reach / _setup.outline, 1});
    }

    Setup _setup;
};

/// Moves a widget between its places for tall and for wide screens as the screen changes shape.
class PlaceByShape final : public Component {
public:
    struct Setup {
        Handle<UiRect> rect;
        UiPlace tall;
        UiPlace wide;
        float wideFrom = 0;
    };
    explicit PlaceByShape(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override { Follow(); }
    void OnLateFrame() override { Follow(); }

    void Follow() {
        const Vec2 screen = Input::ScreenSize();
        const bool isWide = screen.x > screen.y && screen.x / Canvas::ScaleFactor() >= _setup.wideFrom;
        if (_isWide == isWide) return;
        _isWide = isWide;
        _setup.rect->SetPlace(isWide ? _setup.wide : _setup.tall);
    }

    Setup _setup;
    std::optional<bool> _isWide;
};

/// Moves a widget to the place, of those for its screen's shape, where it covers least of what must stay in sight.
class PlaceClear final : public Component {
public:
    struct Setup {
        Handle<UiRect> rect;
        ClearPlaces places;
        std::function<std::vector<InSight>()> inSight;
        Handle<UiRect> shown;
        Insets overhang;
    };
    explicit PlaceClear(Setup setup) : _setup(std::move(setup)) {}

private:
    /// How much less another place must cover than the one it stands at to be worth the jump, so that it does not
    /// flit between two that cover about as much.
    static constexpr float kBetterBy = 0.5f;

    /// One of its places for the screen's shape, at one of its sizes.
    struct Spot {
        int place = 0;
        int size = 0;
        bool operator==(const Spot&) const = default;
    };

    void OnLateFrame() override { Follow(); }

    void Follow() {
        const Vec2 screen = Input::ScreenSize();
        const bool isWide = screen.x > screen.y;
        const std::vector<UiPlace>& places = isWide ? _setup.places.wide : _setup.places.tall;
        if (places.empty() || _setup.places.sizes.empty()) return;
        const std::vector<InSight> kept = _setup.inSight();
        if (_isWide != isWide) {
            _isWide = isWide;
            _at = {};
        }
        const float here = CoveredAt(places, _at, kept);
        const std::optional<Spot> clear = Clear(places, here, kept);
        StandAt(places, clear ? *clear : LeastCovered(places, here, kept));
    }

    /// At the largest size that finds room: where it stands if that is clear, else at the first place that is.
    std::optional<Spot> Clear(const std::vector<UiPlace>& places, float here, const std::vector<InSight>& kept) {
        for (int size = 0; size < Count(_setup.places.sizes); ++size) {
            if (size == _at.size && here == 0) return _at;
            for (int place = 0; place < Count(places); ++place) {
                if (CoveredAt(places, {place, size}, kept) == 0) return Spot{place, size};
            }
        }
        return std::nullopt;
    }

    Spot LeastCovered(const std::vector<UiPlace>& places, float here, const std::vector<InSight>& kept) {
        Spot best = _at;
        float least = here * kBetterBy;
        for (int size = 0; size < Count(_setup.places.sizes); ++size) {
            for (int place = 0; place < Count(places); ++place) {
                const Spot spot{place, size};
                if (spot == _at) continue;
                const float covered = CoveredAt(places, spot, kept);
                if (covered < least) {
                    best = spot;
                    least = covered;
                }
            }
        }
        return best;
    }

    void StandAt(const std::vector<UiPlace>& places, Spot spot) {
        Put(places, spot);
        _at = spot;
    }

    float CoveredAt(const std::vector<UiPlace>& places, Spot spot, const std::vector<InSight>& kept) {
        _setup.rect->SetPlace(places[spot.place]);
        return Covered(kept, SizeOf(spot));
    }

    void Put(const std::vector<UiPlace>& places, Spot spot) {
        _setup.rect->SetPlace(places[spot.place]);
        if (ScreenFit* fit = _setup.shown->Object().Find<ScreenFit>()) fit->SetLargest(SizeOf(spot));
    }

    /// What its `ScreenFit`, which owns its scale, shows it at; without one, it keeps its size.
    float SizeOf(Spot spot) const {
        return _setup.shown->Object().Find<ScreenFit>() ? _setup.places.sizes[spot.size] : 1;
    }

    /// In square pixels, of all that stays in sight, each by its weight, with what it shows at `size` of its own.
    float Covered(const std::vector<InSight>& kept, float size) const {
        const UiRect& rect = *_setup.rect;
        const Rect drawn = _setup.shown->Area().Inset(_setup.overhang * -1);
        Rect area{drawn.min * size, drawn.max * size};
        for (const GameObject* at = &_setup.shown->Object(); at && at != &rect.Object(); at = at->Parent()) {
            area = {area.min + Vec2(at->LocalPosition()), area.max + Vec2(at->LocalPosition())};
        }
        const Rect own = rect.Area();
        const auto seen = [&](Vec2 point) { return rect.ScreenPoint((point - own.min) / own.Size()); };
        const Rect shown{seen(area.min), seen(area.max)};
        // A place where it would not be wholly on the screen is no place for it.
        const Rect screen =
            Rect{Vec2(0), Input::ScreenSize()}.Inset(Insets::All(ScreenFit::kMargin * Canvas::ScaleFactor() - 1));
        if (!screen.Contains(shown.min) || !screen.Contains(shown.max)) return std::numeric_limits<float>::max();
        float covered = 0;
        for (const auto& [piece, weight] : kept) {
            const Rect both = shown.Intersection(piece);
            if (!both.IsEmpty()) covered += both.Size().x * both.Size().y * weight;
        }
        return covered;
    }

    Setup _setup;
    std::optional<bool> _isWide;
    Spot _at;  ///< Of its places for that shape.
};

/// Lays a window out for the shape of its screen. Where a wide screen is too low to hold it as it stands on an upright
/// one, the lists in it run in two columns: it widens by a column and gets lower by as much as that saves the list
/// that gains most, so that its lettering keeps its size instead of the whole window shrinking. Lower than the screen
/// still, it is cut to the screen's height, and its lists scroll. Lower than its place, it grows back into the room
/// left, lettering and all, rather than stand small in the middle. A window without a list is left as it stands.
class WindowShape final : public Component {
public:
    struct Setup {
        Handle<UiRect> window;  ///< What the `ScreenFit` beside it fits onto the screen.
        Vec2 size;              ///< On an upright screen.
        float overhang = 0;     ///< Of its title, above its top edge.
    };
    explicit WindowShape(Setup setup) : _setup(setup) {}

    void AddList(ScrollView& list) { _lists.emplace_back(list); }

private:
    static constexpr int kSideBySide = 2;
    /// How much larger than laid out a window in two columns may grow, so that its lettering never looks out of scale
    /// beside the HUD's. On a phone's wide screen it meets the edges of its place first.
    static constexpr float kLargestGrowth = 1.25f;

    void OnEnabled() override { Follow(); }
    void OnLateFrame() override { Follow(); }

    void Follow() {
        if (_lists.empty() || !Object().FindInParents<Canvas>()) return;
        const float room = Place().y - 2 * ScreenFit::kMargin - _setup.overhang;
        const Vec2 screen = Input::ScreenSize();
        const bool isSideBySide = screen.x > screen.y && _setup.size.y > room;
        Vec2 size = _setup.size;
        if (isSideBySide) {
            float saved = 0, column = 0;
            for (const Handle<ScrollView>& list : _lists) {
                if (!list) continue;
                const Layout& entries = list->Content().Object().Get<Layout>();
                // Its lists stretch with the window, so this is what each shows of its entries on an upright screen.
                const float shown = list->Object().Get<UiRect>().Size().y - (_setup.window->Size().y - size.y);
                const Vec2 inOne = entries.Measure(Layout::kColumn);
                const Vec2 inTwo = entries.Measure(kSideBySide);
                saved = std::max(saved, std::min(shown, inOne.y) - std::min(shown, inTwo.y));
                column = std::max(column, inTwo.x - inOne.x);
            }
            size = {size.x + column, std::min(size.y - saved, room)};
        }
        for (const Handle<ScrollView>& list : _lists) {
            if (list) list->Content().Object().Get<Layout>().SetColumns(isSideBySide ? kSideBySide : Layout::kColumn);
        }
        if (_setup.window->Size() != size) _setup.window->SetSize(size);
        if (ScreenFit* fit = Object().Find<ScreenFit>()) fit->SetLargest(isSideBySide ? Growth(size) : 1);
    }

    /// Where it stands in the middle: the screen, or the part of it that the window may cover.
    Vec2 Place() const { return _setup.window->Object().Parent()->Get<UiRect>().Size(); }

    /// As far as its place lets it, with its title sticking out above and a close button, no further, at its corner.
    float Growth(Vec2 size) const {
        const Vec2 room = Place() - 2 * ScreenFit::kMargin;
        const Vec2 grown = size + 2 * _setup.overhang;
        const float growth = std::min(room.x / grown.x, room.y / grown.y);
        return std::clamp(growth, 1.f, kLargestGrowth);
    }

    Setup _setup;
    std::vector<Handle<ScrollView>> _lists;
};

}  // namespace

UiRect& PlacedByShape(UiRect& rect, const UiPlace& tall, const UiPlace& wide, float wideFrom) {
    rect.Object().Add<PlaceByShape>({.rect = rect, .tall = tall, .wide = wide, .wideFrom = wideFrom});
    return rect;
}

UiRect& PlacedClear(UiRect& rect, ClearPlaces places, std::function<std::vector<InSight>()> inSight, UiRect& shown,
                    const Insets& overhang) {
    rect.Object().Add<PlaceClear>({.rect = rect,
                                   .places = std::move(places),
                                   .inSight = std::move(inSight),
                                   .shown = shown,
                                   .overhang = overhang});
    return rect;
}

Canvas& Screen(Parent parent, std::string name, int order) {
    GameObject& object = parent.object.AddChild(std::move(name));
    object.SetLayer(layer::kUi);
    return object.Add<Canvas>({.order = order});
}

Canvas& Sign(Parent parent, Vec3 position, Vec2 size) {
    GameObject& object = parent.object.AddChild("Sign", position);
    return object.Add<Canvas>({.space = CanvasSpace::FacingCamera, .size = size, .onTop = true, .keepsOnScreen = true});
}

Canvas& NameSign(Parent parent, Vec3 position, Vec2 size) {
    GameObject& object = parent.object.AddChild("Sign", position);
    return object.Add<Canvas>(
        {.space = CanvasSpace::FacingCamera, .size = size, .onTop = true, .keepsOnScreen = true, .keepsItsSize = true});
}

Canvas& Tag(Parent parent, Vec3 position, Vec2 size) {
    GameObject& object = parent.object.AddChild("Tag", position);
    return object.Add<Canvas>({.space = CanvasSpace::FacingCamera, .size = size, .onTop = true, .givesWay = true});
}

Canvas& Decal(Parent parent, Vec3 position, Vec2 size) {
    GameObject& object = parent.object.AddChild("Decal", position + kUp * kDecalLift);
    return object.Add<Canvas>({.space = CanvasSpace::Ground, .size = size});
}

Canvas& Poster(Parent parent, Vec3 position, Vec2 size) {
    return parent.object.AddChild("Poster", position).Add<Canvas>({.space = CanvasSpace::Upright, .size = size});
}

void KeepSignsOff(UiRect& piece, const Insets& beyond) {
    Rect all = piece.Area();
    for (const Image* picture : piece.Object().FindAllInChildren<Image>()) {
        // In the piece's own units, as though popped up.
        Rect area = picture->Object().Get<UiRect>().Area();
        for (const GameObject* at = &picture->Object(); at != &piece.Object(); at = at->Parent()) {
            const Vec2 scale = at->LocalScale().x == 0 ? Vec2(1) : Vec2(at->LocalScale());
            const Vec2 from = Vec2(at->LocalPosition()) + area.min * scale;
            const Vec2 to = Vec2(at->LocalPosition()) + area.max * scale;
            area = {glm::min(from, to), glm::max(from, to)};
        }
        all = {glm::min(all.min, area.min), glm::max(all.max, area.max)};
    }
    all = all.Inset(beyond * -1);
    UiRect& cover = Group(piece, UiPlace::Centered(all.Size(), all.Center() - piece.Area().Center()));
    cover.Object().SetName("Kept off");
    Shared<UiSystem>().KeepSignsOff(cover);
}

UiRect& Group(Parent parent, const UiPlace& place) {
    return UiRect::Create(parent.object, "Group", place);
}

CanvasGroup& FadingGroup(Parent parent, const UiPlace& place) {
    return Group(parent, place).Object().Add<CanvasGroup>();
}

Image& Picture(Parent parent, Sprite sprite, const UiPlace& place, Color tint) {
    return NewWidget(parent, "Picture", place).Add<Image>({.sprite = std::move(sprite), .tint = tint});
}

Image& Icon(Parent parent, Sprite sprite, const UiPlace& place) {
    return NewWidget(parent, "Icon", place).Add<Image>({.sprite = std::move(sprite), .keepAspect = true});
}

Image& Icon(Parent parent, Sprite sprite, float size, Vec2 position) {
    return Icon(parent, std::move(sprite), UiPlace::Centered(Vec2(size), position));
}

Text& Label(Parent parent, std::string text, const TextStyle& style, const UiPlace& place) {
    return NewWidget(parent, "Label", place).Add<Text>({.text = std::move(text), .style = style});
}

Text& InlineLabel(Parent parent, std::string text, const TextStyle& style) {
    GameObject& object = NewWidget(parent, "Label", UiPlace::Centered({0, style.size}));
    return object.Add<Text>({.text = std::move(text), .style = style, .setsWidth = true});
}

Image& Panel(Parent parent, const UiPlace& place) {
    return Picture(parent, art::sprites::FramedPanel(), place);
}

Image& WoodPanel(Parent parent, const UiPlace& place) {
    return Picture(parent, art::sprites::WoodPanel(), place);
}

Image& Card(Parent parent, const UiPlace& place) {
    return Picture(parent, art::sprites::Card(), place);
}

Image& Dimmer(Parent parent, float alpha) {
    return NewWidget(parent, "Dimmer", UiPlace::Fill())
        .Add<Image>({.tint = kDim.WithAlpha(alpha), .catchesTaps = true});
}

Image& AlertBadge(Parent parent) {
    return Icon(parent, art::sprites::Alert(), UiPlace::At(anchor::kTopRight, {-16, -16}, {32, 32}));
}

Layout& Row(Parent parent, float spacing, const UiPlace& place, Vec2 align) {
    return Arrangement(parent, "Row", place, {.spacing = Vec2(spacing), .align = align});
}

Layout& Column(Parent parent, float spacing, const UiPlace& place, Vec2 align) {
    return Arrangement(parent, "Column", place, {.columns = Layout::kColumn, .spacing = Vec2(spacing), .align = align});
}

Layout& Grid(Parent parent, int columns, Vec2 spacing, const UiPlace& place) {
    return Arrangement(parent, "Grid", place, {.columns = columns, .spacing = spacing});
}

/// Fades a list out into the parchment under it at one end, with an arrow pointing on, while more of the list lies
/// beyond that end.
void AddScrollCue(ScrollView& list, bool atStart) {
    const float edge = atStart ? 1 : 0;
    GameObject& cue = NewWidget(list, "More", UiPlace::Across(edge, (0.5f - edge) * kScrollCueDepth, kScrollCueDepth));
    // Laid out for the foot; the one at the head is the same turned over.
    if (atStart) cue.SetLocalRotation(Euler({0, 0, 180}));
    cue.Add<ScrollCue>({.list = list, .atStart = atStart, .reach = kScrollCueDepth});
    Picture(cue, art::sprites::Fade(), UiPlace::Fill(), kParchment);
    Image& arrow = Icon(cue, art::sprites::Chevron(),
                        UiPlace::At(anchor::kBottom, {0, kScrollCueArrow / 2}, Vec2(kScrollCueArrow)));
    arrow.SetTint(kFrameWood);
    arrow.Object().SetLocalRotation(Euler({0, 0, 180}));
}

ScrollView& ScrollList(Parent parent, float spacing, const UiPlace& place, int columns) {
    GameObject& list = NewWidget(parent, "List", place);
    list.Add<RectMask>();
    UiRect& content = UiRect::Create(list, "Content", UiPlace::Across(1, 0, 0).Pivoted(anchor::kTop));
    content.Object().Add<Layout>(
        {.columns = columns, .spacing = Vec2(spacing), .padding = {0, spacing, 0, spacing}, .fitsContent = true});
    ScrollView& view = list.Add<ScrollView>({.content = content});
    AddScrollCue(view, true);
    AddScrollCue(view, false);
    return view;
}

ScrollView& WindowList(Parent body, float spacing, const UiPlace& place) {
    ScrollView& list = ScrollList(body, spacing, place);
    WindowShape* shape = body.object.FindInParents<WindowShape>();
    if (!shape) throw std::logic_error("A window's list belongs in a window: " + body.object.Path());
    shape->AddList(list);
    return list;
}

IconAndText Counter(Parent parent, Sprite icon, const UiPlace& place) {
    Image& pill = Panel(parent, place);
    Text& text = Label(pill, "0", kBody.Sized(29).Aligned(anchor::kRight), UiPlace::Fill({44, 8, 22, 2}));
    return {pill.Object(), Icon(pill, std::move(icon), UiPlace::At(anchor::kLeft, {8, 3}, {66, 66})), text};
}

IconAndText Amount(Parent parent, Sprite icon, std::string text, const TextStyle& style, const UiPlace& place) {
    Layout& row = Row(parent, style.size * 0.18f, place);
    return {row.Object(), Icon(row, std::move(icon), style.size * 1.4f), InlineLabel(row, std::move(text), style)};
}

void SaleOf(Layout& row, Sprite sold, const TextStyle& style) {
    Icon(row, std::move(sold), style.size * 1.4f);
    // Points up as painted; turned to point on along the row, in the colour of the amount's lettering.
    Image& arrow = Icon(row, art::sprites::Chevron(), style.size * 0.8f);
    arrow.SetTint(style.color);
    arrow.Object().SetLocalRotation(Euler({0, 0, -90}));
}

IconAndText Sale(Parent parent, Sprite sold, Sprite paid, std::string text, const TextStyle& style,
                 const UiPlace& place) {
    Layout& row = Row(parent, style.size * 0.18f, place);
    SaleOf(row, std::move(sold), style);
    return {row.Object(), Icon(row, std::move(paid), style.size * 1.4f), InlineLabel(row, std::move(text), style)};
}

BarParts Bar(Parent parent, Hue hue, const UiPlace& place) {
    GameObject& bar = NewWidget(parent, "Bar", place);
    const float height = bar.Get<UiRect>().Size().y;
    const float scale = height / art::sprites::BarTrack().Size().y;
    bar.Add<Image>({.sprite = art::sprites::BarTrack(), .borderScale = scale});
    Image& fill = NewWidget(bar, "Fill", UiPlace::Fill(2 * scale))
                      .Add<Image>({.sprite = art::sprites::BarFill(hue),
                                   .fillMode = FillMode::Growing,
                                   .fillAmount = 0,
                                   .borderScale = scale});
    return {bar, fill, Label(bar, "", kOutlined.Sized(height * 0.66f))};
}

DialParts Dial(Parent parent, Sprite icon, float size, Vec2 position) {
    Image& back = Picture(parent, art::sprites::Disc(), UiPlace::Centered(Vec2(size), position), kInk);
    Picture(back, art::sprites::Disc(), UiPlace::Fill(size * 0.2f), kParchment);
    Image& fill =
        NewWidget(back, "Fill", UiPlace::Fill(size * 0.04f))
            .Add<Image>(
                {.sprite = art::sprites::Ring(), .tint = kPlateFill, .fillMode = FillMode::Radial, .fillAmount = 0});
    return {back.Object(), fill, Icon(back, std::move(icon), size * 0.54f)};
}

IconAndText StarBadge(Parent parent, const UiPlace& place) {
    Image& star = Icon(parent, art::sprites::StarBadge(), place);
    const float size = star.Frame().Size().y;
    return {star.Object(), star, Label(star, "1", kOutlined.Sized(size * 0.29f), UiPlace::Fill(size * 0.3f))};
}

Button& RoundButton(Parent parent, Sprite icon, const UiPlace& place) {
    Button& button = IconButton(parent, art::sprites::RoundButton(), place);
    Icon(button, std::move(icon), button.Frame().Size().y * 0.545f, {0, 1});
    return button;
}

Button& IconButton(Parent parent, Sprite icon, const UiPlace& place) {
    return Icon(parent, std::move(icon), place).Object().Add<Button>();
}

Button& TapArea(Parent parent, const UiPlace& place) {
    return NewWidget(parent, "Tap area", place).Add<Button>({.pressedScale = 1, .greysOut = false});
}

ButtonParts TextButton(Parent parent, std::string text, Hue hue, const UiPlace& place, Sprite icon) {
    Image& face = Picture(parent, art::sprites::ButtonFace(hue), place);
    const float height = face.Frame().Size().y;
    const float iconSize = height * 0.58f;
    Image& symbol = Icon(face, icon, UiPlace::At(anchor::kLeft, {kBoardFace.left + iconSize / 2, 4}, Vec2(iconSize)));
    symbol.Object().SetActive(bool(icon));

    Insets margins = kBoardFace;
    if (icon) margins.left += iconSize + 4;
    Text& label = Label(face, std::move(text), kOutlined.Sized(height * 0.37f), UiPlace::Fill(margins));
    return {face.Object().Add<Button>(), face, label, symbol};
}

Joystick& FloatingJoystick(Parent parent, bool isMain) {
    GameObject& area = NewWidget(Screen(parent, "Joystick", order::kJoystick), "Touch area", UiPlace::Fill());
    Image& ring = Icon(area, art::sprites::JoystickRing(), UiPlace::At(anchor::kBottomLeft, {128, 128}, {184, 184}));
    Image& knob = Icon(ring, art::sprites::JoystickKnob(), 98);
    return area.Add<Joystick>({.ring = ring.Frame(), .knob = knob.Frame(), .isMain = isMain});
}

WindowParts Window(Parent parent, std::string title, Vec2 size, FrameTouches touches) {
    // It hangs from an empty rectangle of its size, which shrinks it onto a screen too low to hold it and leaves the
    // window itself free to pop.
    GameObject& fit = NewWidget(parent, "Window", UiPlace::Centered(size));
    GameObject& window = NewWidget(fit, "Frame", UiPlace::Fill());
    window.Add<Image>(
        {.sprite = art::sprites::FramedPanel(), .borderScale = 1.6f, .catchesTaps = touches == FrameTouches::Held});
    constexpr float kBannerHeight = 88;
    constexpr float kBannerDrop = kBannerHeight / 2 - kWindowTitleOverhang;
    const Vec2 bannerSize(std::min(size.x - 150, 440.0f), kBannerHeight);
    Image& banner =
        Picture(window, art::sprites::ButtonFace(Hue::Red), UiPlace::At(anchor::kTop, {0, -kBannerDrop}, bannerSize));
    fit.Add<WindowShape>({.window = fit.Get<UiRect>(), .size = size, .overhang = kWindowTitleOverhang});
    fit.Add<ScreenFit>({.overhang = {.top = kWindowTitleOverhang}});
    Text& heading = Label(banner, std::move(title), kTitle, UiPlace::Fill(kBoardFace));
    return {window, heading, Group(window, UiPlace::Fill(kWindowBorder))};
}

Button& AddCloseButton(Parent window) {
    return IconButton(window, art::sprites::Close(), UiPlace::At(anchor::kTopRight, {-20, -16}, {76, 76}));
}

PopupParts Popup(Parent canvas, std::string title, Vec2 size) {
    CanvasGroup& group = FadingGroup(canvas);
    Image& dimmer = Dimmer(group);
    Button& outside = dimmer.Object().Add<Button>({.pressedScale = 1, .greysOut = false});

    const auto [window, heading, body] = Window(group, std::move(title), size);
    Button& close = AddCloseButton(window);
    return {group, dimmer, outside, window, heading, close, body};
}

Image& Bubble(Parent parent, Vec2 size, Vec2 tip) {
    const Vec2 tipShare(0.5f, -kBubbleTailHeight / size.y);
    Image& body = Picture(parent, art::sprites::Bubble(), UiPlace::Centered(size, tip).Pivoted(tipShare));
    Image& tail = Picture(body, art::sprites::BubbleTail(),
                          UiPlace::At(anchor::kBottom, {0, 0.5f}, art::sprites::BubbleTail().Size()));
    tail.Object().Add<TailTowardsOwner>({.tail = tail.Object().Get<UiRect>(), .body = body.Object().Get<UiRect>()});
    return body;
}

Image& IconBubble(Parent parent, Sprite icon, Vec2 tip) {
    // The round body's picture is 64 x 80 with room below it for the tail, drawn here half as large again.
    constexpr float kScale = 1.5f;
    constexpr Vec2 kSize = Vec2(64, 80) * kScale;
    constexpr float kTipShare = 0.07f;
    Image& body =
        Picture(parent, art::sprites::RoundBubble(), UiPlace::Centered(kSize, tip).Pivoted({0.5f, kTipShare}));
    const Vec2 center{0, kSize.y * (0.5f - kTipShare) + art::sprites::kRoundBubbleCenter.y * kScale};
    const Sprite tailSprite = art::sprites::BubbleTail();
    const Vec2 tailSize = tailSprite.Size() * kScale;
    Image& tail = Picture(body, tailSprite, UiPlace::Centered(tailSize).Pivoted(art::sprites::kBubbleTailTip));
    body.Object().Add<RoundTail>({.tail = tail.Object().Get<UiRect>(),
                                  .body = body.Object().Get<UiRect>(),
                                  .center = center,
                                  .radius = art::sprites::kRoundBubbleRadius * kScale,
                                  .outline = art::sprites::kBubbleTailOutline * kScale});
    return Icon(body, std::move(icon), 62, {0, 12});
}

ZoneParts ZoneMarker(Parent parent, Sprite icon, float size) {
    Canvas& canvas = SquareDecal(parent, "Zone marker", 170, size);
    return {canvas, Picture(canvas, art::sprites::RoundedBox(), UiPlace::Fill(6), kZoneIdle),
            Picture(canvas, art::sprites::ZoneFrame(), UiPlace::Fill(), kPaper), Icon(canvas, std::move(icon), 116)};
}

PlateParts PlateSign(Parent parent, std::string title, Sprite icon, Sprite currency, float size) {
    Canvas& canvas = SquareDecal(parent, "Plate sign", 270, size);
    Picture(canvas, art::sprites::RoundedBox(), UiPlace::Centered({270, 270}, {0, -9}), kDim.WithAlpha(0.35f));
    Picture(canvas, art::sprites::PlateFace(), UiPlace::Fill());
    Image& fill = NewWidget(canvas, "Fill", UiPlace::Fill(18))
                      .Add<Image>({.sprite = art::sprites::RoundedBox(),
                                   .tint = kPlateFill,
                                   .fillMode = FillMode::Vertical,
                                   .fillAmount = 0});
    return {canvas, fill, Label(canvas, std::move(title), kParagraph.Sized(38), UiPlace::Centered({222, 58}, {0, 86})),
            Icon(canvas, std::move(icon), 104, {0, 10}),
            Amount(canvas, std::move(currency), "", kOutlined.Sized(54), UiPlace::Centered({230, 76}, {0, -76}))};
}

}  // namespace scenes::ui
