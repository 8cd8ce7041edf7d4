/*
 * Puts together the lasso: the whirling loop, the catcher on its thrower, the target on the one to
 * be caught, and the player's screen of pointers and captives. AddLasso only fills in the setup
 * for a thrower. AddPlayerLasso makes the player's catcher from it before the screen, because the
 * pointers and the captives panel both refer to that catcher.
 */
#include "scenes/player/LassoPrefabs.h"

#include "art/Palette.h"
#include "art/hero/HeroProps.h"
#include "art/people/People.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "level/lasso/LassoCircle.h"
#include "level/lasso/LassoHud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace level;

// The time of one full turn, which makes 800 degrees a second.
constexpr float kWhirlSeconds = 0.45f;
constexpr float kCanvasUnitsPerMetre = 100;

// Made on the first call and shared from then on by the pointers and the slots of the captives
// panel.
Sprite BanditIcon() {
    static const Sprite icon = art::sprites::ModelIcon([] { return art::PersonPortrait(art::Person::Bandit); });
    return icon;
}

void LassoLoopPrefab(GameObject& self) {
    GameObject& loop = AddModel(self, art::LassoLoop()).Object();
    // Linear easing keeps the speed even where one turn joins the next; an easing with a slow
    // start or end would make the loop stutter every 0.45 seconds.
    loop.RotateBy({0, 360, 0}, kWhirlSeconds).SetEase(Ease::Linear).SetLoops(kForever);
    self.Add<LassoCircle>({.child = loop,
                           .holdPoint = loop,
                           .stayOffset = {0.9f, 0, 0},
                           .rideIdleOffset = {0.9f, 0.1f, 0},
                           .rideRunOffset = {0.9f, 0, 0.25f},
                           .moveSpeed = 10});
}

GameObject& AddReachRing(GameObject& self, float range) {
    // As wide as the circle's diameter: a range of 3 gives 600 units a side.
    Canvas& decal = ui::Decal(self, kZero, Vec2(2 * range * kCanvasUnitsPerMetre));
    ui::Picture(decal, art::sprites::Disc(), UiPlace::Fill(), kWhite.WithAlpha(0.22f));
    return decal.Object();
}

constexpr float kPointerSize = 92;
constexpr float kAimSize = 44;
/// Of the arrow's middle from the pointer's, so that it comes out from under the rim.
constexpr float kAimOut = kPointerSize / 2 + 10;
/// The arrow's tip stands out of its picture's middle by this share of its size.
constexpr float kArrowTip = 43.f / 96;

void BanditPointer(GameObject& self) {
    self.Add<UiRect>().SetPlace(UiPlace::Centered(Vec2(kPointerSize)));
    // Under the rest, turned to point at him while the pointer stands over him.
    UiRect& aim = ui::Group(self);
    aim.Object().SetName("Aim");
    // Set off inside the group, so turning the group swings the arrow round the pointer's middle
    // at a distance of 56. The picture covers 34 to 78 from there, and its inner 12 lie under the
    // button, whose edge is at 46.
    ui::Icon(aim, art::sprites::GuideArrow(), kAimSize, {0, kAimOut});
    ui::Picture(self, art::sprites::RoundButton(), UiPlace::Fill());
    ui::Icon(self, BanditIcon(), 70);
    ui::AlertBadge(self);
}

void AddPointers(CanvasGroup& group, LassoCatcher& catcher, Ranch& ranch) {
    UiRect& release = ui::Group(group, UiPlace::Centered(Vec2(kPointerSize)));
    // A group within the pointer, so that the icons can be handled apart from the pointer as a
    // whole.
    UiRect& icons = ui::Group(release);
    ui::Icon(icons, art::sprites::GuideArrow(), 70, {0, 36});
    ui::Icon(icons, art::sprites::StarBadge(), 72, {0, -14});

    // aimReach is the distance of the arrow's tip from the pointer's middle, about 75.7: 56 and
    // then 44 times 43/96.
    auto& pointers = group.Object().Add<CatchablePointerUI>({.targetTemplate = BanditPointer,
                                                             .releasePointer = release.Object(),
                                                             .releaseIcons = icons.Object(),
                                                             .catcher = catcher,
                                                             .aimReach = kAimOut + kAimSize * kArrowTip,
                                                             .screenOffset = {70, 250},
                                                             .canvasGroup = group});
    // Put off because the jail may not be built yet at this point. With no jail, no release place
    // is set. The lambda holds references, so the pointers and the root must still exist when it
    // runs.
    ranch.Afterwards([&pointers, &root = ranch.Root()] {
        if (auto* jail = root.FindInChildren<LassoUnstickTrigger>()) pointers.SetReleaseTransform(jail->Object());
    });
}

void AddCaptivesPanel(CanvasGroup& screen, LassoCatcher& catcher) {
    constexpr float kSlot = 72;
    // Three captives make 216 for the slots and, with the 44 to spare, a panel 260 wide. The
    // number is read while building, so a later rise in MaxAmount would add no slots.
    const Vec2 size{kSlot * float(catcher.MaxAmount()) + 44, 104};
    CanvasGroup& panel = ui::FadingGroup(screen, UiPlace::At(anchor::kBottom, {0, 250}, size));
    Layout& row = ui::Row(ui::Panel(panel, UiPlace::Fill()), 0);

    std::vector<Handle<GameObject>> crosses;
    for (int i = 0; i < catcher.MaxAmount(); ++i) {
        // The cross is laid over the bandit's picture as its child, and only the cross is kept, in
        // the order of the slots.
        crosses.emplace_back(ui::Icon(ui::Icon(row, BanditIcon(), kSlot), art::sprites::Close(), 52).Object());
    }
    screen.Object().Add<LassoUI>({.crosses = crosses, .lassoCatcher = catcher, .canvas = panel});
}

}  // namespace

// The figure must have children named HandRight and LassoCoil. catchRange is not set here and
// keeps the default of the setup.
BaseCatcher::Setup AddLasso(GameObject& self, Animator& figure) {
    GameObject& hand = figure.Object().Child("HandRight");
    return {.stickPoint = hand,
            .holdPoint = hand,
            .lassoTemplate = LassoLoopPrefab,
            .lassoPos = self.AddChild("Lasso position", {0, 2.3f, 0}),
            .animator = figure,
            .ropePart = AddModel(hand, art::LassoStem()).Object(),
            .stick = figure.Object().Child("LassoCoil")};
}

LassoCatcher& AddPlayerLasso(GameObject& self, Animator& figure, Ranch& ranch) {
    const BaseCatcher::Setup lasso = AddLasso(self, figure);
    // The ring is sized from the same setup that the catcher gets, so the two ranges cannot drift
    // apart here.
    auto& catcher = self.Add<LassoCatcher>({.base = lasso, .canvas = AddReachRing(self, lasso.catchRange)});
    CanvasGroup& screen = ui::FadingGroup(ui::Screen(ranch.Root(), "Lasso", ui::order::kPointers));
    AddPointers(screen, catcher, ranch);
    AddCaptivesPanel(screen, catcher);
    return catcher;
}

// The point, the line and the dial are all made on the target itself, so the caller needs to
// prepare nothing beforehand.
LassoTarget& AddLassoTarget(GameObject& self) {
    return self.Add<LassoTarget>({.point = self.AddChild("Lasso point", {0, 0.8f, 0}),
                                  .line = self.AddChild("Lasso line").Add<LineRenderer>({.color = art::kWood}),
                                  .flexibility = 2,
                                  .duration = 0.45f,
                                  .lassoCircleMoveSpeed = 20,
                                  .lassoTargetScale = 0.65f,
                                  .fillBar = AddFillDial(self, {0, 2.7f, 0}, GoodIcon(art::Good::Lasso))});
}

}  // namespace scenes
