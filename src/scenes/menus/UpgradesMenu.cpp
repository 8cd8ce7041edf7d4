/*
 * Builds the upgrades menu, its button on the HUD and the plate on the ranch. The window has two
 * tabs, the hero's rows from the content entry and the workers' rows from the ranch's tuning, and
 * both kinds are laid out by AddRow, which fills the setup that the row's component then works
 * from. UpgradeUI runs the window, while every row has a component of its own. Order matters in
 * the building: close button and tabs come before the hero rows, which need them, and the plate
 * comes after all rows, since it collects their progress keys.
 */
#include "art/animals/Animals.h"
#include "art/buildings/Buildings.h"
#include "art/land/Props.h"
#include "art/people/People.h"
#include "core/events/Channels.h"
#include "core/localisation/TextLocalizer.h"
#include "core/popups/CloseBackground.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/WorkerUpgrades.h"
#include "meta/upgrades/HeroUpgradePlate.h"
#include "meta/upgrades/UpgradeButton.h"
#include "meta/upgrades/UpgradeUI.h"
#include "progression/quests/QuestUITrigger.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Popups.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/menus/Menus.h"
#include "scenes/quests/Pointers.h"

namespace scenes {
namespace {

using meta::UpgradeItemUI;
using meta::UpgradeUI;

// These names are read from the content's "kind" and also become part of the text ids, so renaming
// a value means changing the content and the texts along with it.
NAMED_ENUM(HeroUpgrade, Capacity, Speed, Profit, Storage);

/// At most; it is only as tall as the cowboy's rows need.
constexpr Vec2 kWindowSize{680, 930};
/// How far below the middle of an upright screen the window stands, so that its title keeps below the HUD's counter of
/// tickets at the top right rather than cutting it in two.
constexpr float kUprightDrop = 48;
/// What the window leaves of the top of a wide screen, where it grows into the room that its two columns free: the
/// strip of the HUD's counters of money and tickets, which a player weighing an upgrade wants to see.
constexpr float kWideCountersStrip = 180;
constexpr Vec2 kRowSize{604, 164};
constexpr float kRowSpacing = 12;
constexpr float kTabHeight = 84;
constexpr Vec2 kPayButtonSize{186, 70};
constexpr Vec2 kPipSize{44, 24};
constexpr float kPipSpacing = 6;
// Across a row of 604, the disc takes 14 to 134, the text column 146 to 396 and the pay buttons
// 405 to 591. Widening one means moving the others.
constexpr float kTextLeft = 146;
constexpr float kTextWidth = 250;

Sprite IconOf(HeroUpgrade upgrade) {
    // The model icons are made once, all three on the first call whichever upgrade it asks for,
    // and every later call shares them.
    static const Sprite crate = art::sprites::ModelIcon([] { return art::PropModel(art::Prop::Crate); });
    static const Sprite horse = art::sprites::ModelIcon([] { return art::HorsePortrait(); });
    static const Sprite barn = art::sprites::ModelIcon(art::StorageBarn);
    switch (upgrade) {
        case HeroUpgrade::Capacity: return crate;
        case HeroUpgrade::Speed: return horse;
        case HeroUpgrade::Profit: return GoodIcon(art::Good::Money);
        case HeroUpgrade::Storage: return barn;
    }
    return {};
}

art::Person PersonOf(WorkerType worker) {
    switch (worker) {
        case WorkerType::Butcher: return art::Person::Butcher;
        case WorkerType::Milkmaid: return art::Person::Milkmaid;
        case WorkerType::Birth: return art::Person::Midwife;
        case WorkerType::Plow: return art::Person::Plowman;
        case WorkerType::Harvester: return art::Person::Harvester;
        case WorkerType::BirdNest: return art::Person::NestKeeper;
        case WorkerType::BirdFactory: return art::Person::BirdCatcher;
        case WorkerType::Mine: return art::Person::Prospector;
        // Any type without a case of its own looks like a storekeeper, so a new worker shows up
        // with that portrait until it is listed above.
        default: return art::Person::Storekeeper;
    }
}

// The reference points into the price list asset, and AddRow keeps its address, so that asset has
// to outlive the menu. A missing key is reported through the content node, which must not return
// from Fail, as the price is dereferenced right after.
const PriceItem& PricesOf(const std::string& key, const ContentNode& thing, const Ranch& ranch) {
    const PriceItem* prices = ranch.Assets().Get<PriceListSO>().GetItem(key);
    if (!prices) thing.Fail("expected a price for \"" + key + "\"");
    return *prices;
}

// The note is kept apart from the button because it goes into the row's setup, where the text
// about what opens the upgrade is put together.
struct PayParts {
    meta::UpgradeButton& button;
    Text& lockNote;
};

// Three states lie on top of each other in one block: the offer with its buttons, the word for the
// highest level, and the lock with its note. UpgradeButton gets the parent of each, and they are
// readable only one at a time.
PayParts AddPayButtons(Image& card) {
    GameObject& block =
        ui::Group(card, UiPlace::At(anchor::kRight, {-106, 0}, {kPayButtonSize.x, kRowSize.y})).Object();
    GameObject& offer = ui::Group(block).Object();
    const auto add = [&](ui::Hue hue, float y, Sprite icon) {
        return ui::TextButton(offer, "", hue, UiPlace::Centered(kPayButtonSize, {0, y}), std::move(icon));
    };
    const ui::ButtonParts buy = add(ui::Hue::Green, 36, GoodIcon(art::Good::Money));
    // Video and ticket share one place under the buy button, so having both on would put one over
    // the other. With a height of 70, the offsets 36 and -38 leave a gap of 4 between the two
    // lines of buttons.
    const ui::ButtonParts video = add(ui::Hue::Blue, -38, art::sprites::Video());
    const ui::ButtonParts ticket = add(ui::Hue::Purple, -38, art::sprites::Ticket());
    Localize(video.text, "upgrades.free");
    ticket.text.SetText("×1");
    Text& max = ui::Label(block, "", ui::kTitle.Colored(Rgb(0xFFC431)));
    GameObject& locked = ui::Group(block).Object();
    ui::Icon(locked, art::sprites::Lock(), UiPlace::Centered({64, 64}, {0, 38}));
    Text& note = ui::Label(locked, "", ui::kNote.Sized(22), UiPlace::Centered({kPayButtonSize.x, 62}, {0, -28}));
    return {block.Add<meta::UpgradeButton>({.buyButton = buy.button,
                                            .price = buy.text,
                                            .adButton = video.button,
                                            .ticketButton = ticket.button,
                                            .lockedParent = locked,
                                            .upgradeableParent = offer,
                                            .maxParent = Localize(max, "upgrades.max").Object()}),
            note};
}

// Places are given by their middle, so half the width is added to keep the left edge at kTextLeft:
// 146 + 125 puts the middle at 271.
UiPlace TextLine(float y, float height) {
    return UiPlace::At(anchor::kLeft, {kTextLeft + kTextWidth / 2, y}, {kTextWidth, height});
}

// Name and description are returned empty, for the two kinds of row fill them differently: a hero
// row localizes them at once, a worker row hands them to its component.
struct RowParts {
    GameObject& root;
    Text& name;
    Text& description;
    UpgradeItemUI::Setup setup;
};

RowParts AddRow(ui::Parent list, Sprite icon, const PriceItem& prices, std::string progressToOpen, const Ranch& ranch) {
    Image& card = ui::Card(list, UiPlace::Centered(kRowSize));
    Image& disc = ui::Picture(card, art::sprites::Disc(), UiPlace::At(anchor::kLeft, {74, 0}, {120, 120}), ui::kPaper);
    ui::Icon(disc, std::move(icon), 104);

    // A long list of levels gets narrower pips, so that they all stay on the line.
    const int levels = Count(prices.Costs) + 1;
    // There is one pip more than there are costs. Four costs give 5 pips, and (250 - 24) / 5 =
    // 45.2 is cut to the usual 44; five costs give 6 pips of (250 - 30) / 6, about 36.7.
    const Vec2 pip{std::min(kPipSize.x, (kTextWidth - kPipSpacing * float(levels - 1)) / float(levels)), kPipSize.y};
    Layout& line = ui::Row(card, kPipSpacing, TextLine(-56, kPipSize.y), anchor::kLeft);
    std::vector<Handle<Image>> pips;
    for (int level = 0; level < levels; ++level) {
        pips.emplace_back(ui::Bar(line, ui::Hue::Gold, UiPlace::Centered(pip)).fill);
    }
    const PayParts pay = AddPayButtons(card);
    // The list of plate names is optional; without it the opener stays empty. The name has to be
    // looked up before progressToOpen is moved into the setup below.
    const auto* plates = ranch.Assets().Find<UpgradePlateNamesListSO>();
    std::string opener = plates ? plates->GetName(progressToOpen) : "";
    return {card.Object(),
            ui::Label(card, "", ui::kHeading.Sized(32).Aligned(anchor::kLeft), TextLine(48, 40)),
            ui::Label(card, "", ui::kNote.Sized(23).Aligned(anchor::kLeft), TextLine(-2, 58)),
            {.priceItem = &prices,
             .progressToOpen = std::move(progressToOpen),
             .lockNote = pay.lockNote,
             .lockNoteId = "upgrades.opensWith",
             .opener = std::move(opener),
             .button = pay.button,
             .pips = std::move(pips)}};
}

// The exits are taken by value because each row keeps a list of its own. Both "opensWith" and
// "lessonQuest" may be left out of the entry and are then empty.
void AddHeroRow(ui::Parent list, const ContentNode& entry, const Ranch& ranch, std::vector<Handle<Button>> exits) {
    const auto kind = entry["kind"].As<HeroUpgrade>();
    const PriceItem& prices = PricesOf(entry["key"].As<std::string>(), entry, ranch);
    const RowParts row = AddRow(list, IconOf(kind), prices, entry.Or("opensWith", ""), ranch);
    Localize(row.name, "upgrades." + NameOf(kind));
    Localize(row.description, "upgrades." + NameOf(kind) + ".effect");
    // Pivoted on the fingertip, so it is the tip that lands 50 from the right edge and 30 above
    // the middle, which is on the buy button.
    Image& finger = ui::Icon(row.root, art::sprites::Hand(),
                             UiPlace::At(anchor::kRight, {-50, 30}, {96, 96}).Pivoted(art::sprites::kHandTip));
    row.root.Add<meta::HeroUpgradeItemUI>({.base = row.setup,
                                           .quest = entry.Or("lessonQuest", ""),
                                           .tutorialFinger = finger.Object(),
                                           .toBlock = std::move(exits)});
}

void AddWorkerRows(ui::Parent list, const ContentNode& thing, const Ranch& ranch) {
    const LevelWorkerUpgrades* all = ranch.Assets().Find<LevelWorkerUpgrades>();
    // A ranch without worker upgrades is valid: the tab is still there, with no rows in it.
    if (!all) return;
    for (const auto& [worker, upgrades] : all->WorkersUpgrades) {
        const Sprite icon = PersonIcon(PersonOf(worker));
        // Has to be bound by reference: the row keeps the address of the upgrade, which must be
        // the one in the asset and not a copy that ends with the loop.
        for (const auto& [type, upgrade] : upgrades) {
            const RowParts row =
                AddRow(list, icon, PricesOf(upgrade.Progress, thing, ranch), upgrade.ProgressToOpen, ranch);
            row.root.Add<meta::WorkerUpgradeItemUI>(
                {.base = row.setup, .upgradeSettings = &upgrade, .name = row.name, .description = row.description});
        }
    }
}

/// The cowboy's tab is filled by his rows, with no empty strip at its foot; the longer list of the workers scrolls.
Vec2 WindowSizeFor(int heroRows) {
    // Each row brings its spacing, and one more closes the list: 4 rows make 4 * 176 + 12 = 716,
    // and 800 with the tabs, before the border is added. From there the height grows with the rows
    // until it is capped at 930, and the list has to scroll.
    const float list = float(heroRows) * (kRowSize.y + kRowSpacing) + kRowSpacing;
    const float height = list + kTabHeight + ui::kWindowBorder.Sum().y;
    return {kWindowSize.x, std::min(height, kWindowSize.y)};
}

UpgradeUI::Tab AddTab(UiRect& body, float x, const std::string& title) {
    const ui::ButtonParts tab =
        ui::TextButton(body, "", ui::Hue::Grey, UiPlace::At(anchor::kTop, {x, -34}, {296, kTabHeight}));
    Image& highlight = ui::Picture(tab.face, art::sprites::ButtonFace(ui::Hue::Gold), UiPlace::Fill());
    // Moved to the back of the face's children, so that the gold covers the grey face but not the
    // label.
    highlight.Object().SetSiblingIndex(0);
    Localize(tab.text, title);
    // Both pages fill the same space under the tabs, so only one of them should be on at a time.
    return {ui::WindowList(body, kRowSpacing, UiPlace::Fill({.top = kTabHeight})).Object(), tab.button,
            highlight.Object()};
}

void ReportOpenings(UpgradeUI& menu, GameObject& self, const ContentNode& thing) {
    const Handle<level::SimpleProgressCaller> caller = AddProgressCaller(self, thing, "progressOnOpen");
    // Caller and step are captured by value, since this runs whenever the menu is shown, long
    // after the building is over. The progress is reported before the tutorial step, and a missing
    // step sends nothing.
    menu.OnShown.Subscribe(&menu, [caller, step = thing.Or("tutorialOnOpen", "")] {
        level::Call(caller);
        if (!step.empty()) Shared<TutorialProgressEvent>().Invoke(step);
    });
}

/// While the quest that asks for the menu runs, a hand taps its button.
void AddOpeningLesson(GameObject& self, Button& open, const ContentNode& thing) {
    if (!thing.Has("openingQuest")) return;
    Image& hand =
        ui::Icon(open, art::sprites::Hand(), UiPlace::Centered({96, 96}, {-12, -16}).Pivoted(art::sprites::kHandTip));
    hand.Object().SetName("Opening hand");
    // The skip key is the same "progressOnOpen" that ReportOpenings reports, so a player who has
    // already opened the menu is not taught to open it.
    self.Add<progression::QuestUITrigger>({.objToEnable = hand.Object(),
                                           .questName = thing["openingQuest"].As<std::string>(),
                                           .progressToSkipTrigger = thing.Or("progressOnOpen", "")});
}

void UpgradesMenu(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // A screen canvas is measured from the origin, wherever the layout puts the thing.
    GameObject& screen = ui::Screen(ranch.Root(), "Upgrades", ui::order::kWindow).Object();
    CloseBackground& background = AddCloseBackground(screen);
    CanvasGroup& group = ui::FadingGroup(screen);
    // Insetting only the top by 96 moves the middle of the space down by half of that, which is
    // the drop wanted.
    const UiPlace upright = UiPlace::Fill({.top = 2 * kUprightDrop});
    const UiPlace wide = UiPlace::Fill({.top = kWideCountersStrip});
    const ui::WindowParts window = ui::Window(ui::PlacedByShape(ui::Group(group, upright), upright, wide), "",
                                              WindowSizeFor(Count(thing.Items("hero"))));
    Localize(window.title, "upgrades.title");
    Button& close = ui::AddCloseButton(window.root);

    const UpgradeUI::Tab hero = AddTab(window.body, -152, "upgrades.hero");
    // Made before the hero rows, because its button is one of the exits that they are given to
    // block.
    const UpgradeUI::Tab workers = AddTab(window.body, 152, "upgrades.workers");
    for (const ContentNode& entry : thing.Items("hero")) {
        AddHeroRow(hero.page->Get<ScrollView>().Content(), entry, ranch, {close, background.Button(), workers.button});
    }
    AddWorkerRows(workers.page->Get<ScrollView>().Content(), thing, ranch);

    Button& open = Hud::Of(self).AddRoundButton(art::sprites::UpArrow());
    UpgradeUI& menu = screen.Add<UpgradeUI>({.base = {.canvas = group},
                                             .progress = thing["unlock"].As<std::string>(),
                                             .unlockList = &ranch.Assets().Get<UnlockListSO>(),
                                             .openButton = open,
                                             .notifyIcon = ui::AlertBadge(open).Object(),
                                             .closeButton = close,
                                             .closeBackground = background,
                                             .heroTab = hero,
                                             .workersTab = workers});
    screen.Add<meta::UpgradeUIRefSetter>();
    ReportOpenings(menu, self, thing);
    AddOpeningLesson(self, open, thing);

    // Searches the whole screen, so the workers' keys are collected along with the hero's. It has
    // to stay after both kinds of row are added, or the plate would miss some upgrades.
    std::vector<std::string> keys;
    for (const UpgradeItemUI* row : screen.FindAllInChildren<UpgradeItemUI>()) keys.push_back(row->Progress());
    self.Add<meta::HeroUpgradePlate>(
        {.activationPlate = AddActivationPlate(self, kZero, art::sprites::UpArrow(), "upgrades.title"),
         .upgrades = std::move(keys)});
    SetPointerTipOverSquare(self, kPlateSize);  // Clear of its name, as over a plate on sale.
    ranch.Clear(self, Vec2(kPlateSize));
    ranch.MustBeReachable(self);
}

}  // namespace

void AddMenuPrefabs(PrefabCatalogue& prefabs) {
    prefabs["UpgradesMenu"] = UpgradesMenu;
}

}  // namespace scenes
