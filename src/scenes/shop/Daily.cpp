/*
 * Builds what the player sees of the daily missions and the daily reward calendar, and sets going
 * what runs the missions. Both are read from daily.yaml: mission definitions become settings for
 * the manager, and calendar days become rewards held for the rest of the run. BuildDailyPages lays
 * out the two pages first, then wraps each in a tab whose callbacks show and hide the page's view,
 * and last adds the calendar's button to the HUD. Widgets are made before the components that
 * drive them, because those components take handles to them. The notice marks and the house on the
 * ranch find the manager and the calendar through shared references, so they have to cope with
 * finding none.
 */
#include "scenes/shop/Daily.h"

#include "ads/rewards/Rewards.h"
#include "art/buildings/Dioramas.h"
#include "core/currencies/Currencies.h"
#include "core/currencies/CurrencyViews.h"
#include "core/localisation/TextLocalizer.h"
#include "core/popups/GivesWayToPopups.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavObstacle.h"
#include "level/plates/ActivationPlate.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/visuals/PlainSight.h"
#include "meta/dioramas/DioramasRoot.h"
#include "progression/daily/DailyMissionsManager.h"
#include "progression/daily/DailyMissionsNotifications.h"
#include "progression/daily/DailyMissionsView.h"
#include "progression/daily/DailyReward.h"
#include "progression/daily/MissionTrackers.h"
#include "progression/quests/QuestTargets.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Purchases.h"
#include "scenes/quests/Pointers.h"
#include "scenes/skins/Skins.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using meta::PressableButton;
using progression::BaseDailyMissionSettings;
using progression::DailyMissionDifficulty;

// BuildMissionsPage makes this many rows once and hands them all to the view, which fills rows
// that already exist.
constexpr int kSlots = 5;
constexpr Vec2 kRowSize{604, 150};
constexpr Vec2 kRowButton{190, 72};
constexpr Vec2 kTileSize{140, 196};
// Room kept above the list of missions for the badge counter and the timer. Both are 56 tall and
// centred 34 below the page's top, so they reach down to 62, and the list starts at 78.
constexpr float kHeaderHeight = 78;
/// The calendar's button on the HUD: on an upright screen under the counters of tickets and badges, clear of the round
/// buttons and of the offers below them; on a wide one in the top bar, left of the shop's.
constexpr Vec2 kCalendarButtonTall{-176, -360};
constexpr Vec2 kCalendarButtonWide{-544, -63};

/// Shows a mark that asks for attention while there is something to claim, looking again twice a second.
class NoticeMark final : public Component {
public:
    struct Setup {
        Handle<GameObject> mark;
        std::function<bool()> shows;
    };

    explicit NoticeMark(Setup setup) : _setup(std::move(setup)) {}

private:
    // Hidden until the first look, so whatever state the mark was built in does not show.
    void OnFirstFrame() override { _setup.mark->SetActive(false); }
    void OnFrame() override {
        // `_nextLook` starts at 0, so the first call looks at once. Later looks are timed from the
        // last one that ran, so a long frame leads to one late look and not to several in a row.
        if (Time::Now() < _nextLook) return;
        _nextLook = Time::Now() + 0.5;
        _setup.mark->SetActive(_setup.shows());
    }

    Setup _setup;
    double _nextLook = 0;
};

/// Lays the calendar's days out in as many columns as its list has room for, at least `fewest`, so that a window made
/// wide for a wide screen shows them all at once.
class DaysToTheRoom final : public Component {
public:
    struct Setup {
        Handle<Layout> days;
        Handle<UiRect> room;
        float dayWidth = 0;
        float spacing = 0;
        int fewest = 1;
    };

    explicit DaysToTheRoom(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnLateFrame() override {
        // Columns of width w with gaps s need n*w + (n-1)*s, so adding one gap to the room turns
        // the question into a plain division. With days 140 wide and gaps of 12, a room of 640
        // gives 652 / 152 = 4.28, cut down to 4. `dayWidth` and `spacing` must not both be zero.
        const int fit = int((_setup.room->Size().x + _setup.spacing) / (_setup.dayWidth + _setup.spacing));
        // The upper bound is the number of days, so seven days in a room for nine take seven
        // columns. It is raised to `fewest` when there are fewer days than that, because
        // std::clamp requires its lower bound not to exceed its upper one.
        const int columns =
            std::clamp(fit, _setup.fewest, std::max(_setup.fewest, Count(_setup.days->Object().Children())));
        // Checked every frame, since the room can change with the window, but the layout is
        // touched only when the number really differs.
        if (columns != _setup.days->Columns()) _setup.days->SetColumns(columns);
    }

    Setup _setup;
};

// Asked by the mark on the missions tab and by the sign over the house. The handle is tested
// first, so with no manager the answer is simply no, and missions that are still locked never
// raise a mark.
bool MissionsToClaim() {
    const Handle<progression::DailyMissionsManager> manager =
        Shared<progression::DailyMissionsManagerRefSO>().Instance();
    return manager && manager->IsUnlocked() && manager->CanClaimAnyMissions();
}

// Same pattern for the calendar's tab: no calendar or a calendar without items means no mark, and
// availability is asked only after both tests pass.
bool DailyRewardWaits() {
    const Handle<progression::DailyRewardUI> calendar = Shared<progression::DailyRewardUIRefSO>().Instance();
    return calendar && calendar->HasItems() && calendar->IsRewardAvailable();
}

// The component goes on the parent and not on the mark, so its looks do not depend on the mark
// that it switches off being active.
void AddNoticeMark(ui::Parent on, std::function<bool()> shows) {
    Image& mark = ui::AlertBadge(on);
    mark.Object().SetName("Notice");
    on.object.Add<NoticeMark>({.mark = mark.Object(), .shows = std::move(shows)});
}

// Reading the missions

IntEvent* IntChannel(const ContentNode& node) {
    // The result points at a shared event that the mission's settings do not own. A name has to
    // match exactly, including its case.
    const std::string name = node.As<std::string>();
    if (name == "MoneyEarned") return &Shared<MoneyEarnedEvent>();
    if (name == "NuggetsEarned") return &Shared<NuggetsEarnedEvent>();
    if (name == "AnimalsFed") return &Shared<AnimalsFedEvent>();
    if (name == "BanditCaught") return &Shared<BanditCaughtEvent>();
    if (name == "PitDug") return &Shared<PitDugEvent>();
    // `Fail` must not return. No return statement follows it, so coming back from it would run off
    // the end of a function that owes a value. The same holds for the three readers below.
    node.Fail("expected a channel that counts without a kind");
}

// One reader for each type of event keeps the kind of a mission and its channel in step:
// "MoneyEarned" on a mission of kind "resource" matches nothing here and fails while content is
// read, not later while playing.
ResourceTypeIntEvent* ResourceChannel(const ContentNode& node) {
    const std::string name = node.As<std::string>();
    if (name == "FieldPlowed") return &Shared<FieldPlowedEvent>();
    if (name == "CellSowed") return &Shared<CellSowedEvent>();
    if (name == "OreExtracted") return &Shared<OreExtractedEvent>();
    if (name == "BirdCaught") return &Shared<BirdCaughtEvent>();
    if (name == "StallStocked") return &Shared<StallStockedEvent>();
    if (name == "GoodsProduced") return &Shared<GoodsProducedEvent>();
    node.Fail("expected a channel that counts goods");
}

// The names here go with kind "animal", whose `values` are read as animal types.
AnimalTypeIntEvent* AnimalChannel(const ContentNode& node) {
    const std::string name = node.As<std::string>();
    if (name == "LactationHouseEntered") return &Shared<LactationHouseEnteredEvent>();
    if (name == "ShearingHouseEntered") return &Shared<ShearingHouseEnteredEvent>();
    if (name == "DeathHouseEntered") return &Shared<DeathHouseEnteredEvent>();
    if (name == "NurseryEntered") return &Shared<NurseryEnteredEvent>();
    if (name == "AnimalSold") return &Shared<AnimalSoldEvent>();
    node.Fail("expected a channel that counts animals");
}

// These events carry two goods, so a mission on them lists pairs and not single goods.
ResourcePairIntEvent* PairChannel(const ContentNode& node) {
    const std::string name = node.As<std::string>();
    if (name == "ConverterFed") return &Shared<ConverterFedEvent>();
    if (name == "IncubatorFed") return &Shared<IncubatorFedEvent>();
    node.Fail("expected a channel that counts goods turned into others");
}

// Makes the settings type that `kind` asks for and fills the fields only that type has, then moves
// it into the base pointer for the fields that all kinds share. A new kind needs a branch here, a
// channel reader for its event type, and its name in the message of the last branch.
std::unique_ptr<BaseDailyMissionSettings> ReadDefinition(const ContentNode& node) {
    const std::string kind = node["kind"].As<std::string>();
    std::unique_ptr<BaseDailyMissionSettings> settings;
    if (kind == "simple") {
        auto simple = std::make_unique<progression::SimpleDailyMissionSettings>();
        simple->CounterChangedEvent = IntChannel(node["counts"]);
        settings = std::move(simple);
    } else if (kind == "resource") {
        auto typed = std::make_unique<progression::ResourceDailyMissionSettings>();
        typed->CounterChangedEvent = ResourceChannel(node["counts"]);
        // Required for this kind, as for "animal" and "pair". A "simple" mission never reads
        // `values`, so giving it one leaves an unread key for the check at the end.
        typed->ValuesToCount = node["values"].As<std::vector<ResourceType>>();
        settings = std::move(typed);
    } else if (kind == "animal") {
        auto typed = std::make_unique<progression::AnimalDailyMissionSettings>();
        typed->CounterChangedEvent = AnimalChannel(node["counts"]);
        typed->ValuesToCount = node["values"].As<std::vector<AnimalType>>();
        settings = std::move(typed);
    } else if (kind == "pair") {
        auto typed = std::make_unique<progression::ResourcePairMissionSettings>();
        typed->CounterChangedEvent = PairChannel(node["counts"]);
        for (const ContentNode& pair : node.Items("values")) {
            const auto both = pair.As<std::vector<ResourceType>>();
            // Tested before the two elements are indexed. Their order is kept: [A, B] becomes the
            // pair {A, B}, which is not the same as {B, A}.
            if (both.size() != 2) pair.Fail("expected a pair of goods");
            typed->ValuesToCount.push_back({both[0], both[1]});
        }
        settings = std::move(typed);
    } else {
        node["kind"].Fail("expected simple, resource, animal or pair");
    }
    settings->Name = node["id"].As<std::string>();
    settings->Difficulty = node["difficulty"].As<DailyMissionDifficulty>();
    settings->Description = node["text"].As<std::string>();
    // A definition that leaves out both numbers asks for a count of 1 and pays 1.
    settings->TargetCounter = node.Or("target", 1);
    settings->Reward = node.Or("reward", 1);
    settings->AutoComplete = node.Or("done", false);
    // The icon is named by a good whatever the mission's kind, so simple and animal missions need
    // an `icon` from the goods too.
    settings->Icon = ResourceIcon(node["icon"].As<ResourceType>());
    // Has to come after every read above, since a key counts as known only once it has been read.
    // A new field must therefore be read before this line.
    node.RejectUnreadKeys();
    return settings;
}

/// The missions of daily.yaml, read once.
std::shared_ptr<const progression::GeneralDailyMissionsSettings> MissionSettings() {
    // Weak, so the cache alone does not keep the settings alive. While someone holds them, such as
    // the manager, each call gets the same object; after the last holder lets go, the next call
    // reads the content again.
    static std::weak_ptr<const progression::GeneralDailyMissionsSettings> cache;
    if (auto cached = cache.lock()) return cached;
    auto settings = std::make_shared<progression::GeneralDailyMissionsSettings>();
    const ContentNode missions = Shared<Content>().Load("daily.yaml")["missions"];
    const ContentNode general = missions["settings"];
    // The level falls back to 2 when content leaves it out, while the key has no fallback here.
    settings->UnlockLevel = general.Or("unlockLevel", 2);
    settings->UnlockProgress = general["unlockKey"].As<std::string>();
    for (const auto& [difficulty, count] : general["amounts"].Entries()) {
        settings->MissionsAmountByDifficulty.emplace_back(difficulty.As<DailyMissionDifficulty>(), count.As<int>());
    }
    // Serves only to resolve names during this call. The pointers stay good while `Definitions`
    // grows, because the vector moves its unique_ptrs and not the missions they own.
    std::map<std::string, const BaseDailyMissionSettings*> byId;
    for (const ContentNode& node : missions.Items("definitions")) {
        settings->Definitions.push_back(ReadDefinition(node));
        const BaseDailyMissionSettings* definition = settings->Definitions.back().get();
        // emplace leaves the first entry in place and reports false for a repeated id, so a
        // duplicate stops the reading instead of quietly hiding one of the two missions.
        if (!byId.emplace(definition->Id(), definition).second) node["id"].Fail("expected an id of its own");
    }
    // Turns a list of ids into pointers in the order of the list. It finds only what is already in
    // `byId`, so all definitions have to be read before the first use. The pointers are borrowed
    // from `Definitions` and last as long as the settings do.
    const auto named = [&](const ContentNode& list) {
        std::vector<const BaseDailyMissionSettings*> found;
        for (const ContentNode& id : list.Items()) {
            const auto definition = byId.find(id.As<std::string>());
            if (definition == byId.end()) id.Fail("expected the id of a mission");
            found.push_back(definition->second);
        }
        return found;
    };
    settings->FirstInclude = named(missions["firstInclude"]);
    settings->FirstExclude = named(missions["firstExclude"]);
    const LevelListSO& levels = Shared<Tuning>().Global().Get<LevelListSO>();
    for (const auto& [ranch, pool] : missions["pools"].Entries()) {
        const std::string name = ranch.As<std::string>();
        // Pools are named by ranch in content but stored by index. The grind ranch is recognised
        // by name first and takes the save file's special index; any other takes its place in the
        // level list, so the third level's pool goes under 2. Reordering the levels needs no
        // change in daily.yaml.
        int index = SaveFile::kGrindLevelIndex;
        if (name != levels.GrindLevel.name) {
            const auto level = std::ranges::find(levels.Levels, name, &Level::name);
            if (level == levels.Levels.end()) ranch.Fail("expected a ranch of levels.yaml");
            index = int(level - levels.Levels.begin());
        }
        settings->AllDailyMissions[index] = named(pool);
    }
    // Stored only when everything has been read, so settings that are half filled never reach the
    // cache.
    cache = settings;
    return settings;
}

/// Of the quest that teaches the missions: its name, and the keys of its steps, opening their page and claiming one.
/// Empty where content names none.
std::string Tutorial(const char* name) {
    // An empty answer covers both a missing `tutorial` section and a section without this entry.
    // Callers pass it on as a progress key, or skip it as DailyMissionsHousePrefab does.
    const ContentNode missions = Shared<Content>().Load("daily.yaml")["missions"];
    return missions.Has("tutorial") ? missions["tutorial"].Or(name, std::string()) : std::string();
}

progression::DailyMissionsNotificationsSettings NotificationSettings() {
    const ContentNode node = Shared<Content>().Load("daily.yaml")["missions"]["notifications"];
    const auto reminder = node["reminder"].As<std::vector<int>>();
    const auto interval = node["interval"].As<std::vector<int>>();
    // Both lengths are tested before any element is used. A reminder of [9, 30] becomes a fire
    // time of {9, 30}, and the interval is read the same way.
    if (reminder.size() != 2 || interval.size() != 2) node.Fail("expected [hours, minutes] for both");
    return {.ReminderFireTime = {reminder[0], reminder[1]}, .MissionsUpdateInterval = {interval[0], interval[1]}};
}

// The missions page

PressableButton& Pressable(const ui::ButtonParts& parts, const char* text) {
    // `text` is a localisation key and also becomes the object's name, so changing the key renames
    // the button in the scene.
    Localize(parts.text, text);
    parts.button.Object().SetName(text);
    return parts.button.Object().Add<PressableButton>({.button = parts.button});
}

progression::DailyMissionView& AddRow(ui::Parent list, int index) {
    Image& card = ui::Card(list, UiPlace::Centered(kRowSize));
    card.Object().SetName("Mission " + std::to_string(index));
    Image& disc = ui::Picture(card, art::sprites::Disc(), UiPlace::At(anchor::kLeft, {66, 0}, {108, 108}), ui::kPaper);
    Image& icon = ui::Icon(disc, GoodIcon(art::Good::Badge), 84);

    // The disc is 108 wide around 66 and so ends at 120; the text column starts 10 after it.
    // Places are given by their centre, hence left + width / 2 = 255, and the column ends at 380.
    // On a row 604 wide the buttons, 190 wide and centred 108 from the right edge, start at 401,
    // which leaves 21 between them.
    constexpr float left = 130;
    constexpr float width = 250;
    Text& description = ui::Label(card, "", ui::kParagraph.Sized(24).Aligned(anchor::kLeft),
                                  UiPlace::At(anchor::kLeft, {left + width / 2, 26}, {width, 64}));
    const ui::BarParts bar =
        ui::Bar(card, ui::Hue::Green, UiPlace::At(anchor::kLeft, {left + width / 2, -38}, {width, 34}));

    // A group of its own, so the view can switch the icon and the number together through one
    // handle.
    GameObject& rewardBox = ui::Group(card, UiPlace::At(anchor::kRight, {-108, 46}, {150, 40})).Object();
    const ui::IconAndText reward =
        ui::Amount(rewardBox, GoodIcon(art::Good::Badge), "1", ui::kHeading.Sized(28), UiPlace::Fill());

    // All three buttons take this same rectangle, and the claimed group below overlaps it. Only
    // one of them can be shown at a time, and the view gets a handle to each so that it can
    // choose.
    const UiPlace buttonAt = UiPlace::At(anchor::kRight, {-108, -24}, kRowButton);
    PressableButton& claim = Pressable(ui::TextButton(card, "", ui::Hue::Green, buttonAt), "hud.claim");
    PressableButton& byVideo =
        Pressable(ui::TextButton(card, "", ui::Hue::Blue, buttonAt, art::sprites::Video()), "daily.change_video");
    PressableButton& byTicket =
        Pressable(ui::TextButton(card, "", ui::Hue::Gold, buttonAt, art::sprites::Ticket()), "daily.change_ticket");

    GameObject& claimed = ui::Group(card, UiPlace::At(anchor::kRight, {-108, 0}, {190, 100})).Object();
    ui::Icon(claimed, art::sprites::Tick(), UiPlace::At(anchor::kTop, {0, -30}, {56, 56}));
    Localize(ui::Label(claimed, "", ui::kHeading.Sized(26), UiPlace::At(anchor::kBottom, {0, 18}, {190, 34})),
             "daily.claimed");

    return card.Object().Add<progression::DailyMissionView>({.icon = icon,
                                                             .description = description,
                                                             .progressBar = bar.fill,
                                                             .progressText = bar.text,
                                                             .reward = reward.text,
                                                             .rewardBox = rewardBox,
                                                             .changeMissionButton = byVideo,
                                                             .claimButton = claim,
                                                             .changeMissionByRvTickets = byTicket,
                                                             .claimed = claimed});
}

/// One badge of the burst.
void FlyingBadge(GameObject& self) {
    ui::Icon(self, GoodIcon(art::Good::Badge), UiPlace::Centered({56, 56}));
}

GameObject& BuildMissionsPage(GameObject& root, UiRect& body, float tabsTop, GameObject& flights) {
    GameObject& page = ui::Group(body, UiPlace::Fill({.top = tabsTop})).Object();
    page.SetName("Daily missions");

    const ui::IconAndText badges =
        ui::Counter(page, GoodIcon(art::Good::Badge), UiPlace::At(anchor::kTopLeft, {100, -34}, {150, 56}));
    badges.root.Add<SheriffBadgesView>({.text = badges.text, .icon = badges.icon.Object(), .animation = false});
    // The box is 340 wide and its parts fill it from left to right without touching: the caption
    // from 0 to 200, the clock from 204 to 240, the time from 260 to 340. Widening one means
    // moving the others.
    GameObject& timerBox = ui::Group(page, UiPlace::At(anchor::kTopRight, {-180, -34}, {340, 56})).Object();
    Localize(ui::Label(timerBox, "", ui::kBody.Sized(24).Aligned(anchor::kRight),
                       UiPlace::At(anchor::kLeft, {100, 0}, {200, 40})),
             "daily.new_missions");
    ui::Icon(timerBox, art::sprites::Clock(), UiPlace::At(anchor::kLeft, {222, 0}, {36, 36}));
    Text& timer = ui::Label(timerBox, "00:00:00", ui::kHeading.Sized(28).Aligned(anchor::kLeft),
                            UiPlace::At(anchor::kRight, {-40, 0}, {80, 40}));

    ScrollView& list = ui::WindowList(page, 10, UiPlace::Fill({.top = kHeaderHeight}));
    std::vector<Handle<progression::DailyMissionView>> rows;
    // Rows are made in order and their handles kept in the same order, so index i in the view is
    // the i-th row from the top.
    for (int i = 0; i < kSlots; ++i) rows.emplace_back(AddRow(list.Content(), i));

    Text& locked = ui::Label(page, "", ui::kParagraph, UiPlace::At(anchor::kTop, {0, -260}, {520, 140}));
    Localize(locked, "daily.locked");
    // Over the rows, at the claim button that it points at.
    Image& finger = ui::Icon(page, art::sprites::Hand(), UiPlace::Centered({88, 88}).Pivoted(art::sprites::kHandTip));
    auto& opened =
        page.Add<level::SimpleProgressCaller>({.progress = Tutorial("opened"), .setTargetTransformOnAwake = false});

    // Sits on `flights` and not on the page, so that the badges are not tied to the page's own
    // area. FlyingBadge is passed as a function that fills in an object it is given. The effect
    // comes before the view because the view takes a handle to it.
    auto& effect = flights.Add<progression::DailyMissionRewardEffect>({.badgeIcon = FlyingBadge});
    auto& view = page.Add<progression::DailyMissionsView>({.page = page,
                                                           .newQuestsTimer = timer,
                                                           .effect = effect,
                                                           .badgesIcon = badges.icon.Object().Get<UiRect>(),
                                                           .dailyMissionsViews = rows,
                                                           .tutorialFinger = finger.Object(),
                                                           .quest = Tutorial("quest"),
                                                           .openDailyMissionsProgressCaller = opened,
                                                           .lockedNote = locked.Object()});
    page.Add<progression::DailyMissionsViewRefSetter>();
    (void)timerBox;

    // Hangs from the root beside the page's own branch, so hiding the page when another tab is
    // chosen does not switch off the manager, the notifications or the trackers.
    GameObject& missions = root.AddChild("Daily missions");
    auto& claimed = missions.Add<level::SimpleProgressCaller>(
        {.progress = Tutorial("claimed"), .setTargetTransformOnAwake = false});
    // The manager takes shared ownership of the settings, and with it of the definitions that the
    // pools point to.
    missions.Add<progression::DailyMissionsManager>({.settings = MissionSettings(), .simpleProgressCaller = claimed});
    missions.Add<progression::DailyMissionsManagerRefSetter>();
    missions.Add<progression::DailyMissionsNotificationsManager>({.settings = NotificationSettings()});
    // `earned` is the very event that IntChannel finds for "MoneyEarned", which is what links this
    // tracker to missions that count money. The trackers for nuggets and for fed animals are tied
    // to their channels in the same way.
    missions.Add<progression::EarnMoneyMissionTracker>(
        {.currency = &Shared<MoneySO>(), .earned = &Shared<MoneyEarnedEvent>()});
    missions.Add<progression::EarnNuggetsMissionTracker>(
        {.currency = &Shared<GoldNuggetsSO>(), .earned = &Shared<NuggetsEarnedEvent>()});
    missions.Add<progression::FeedAnimalsMissionTracker>({.feedAnimalsEvent = &Shared<AnimalsFedEvent>()});
    (void)view;
    return page;
}

// The calendar

/// One day of the calendar as content gives it.
class DayReward final : public ads::Reward, public progression::IDailyReward {
public:
    DayReward(std::string name, std::vector<std::unique_ptr<ads::Reward>> parts)
        : _name(std::move(name)), _parts(std::move(parts)) {}
    // The vector is new on each call, but the pointers in it are borrowed from this day and must
    // not outlive it.
    std::vector<const ads::IReward*> Rewards() const override {
        std::vector<const ads::IReward*> parts;
        for (const auto& part : _parts) parts.push_back(part.get());
        return parts;
    }
    const std::string& Name() const override { return _name; }

private:
    std::string _name;
    std::vector<std::unique_ptr<ads::Reward>> _parts;
};

const std::vector<std::unique_ptr<DayReward>>& CalendarDays() {
    // Read on the first call and kept until the program ends, unlike the mission settings. The
    // calendar keeps plain pointers to these days, so they must neither move nor be freed while it
    // exists.
    static const std::vector<std::unique_ptr<DayReward>> days = [] {
        std::vector<std::unique_ptr<DayReward>> read;
        for (const ContentNode& day : Shared<Content>().Load("daily.yaml").Items("calendar")) {
            read.push_back(
                std::make_unique<DayReward>(day["name"].As<std::string>(), ads::ReadRewards(day["rewards"])));
            // Only after the name and the rewards have been read, or these two would count as
            // unknown keys.
            day.RejectUnreadKeys();
        }
        return read;
    }();
    return days;
}

Sprite DayIcon(const DayReward& day) {
    // A skin wins wherever it stands in the day: money followed by a skin still shows the star.
    for (const ads::IReward* part : day.Rewards()) {
        if (dynamic_cast<const ads::ISkinReward*>(part)) return art::sprites::Star();
    }
    // Without a skin only the first reward decides, so tickets followed by money show the ticket.
    // A day with no rewards gives a null pointer, on which both casts yield null, and it ends up
    // with the nugget like any other kind of reward.
    const ads::IReward* first = day.Rewards().empty() ? nullptr : day.Rewards().front();
    if (dynamic_cast<const ads::IRvTicketsReward*>(first)) return art::sprites::Ticket();
    if (dynamic_cast<const ads::IMoneyReward*>(first)) return GoodIcon(art::Good::Money);
    return GoodIcon(art::Good::GoldenNugget);
}

progression::DailyItemUI& AddTile(ui::Parent grid, const DayReward& day, int index) {
    Image& card = ui::Card(grid, UiPlace::Centered(kTileSize));
    card.Object().SetName("Day " + std::to_string(index + 1));
    // The negative inset lets the frame stand out by 6 on each side of the tile, 152 by 208 around
    // 140 by 196. The calendar's spacing is 12, so the frames of two neighbours just meet; a wider
    // frame needs wider spacing.
    Image& frame = ui::Picture(card, art::sprites::RoundedBox(), UiPlace::Fill(-6), art::kGold.WithAlpha(0.9f));
    // Moved to the front of the list of children, so it is drawn under the rest of the tile's
    // contents.
    frame.Object().SetSiblingIndex(0);
    Text& caption = ui::Label(card, "", ui::kHeading.Sized(24), UiPlace::At(anchor::kTop, {0, -22}, {130, 34}));
    Image& rays =
        ui::Picture(card, art::sprites::Sunburst(), UiPlace::Centered({130, 130}, {0, 10}), art::kGold.WithAlpha(0.5f));
    const Sprite icon = DayIcon(day);
    Image& item = ui::Icon(card, icon, UiPlace::Centered({72, 72}, {0, 10}));

    // A day with a single reward gets one line for its amount. The lines for money and tickets
    // exist only when there are several rewards, and their pointers stay null otherwise.
    const bool several = day.Rewards().size() > 1;
    Layout& amounts = ui::Column(card, 0, UiPlace::At(anchor::kBottom, {0, 34}, {130, 60}));
    const auto amount = [&](Sprite sprite) -> Text& {
        return ui::Amount(amounts, std::move(sprite), "", ui::kBody.Sized(20), UiPlace::Centered({120, 24})).text;
    };
    Text& nuggets = amount(GoodIcon(art::Good::GoldenNugget));
    Text* money = several ? &amount(GoodIcon(art::Good::Money)) : nullptr;
    Text* tickets = several ? &amount(art::sprites::Ticket()) : nullptr;

    // From here on the order of creation is the order of drawing: the shade dims all that was made
    // above, and the stamp lies over the shade so that it stays bright.
    Image& shade = ui::Picture(card, art::sprites::Card(), UiPlace::Fill(), art::kInk.WithAlpha(0.35f));
    GameObject& stamp = ui::Icon(card, art::sprites::Tick(), UiPlace::Centered({84, 84}, {0, 10})).Object();
    // The skin won, drawn as its card in the skins shop draws it, in front of the stamp and the shade.
    Image& preview = ui::Picture(card, {}, UiPlace::Centered({108, 108}, {0, 4}));
    // Made last so that it lies over everything else in the tile and a press anywhere on it
    // reaches the button.
    Button& tap = ui::TapArea(card);
    tap.Object().SetName("Day " + std::to_string(index + 1) + " button");

    // Both item sprites are the same icon, so a day's picture stays as it is when the day becomes
    // today's.
    progression::DailyItemUI::Setup setup{.preview = preview,
                                          .skinPicture = SkinPicture,
                                          .itemImage = item,
                                          .button = tap,
                                          .claimed = stamp,
                                          .claimedBackgrounds = {shade.Object()},
                                          .dayText = caption,
                                          .todayItemSprite = icon,
                                          .defaultItemSprite = icon,
                                          .todayFrame = frame.Object(),
                                          .goldenNuggetsAmount = nuggets,
                                          .rays = rays.Object()};
    // Skipped for a day with one reward, which leaves these fields of the setup as they were.
    if (money) setup.moneyAmount = *money;
    if (tickets) setup.rvTicketsAmount = *tickets;
    return card.Object().Add<progression::DailyItemUI>(std::move(setup));
}

GameObject& BuildCalendarPage(UiRect& body, float tabsTop) {
    GameObject& page = ui::Group(body, UiPlace::Fill({.top = tabsTop})).Object();
    page.SetName("Daily reward");
    Localize(ui::Label(page, "", ui::kParagraph, UiPlace::At(anchor::kTop, {0, -40}, {560, 60})), "daily.calendar");

    const std::vector<std::unique_ptr<DayReward>>& days = CalendarDays();
    constexpr float spacing = 12;
    // The insets make room for what is fixed around the list. The caption reaches down to 70 from
    // the top, under the 84 kept there; at the bottom the claim button spans 52 to 140 and the
    // timer 8 to 48, under the 150.
    ScrollView& scroll = ui::ScrollList(page, spacing, UiPlace::Fill({.bottom = 150, .top = 84}), 4);
    // Four is both the number given to the list and the fewest allowed here: four tiles take 4 *
    // 140 + 3 * 12 = 596. Width and spacing must be those the tiles are really laid out with, or
    // the count of columns comes out wrong.
    scroll.Object().Add<DaysToTheRoom>({.days = scroll.Content().Object().Get<Layout>(),
                                        .room = scroll.Object().Get<UiRect>(),
                                        .dayWidth = kTileSize.x,
                                        .spacing = spacing,
                                        .fewest = 4});
    std::vector<Handle<progression::DailyItemUI>> tiles;
    std::vector<const progression::IDailyReward*> rewards;
    // Both lists grow in the same pass, so tile i and reward i are the same day. DailyRewardUI
    // gets them as two separate lists and has only the index to match them by.
    for (int i = 0; i < Count(days); ++i) {
        tiles.emplace_back(AddTile(scroll.Content(), *days[std::size_t(i)], i));
        rewards.push_back(days[std::size_t(i)].get());
    }

    const ui::ButtonParts claim =
        ui::TextButton(page, "", ui::Hue::Green, UiPlace::At(anchor::kBottom, {0, 96}, {300, 88}));
    claim.button.Object().SetName("Claim today");
    Localize(claim.text, "hud.claim");
    GameObject& timerBox = ui::Group(page, UiPlace::At(anchor::kBottom, {0, 28}, {560, 40})).Object();
    Text& timer = ui::Label(timerBox, "", ui::kBody.Sized(24));

    page.Add<progression::DailyRewardUI>({.rewards = rewards,
                                          .page = page,
                                          .items = tiles,
                                          .claimCurrent = claim.button,
                                          .timer = timer,
                                          .timerLocalisationId = "daily.next_reward",
                                          .timerBox = timerBox,
                                          .scroll = scroll,
                                          .dayLocalisationId = "daily.day",
                                          .todayLocalisationId = "daily.today"});
    page.Add<progression::DailyRewardUIRefSetter>();
    page.Add<progression::DailyRewardOpener>();
    return page;
}

void AddCalendarButton(GameObject& root) {
    Hud& hud = Hud::Of(root);
    // Several things fade this button independently, so each gets a group of its own, nested in
    // the last: the map's, the one that gives way to popups, the button's own, and one on the
    // button itself for giving way to the ground. Sharing a group would let one overwrite
    // another's fade.
    CanvasGroup& map = ui::FadingGroup(hud.Screen(), UiPlace::Centered(ui::kRoundButtonSize));
    map.Object().SetName("Calendar button");
    ui::PlacedByShape(map.Object().Get<UiRect>(),
                      UiPlace::At(anchor::kTopRight, kCalendarButtonTall, ui::kRoundButtonSize),
                      UiPlace::At(anchor::kTopRight, kCalendarButtonWide, ui::kRoundButtonSize));
    // Like the round buttons down the side, it fades out under a popup.
    CanvasGroup& popups = ui::FadingGroup(map);
    popups.Object().Add<GivesWayToPopups>({.group = popups});
    CanvasGroup& own = ui::FadingGroup(popups);
    Button& button = ui::RoundButton(own, art::sprites::Calendar(), UiPlace::Fill());
    UiRect& face = button.Object().Get<UiRect>();
    ui::KeepSignsOff(face);
    hud.KeepOffersClearOf(face);
    button.Object().Add<level::GiveWayToGround>(
        {.piece = face, .group = button.Object().Add<CanvasGroup>(), .reach = level::GiveWayToGround::kNearHero});
    // Made directly and not through AddNoticeMark, because DailyRewardButton takes the mark below
    // and switches it itself.
    Image& mark = ui::AlertBadge(button);
    mark.Object().SetName("Notice");

    // A new player, who starts on the first ranch, finds it as he finds the shop's.
    const SaveFile& save = SaveFile::Instance();
    // The index 0 alone is not enough; the grind ranch has a flag of its own in the save and must
    // not count as the first.
    const bool firstRanch = save.level == 0 && !save.isGrindLevel;
    const ContentNode file = Shared<Content>().Load("daily.yaml");
    std::string showAfter;
    std::string onClick;
    // Both keys stay empty when content has no `button` section. `showAfter` also stays empty on
    // every ranch but the first, so there the button has no progress to wait for.
    if (file.Has("button")) {
        const ContentNode settings = file["button"];
        if (firstRanch) showAfter = settings["firstRanchShowsAfter"].As<std::string>();
        onClick = settings["progressOnClick"].As<std::string>();
    }
    // Made before DailyRewardButton, which takes a handle to it for reporting the click.
    auto& pressed =
        map.Object().Add<level::SimpleProgressCaller>({.progress = onClick, .setTargetTransformOnAwake = false});
    map.Object().Add<progression::DailyRewardButton>({.button = button,
                                                      .canvasGroup = own,
                                                      .mapGroup = map,
                                                      .notify = mark.Object(),
                                                      .progressToShow = showAfter,
                                                      .progressOnClick = pressed});
}

void DailyMissionsHousePrefab(GameObject& self, const ContentNode& /*thing*/, Ranch& ranch) {
    const Vec2 size = art::kDailyMissionsHouseSize;
    // The model, the plate and the sign hang from this child, while the component that controls
    // them sits on `self` and gets the child as `house`. Switching the child off therefore leaves
    // the component on.
    GameObject& house = self.AddChild("House");
    AddStaticModel(house, art::DailyMissionsHouse());
    // The obstacle is slightly larger than the model, and the ground is cleared a little wider
    // still, so there is a free rim around the walls.
    house.Add<NavObstacle>({.size = size + 0.3f});
    ranch.Clear(self, size + 1.f);
    // On the side of negative z, 1.7 beyond the wall: a house 4 deep has its plate centred at z =
    // -3.7.
    const Vec3 entrance{0, 0, -size.y / 2 - 1.7f};
    level::ActivationPlate& plate = AddActivationPlate(house, entrance, GoodIcon(art::Good::Badge));
    // The plate stands outside the area cleared for the house, so its square is cleared
    // separately.
    ranch.Clear(self, Vec2(kPlateSize), entrance);
    // The quest that teaches the missions comes only where the board stands.
    auto& shown =
        self.Add<level::SimpleProgressCaller>({.progress = Tutorial("boardShown"), .setTargetTransformOnAwake = false});
    self.Add<progression::DailyMissionsHouse>({.enterTrigger = plate, .house = house, .onShown = shown});
    // Over the board, while a mission waits to be claimed.
    Canvas& sign = ui::Sign(house, {0, 4.2f, 0}, {96, 104});
    sign.Object().SetName("Claim sign");
    Image& bubble = ui::IconBubble(sign, art::sprites::Alert(), {0, -30});
    bubble.Object().SetName("Notice");
    // Asks the same question as the mark on the missions tab, so the two agree to within the half
    // second between looks.
    house.Add<NoticeMark>({.mark = bubble.Object(), .shows = MissionsToClaim});
    SetPointerTipOverSquare(plate.Object(), kPlateSize);
    // The quest that teaches the missions leads here, to open their page and to claim one.
    for (const char* step : {"opened", "claimed"}) {
        // The same keys that BuildMissionsPage gives to its two progress callers. An empty one is
        // skipped, so content without the quest registers no target.
        const std::string key = Tutorial(step);
        if (!key.empty()) Shared<progression::QuestTargets>().SetTargetTransformByCondition(plate.Object(), key);
    }
}

}  // namespace

// The pages come first, since a tab is made for a page that exists and the views are fetched from
// the pages. The caller gets the tabs in the order of the strip.
std::vector<ads::PanelsSelection::Tab> BuildDailyPages(GameObject& root, UiRect& body, float tabsTop,
                                                       GameObject& flights) {
    GameObject& missions = BuildMissionsPage(root, body, tabsTop, flights);
    GameObject& calendar = BuildCalendarPage(body, tabsTop);
    ads::PanelsSelection::Tab missionsTab = AddShopTab(body, 0, "shop.missions_tab", missions);
    missionsTab.name = "missions";
    AddNoticeMark(*missionsTab.button, MissionsToClaim);
    // The callbacks outlive this call, so they hold a copy of the handle and test it each time
    // before use.
    const Handle<progression::DailyMissionsView> view = missions.Get<progression::DailyMissionsView>();
    missionsTab.onShown = [view] {
        if (view) view->Show();
    };
    missionsTab.onHidden = [view] {
        if (view) view->Hide();
    };
    // The missions tab stands at the middle of the strip, 0, and this one a tab and a gap to its
    // right: 200 + 10 = 210.
    ads::PanelsSelection::Tab calendarTab = AddShopTab(body, kTabWidth + kTabGap, "shop.daily_tab", calendar);
    calendarTab.name = "daily";
    AddNoticeMark(*calendarTab.button, DailyRewardWaits);
    const Handle<progression::DailyRewardUI> daily = calendar.Get<progression::DailyRewardUI>();
    calendarTab.onShown = [daily] {
        if (daily) daily->Show(false);
    };
    calendarTab.onHidden = [daily] {
        if (daily) daily->Hide();
    };
    AddCalendarButton(root);
    return {missionsTab, calendarTab};
}

void AddDailyMissionsPrefabs(PrefabCatalogue& prefabs) {
    // The key is the name under which the catalogue finds the house; assigning replaces any entry
    // that already has it.
    prefabs["DailyMissionsHouse"] = DailyMissionsHousePrefab;
}

}  // namespace scenes
