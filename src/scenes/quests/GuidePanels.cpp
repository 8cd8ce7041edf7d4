#include "scenes/quests/GuidePanels.h"

#include "core/currencies/CurrencyViews.h"
#include "engine/ui/UiSystem.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/visuals/PlainSight.h"
#include "progression/guides/HintLine.h"
#include "progression/quests/QuestMoneyEffectController.h"
#include "progression/quests/QuestUI.h"
#include "progression/tutorial/TutorialViews.h"
#include "scenes/hud/Icons.h"

namespace scenes {
namespace {

using namespace progression;

constexpr int kMarks = 5;
constexpr float kMarkSize = 26;
constexpr Color kIconDisc = Rgb(0xF3D9A4);
constexpr Color kOpenMark = Rgb(0xC9A877);
constexpr Color kRewardInk = Rgb(0x3E8E3A);
/// Metres from the hero within which a patch under the hint shows through it.
constexpr float kHintGivesWayWithin = 7;
/// How much of the quest panel and the hint stays while ground shows through them: they still take taps. The words of
/// the quest and tutorial panels, which say what to do now, stay whole (`StaysLegible`).
constexpr float kWordsSeeThrough = 0.45f;
static_assert(kWordsSeeThrough >= level::GiveWayToGround::kLegible);
/// Of a flying banknote, a little smaller than the money counter's icon that it flies into.
constexpr float kBanknoteSize = 56;

/// An icon on the left, a title, and under the title a bar or a row of marks.
struct Face {
    Image& frame;
    Button& button;
    Image& disc;
    Image& icon;
    Text& title;
    ui::BarParts bar;
    Layout& marks;
};

Face AddFace(Hud& hud, std::string name) {
    // What the hero deals with nearby shows through it, such as a building's emblem over him.
    CanvasGroup& place = ui::FadingGroup(hud.QuestArea(), UiPlace::Fill());
    // It pops and throbs about its left end, which stays put by the screen's edge, so that it grows only inwards.
    Image& frame = ui::Panel(place, UiPlace::Fill().Pivoted(anchor::kLeft));
    frame.Object().SetName(std::move(name));
    place.Object().Add<level::GiveWayToGround>({.piece = frame.Frame(),
                                                .group = place,
                                                .reach = level::GiveWayToGround::kNearHero,
                                                .seeThrough = kWordsSeeThrough});
    Shared<UiSystem>().KeepSignsOff(frame.Object().Get<UiRect>());
    Image& disc = ui::Picture(frame, art::sprites::Disc(), UiPlace::At(anchor::kLeft, {48, 2}, {64, 64}), kIconDisc);
    const UiPlace underTitle = UiPlace::At(anchor::kLeft, {188, -18}, {204, 26});
    Text& title = ui::Label(frame, "", ui::kBody.Sized(23).Aligned(anchor::kLeft),
                            UiPlace::At(anchor::kLeft, {235, 17}, {296, 34}));
    title.Object().Add<level::StaysLegible>({.group = place});
    return {frame,
            ui::TapArea(frame),
            disc,
            ui::Icon(disc, art::sprites::Star(), 62),
            title,
            ui::Bar(frame, ui::Hue::Green, underTitle),
            ui::Row(frame, 6, underTitle, anchor::kLeft)};
}

/// Its children are the open look and the done look.
GameObject& AddMark(Layout& row) {
    UiRect& mark = ui::Group(row, UiPlace::Centered(Vec2(kMarkSize)));
    ui::Picture(mark, art::sprites::Ring(), UiPlace::Fill(), kOpenMark);
    ui::Icon(mark, art::sprites::Tick(), kMarkSize + 6);
    return mark.Object();
}

void FlyingBanknote(GameObject& self) {
    self.SetName("Flying banknote");
    self.Add<UiRect>().SetPlace(UiPlace::Centered(Vec2(kBanknoteSize)));
    self.Add<Image>({.sprite = GoodIcon(art::Good::Money), .keepAspect = true});
}

/// A few notes rise from the card's reward in a tight bunch and stream into the money counter's icon. The next quest
/// waits until they are in, and they keep within the card and clear of the counters' numbers meanwhile.
QuestMoneyEffectController& AddRewardFlight(Hud& hud, UiRect& rewardIcon) {
    UiRect& counter = hud.Screen().Object().FindInChildren<Money>()->IconTransform().Get<UiRect>();
    return ui::Group(hud.Screen())
        .Object()
        .Add<QuestMoneyEffectController>({.base = {.piece = FlyingBanknote,
                                                   .startPos = rewardIcon,
                                                   .target = counter,
                                                   .startPosRandomness = {-8, 8},
                                                   .spawnRate = {0.04f, 0.07f},
                                                   .duration = {0.55f, 0.75f},
                                                   .rotationDuration = {0.2f, 0.3f},
                                                   .randomStartPointTargetMod = {12, 30}}});
}

QuestUI::FirstRewardLesson AddFirstRewardLesson(Hud& hud, Image& frame, const std::string& key) {
    if (key.empty()) return {};

    Canvas& behindHud = ui::Screen(hud, "First reward", ui::order::kPointers);
    Image& fade = ui::Picture(behindHud, {}, UiPlace::Fill(), ui::kDim.WithAlpha(0.6f));
    Image& hand =
        ui::Icon(frame, art::sprites::Hand(), UiPlace::Centered({110, 110}, {20, -10}).Pivoted(art::sprites::kHandTip));
    fade.Object().SetActive(false);
    hand.Object().SetActive(false);
    return {.onTakeFirstReward =
                frame.Object().Add<level::SimpleProgressCaller>({.progress = key, .setTargetTransformOnAwake = false}),
            .hand = hand.Object(),
            .fade = fade};
}

}  // namespace

void AddTutorialPanel(Hud& hud) {
    const Face face = AddFace(hud, "Tutorial panel");
    TutorialDescription::Setup setup{.description = face.title,
                                     .icon = face.icon,
                                     .iconBox = face.disc.Object(),
                                     .counterGm = face.bar.root,
                                     .counter = face.bar.text,
                                     .counterFillBar = face.bar.fill};
    for (int i = 0; i < kMarks; ++i) setup.checkpoints.emplace_back(AddMark(face.marks));
    auto& panel = face.frame.Object().Add<TutorialDescription>(std::move(setup));
    face.button.OnClick.Subscribe(&panel, &TutorialDescription::OnClick);
}

void AddQuestPanel(Hud& hud, const PriceListSO& prices, const std::string& firstRewardKey) {
    const TutorialDescription* tutorial = hud.QuestArea().Object().FindInChildren<TutorialDescription>();
    const Face face = AddFace(hud, "Quest panel");
    const Sprite money = GoodIcon(art::Good::Money);
    Image& rewardIcon = ui::Icon(face.frame, money, UiPlace::At(anchor::kRight, {-88, -18}, {36, 36}));
    Text& reward = ui::Label(face.frame, "", ui::kBody.Sized(23).Colored(kRewardInk).Aligned(anchor::kLeft),
                             UiPlace::At(anchor::kRight, {-42, -18}, {52, 30}));

    QuestUI::Setup setup{
        .priceList = &prices,
        .moneyEffectController = AddRewardFlight(hud, rewardIcon.Frame()),
        .text = face.title,
        .icon = face.icon,
        .additionalIcon = ui::Icon(face.disc, {}, 32, {20, -20}),
        .bg = face.frame,
        .barParent = face.bar.root,
        .fillBar = face.bar.fill,
        .counter = face.bar.text,
        .moneyParent = ui::Icon(face.bar.root, money, UiPlace::At(anchor::kLeft, {10, 0}, {34, 34})).Object(),
        .reward = reward,
        .rewardIcon = rewardIcon.Object(),
        .checkmarksParent = face.marks.Object(),
        .emptyIcon = art::sprites::Star(),
        .defaultBg = art::sprites::FramedPanel(),
        .completedBg = art::sprites::ButtonFace(ui::Hue::Gold),
        .rewardScale = 1.06f,
        .earnProgressBarEnabled = true,
        .firstReward = AddFirstRewardLesson(hud, face.frame, firstRewardKey),
        .tutorialPanel = tutorial ? &tutorial->Object() : nullptr};
    for (int i = 0; i < kMarks; ++i) {
        GameObject& mark = AddMark(face.marks);
        setup.checkmarks.emplace_back(
            mark.Add<QuestCheckmark>({.filled = mark.Children().at(1), .empty = mark.Children().at(0)}));
    }
    QuestUI& panel = face.frame.Object().Add<QuestUI>(std::move(setup));
    face.button.OnClick.Subscribe(&panel, &QuestUI::OnClick);
}

void AddHintLine(Hud& hud) {
    // Low enough to leave the ground around the hero in view, below the banner that asks for a rating.
    CanvasGroup& place = ui::FadingGroup(hud.Screen(), UiPlace::At(anchor::kBottom, {0, 90}, {460, 136}));
    Image& note = ui::Panel(place, UiPlace::Fill());
    // On a landscape screen the customers waiting at the market stand where the note is, below the hero. What lies
    // further off counts for less than what the note says.
    place.Object().Add<level::GiveWayToGround>(
        {.piece = note.Frame(), .group = place, .reach = kHintGivesWayWithin, .seeThrough = kWordsSeeThrough});
    Shared<UiSystem>().KeepSignsOff(note.Object().Get<UiRect>());
    Text& text = ui::Label(note, "", ui::kParagraph, UiPlace::Centered({416, 104}, {0, 2}));
    place.Object().Add<HintLine>({.note = note.Object(), .text = text});
}

}  // namespace scenes
