#include "playtest/Playtester.h"

#include <fmt/format.h>

#include "ads/offers/DefaultRv.h"
#include "ads/offers/HudGauges.h"
#include "ads/offers/RewardedPanel.h"
#include "ads/shop/Shop.h"
#include "art/ui/Sprites.h"
#include "core/currencies/Currencies.h"
#include "core/popups/CloseBackground.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "core/widgets/FeedbackBanner.h"
#include "economy/market/MarketController.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "level/flow/LevelLoader.h"
#include "level/player/Player.h"
#include "level/trolley/Trolley.h"
#include "meta/map/Campaign.h"
#include "meta/map/GrindLevel.h"
#include "meta/map/GrindLevelBanner.h"
#include "meta/map/MapController.h"
#include "meta/map/MapLevelBanner.h"
#include "meta/map/MapOpenButton.h"
#include "meta/map/MapPlates.h"
#include "meta/map/MapPlayer.h"
#include "meta/paint/PaintUI.h"
#include "meta/review/ReviewPanel.h"
#include "meta/settings/GraphicsController.h"
#include "meta/settings/SettingsPanel.h"
#include "progression/quests/QuestUI.h"

namespace tools {
namespace {

using namespace core;

/// What has been begun is finished first, whatever the arrows say.
constexpr Chore kUnderWay[] = {DrivePlow,     RideToBuyerAndHome, LeadRopedAnimal, SellGoldenBaby,
                               PutDownArmful, ChaseBandits,       JailCaptives,    GatherCropsAtHand};
/// The rest, the most pressing first.
constexpr Chore kChores[] = {Buy,
                             CollectTakings,
                             BuildDioramas,
                             ClaimDailyMissions,
                             BuildHouse,
                             BuildTown,
                             LoadTrolley,
                             SaddleUp,
                             FetchOrderedGoods,
                             TendBirds,
                             DeliverGoods,
                             FetchHay,
                             FillTroughsFromStack,
                             PickUpNewborns,
                             RopeWaitingAnimals,
                             FetchGoods,
                             CatchBirds,
                             WorkFields,
                             TalkToPeople,
                             PickUpGifts,
                             TakeWorldOffers,
                             TakeGoldenOffers,
                             DigPits,
                             PaintBoards,
                             VisitSkinsHouse,
                             WorkTheMine,
                             GoFishing};

// Seconds
constexpr double kLongestNeglect = 90;  ///< A chore that has waited so long goes before the others.
constexpr double kPuzzling = 10;        ///< On a step that no chore serves, before he just follows the arrows.
constexpr double kRestAfterFailure = 8;
constexpr double kStall = 900;           ///< Without a new step, a purchase or more money saved for one.
constexpr double kLongestSaving = 1800;  ///< After that, more money is no sign that the purchase will come.
constexpr float kLongestWalk = 40;
constexpr float kWaitForButton = 2;
/// Done shows a few seconds into painting mode.
constexpr float kWaitForExit = 4;
/// From a gauge's tap to its hand's offer: the camera shows of the hand, of what he would look after and of the hero,
/// and a second to spare.
constexpr float kWaitForGaugeShow = 7;
constexpr float kGlance = 0.5f;
/// A scene with the stick held, such as the dam giving way, is over by then.
constexpr double kLongestScene = 20;
/// With pictures taken, how often he looks round for the rewarded placements in sight, and for how many looks in a row
/// one has to stay in sight before it is pictured: less than the time that he reads an offer's popup.
constexpr int kFramesPerLook = 20;
constexpr int kLooksBeforePicture = 3;

constexpr float kNearTarget = Guidance::kNearTarget;
constexpr float kFoolingChance = 0.15f;
/// Of the rating prompts, those that he answers with stars rather than by closing them.
constexpr float kRatingChance = 0.5f;
/// The prompt's cross comes a while after it; he waits for it a while longer.
constexpr float kWaitForReviewClose = 6;

bool IsRanchOpen() {
    const Handle<level::LevelLoader> loader = Shared<level::LevelLoaderRefSO>().Instance();
    return loader && loader->IsPlaying();
}

bool IsScreenCovered() {
    return !Joystick::Main() || !Joystick::Main()->IsReachable();
}

/// Back on a ranch that was left for a later one, where nothing is left to do but ride on. So is a ranch whose fare
/// is paid when the game was closed during the ride: the campaign's last one, unlike the others, does not open the map
/// again as it loads, and he opens it himself.
bool IsRevisit() {
    const SaveFile& save = SaveFile::Instance();
    return !save.isGrindLevel && (save.level + 1 < Count(save.levelData) || save.newOpenedLevel > save.level);
}

/// Worth riding to: a later ranch than this, unless the map offers no way on.
bool LiesAhead(const meta::LevelEnterPlate& plate) {
    const SaveFile& save = SaveFile::Instance();
    if (save.isGrindLevel || Shared<meta::MapControllerRefSO>().Instance()->IsDeadEnd()) return true;
    return plate.GetLevel() > save.level;
}

std::vector<Button*> Reachable(std::vector<Button*> buttons) {
    std::erase_if(buttons, [](const Button* button) { return !button->IsReachable(); });
    return buttons;
}

/// The one of `buttons` under the tip of a lesson's hand, if any.
Button* PointedAt(const std::vector<Button*>& buttons) {
    for (const Image* hand : Survey().All<Image>()) {
        if (hand->Sprite() != art::sprites::Hand() || !hand->IsActiveAndEnabled()) continue;
        if (hand->Object().WorldScale().x == 0) continue;
        const Vec2 tip = hand->Object().Get<UiRect>().ScreenPoint(art::sprites::kHandTip);
        const auto pointed = std::ranges::find(buttons, Shared<UiSystem>().ControlAt(tip));
        if (pointed != buttons.end()) return *pointed;
    }
    return nullptr;
}

float WayFromTarget(const Errand& errand, const Guidance& guidance) {
    if (!errand.key.empty()) return errand.key == guidance.key ? 0 : kNearTarget;
    if (errand.servesStep) return 0;
    if (!errand.place || !guidance.target) return kNearTarget;
    return DistanceXZ(errand.place->Position(), guidance.target->Position());
}

Errand FollowArrows(const Guidance& guidance) {
    // A step counted up one by one, such as bottles taken while the house still fills the pile, is worth waiting for.
    return {.name = "follow the arrows of " + guidance.step,
            .place = guidance.target,
            .isDone = [step = guidance.step] { return Guidance::Read().step != step; },
            .count = [key = guidance.key] { return SaveFile::Instance().GetProgress(key); }};
}

}  // namespace

Playtester::Playtester(Session& session, Setup setup)
    : _session(session),
      _setup(setup),
      _hands([this] { Step(); }),
      _whims(setup.seed),
      _tastes(OfferTastes::Of(setup.seed)),
      _waitingSince(std::size(kChores)) {}

void Playtester::Play() {
    if (_setup.verbose) _session.Note("takes the offers of " + _tastes.Describe());
    while (!HasFinished() && !IsOutOfTime()) {
        _session.Start();
        _startedAt = _session.Seconds();
        PlayUntilInterrupted();
    }
}

void Playtester::Step() {
    const bool isRestartDue = _setup.restartEvery > 0 && _session.Seconds() - _startedAt >= _setup.restartEvery;
    if (isRestartDue || IsOutOfTime()) throw Interruption();
    if (_setup.lookAwayEvery > 0 && _session.Seconds() - _lookedAwayAt >= _setup.lookAwayEvery) {
        _lookedAwayAt = _session.Seconds();
        Engine::Current().SetFocused(false);
        Engine::Current().SetFocused(true);
    }
    _session.Step();
    if (_session.TakesPictures() && ++_framesSinceLook >= kFramesPerLook && IsRanchOpen()) LookAtOffers();
}

void Playtester::LookAtOffers() {
    _framesSinceLook = 0;
    // Each is pictured once it has stayed in sight for a few looks, when it has popped up or in.
    OrderedMap<std::string, int> sightings;
    tools::LookAtOffers([&](const std::string& subject) {
        const int looks = _sightings.ValueOr(subject, 0) + 1;
        sightings[subject] = looks;
        if (looks == kLooksBeforePicture) _session.Photograph(subject);
    });
    _sightings = std::move(sightings);
}

bool Playtester::IsOutOfTime() const {
    return _setup.minutes > 0 && _session.Seconds() >= _setup.minutes * 60;
}

bool Playtester::HasFinished() const {
    // The grind level is never finished: he stops once he has played it long enough.
    if (_setup.frontierMinutes > 0) return FrontierSeconds() >= _setup.frontierMinutes * 60;
    return _setup.levels > 0 && _levelsFinished >= _setup.levels;
}

double Playtester::FrontierSeconds() const {
    return _frontierSince ? _session.Seconds() - *_frontierSince : 0;
}

void Playtester::PlayUntilInterrupted() {
    try {
        while (!HasFinished()) TakeTurn();
    } catch (const Interruption&) {
        // It comes in the middle of whatever he is doing, as a phone call would.
    }
}

void Playtester::TakeTurn() {
    if (_session.Seconds() - std::max(_progressedAt, _savedMoreAt) > kStall) GiveUp("progress has stalled");
    _hands.Wait(Hands::kFrame);
    if (!IsRanchOpen()) return _hands.Wait(kGlance);

    Survey ranch;
    if (ranch.guidance.isSavingUp) NoteSavings();
    ranch.buysAhead = _setup.monkey;
    ranch.tastes = _tastes;
    WatchProgress(ranch);
    // The rating prompt may come during the ride out, which stands still until it is answered.
    if (const meta::ReviewPanel* prompt = ranch.First<meta::ReviewPanel>(); prompt && prompt->Visible()) {
        return AnswerReview(*prompt);
    }
    const level::Trolley* trolley = ranch.First<level::Trolley>();
    if (trolley && trolley->IsBoarded() && !meta::MapController::IsOnMap()) return _hands.Wait(kGlance);
    // The save counts a ranch as finished from the moment the fare is paid, also when a restart cuts the ride short.
    _levelsFinished = std::max({_levelsFinished, SaveFile::Instance().level, SaveFile::Instance().newOpenedLevel});
    if (SaveFile::Instance().isGrindLevel && !_frontierSince) {
        _frontierSince = _session.Seconds();
        NoteProgress(RanchName() + ": entered");
    }
    if (AnswerGrindBanner()) return;
    if (meta::MapController::IsOnMap()) return LeaveMap();
    if (HasFinished()) return;
    if (IsFishing()) return FishOn(_hands);
    if (IsAtDioramas()) {
        _lastErrand = "build at the open diorama screen";
        if (_setup.verbose) _session.Note("    " + _lastErrand);
        return BuildOn(_hands, [this](const std::string& sight) { _session.Photograph(sight); });
    }
    if (IsScreenCovered() && ClaimWhatTheShopOffers(_hands)) {
        _lastErrand = "claim in the shop";
        if (_setup.verbose) _session.Note("    claimed in the shop");
        return;
    }
    if (ClosePopup(ranch)) return;
    if (IsRevisit() && ranch.guidance.step.empty()) return OpenMap(ranch);
    if (_session.TakesPictures() && meta::GraphicsController::Level() != meta::GraphicsLevel::High) {
        return ChooseHighGraphics(ranch);
    }
    if (LookInShop(ranch)) return;
    if (TakeHudOffer(ranch)) return;
    if (_setup.monkey && _whims.Chance(kFoolingChance)) return FoolAround();

    const std::optional<Errand> errand = ChooseErrand(ranch);
    errand ? Run(*errand) : _hands.Wait(kGlance);
}

void Playtester::WatchProgress(const Survey& ranch) {
    const Guidance& guidance = ranch.guidance;
    _step = guidance.step;
    if (!_step.empty()) NoteProgress(fmt::format("{}: {}", RanchName(), _step));
    if (SaveFile::Instance().GetProgress(economy::MarketController::FirstOrderProgress) > 0) {
        NoteProgress(RanchName() + ": first sale");
    }
    // The panel shows a quest only once the notes of the reward before it are in.
    const progression::QuestUI* panel = ranch.First<progression::QuestUI>();
    const bool showsQuest = panel && panel->DescriptionLabel()->String() != progression::QuestUI::Setup().completedText;
    if (!guidance.quest.empty() && !progression::IsRewardPending() && showsQuest) _session.Photograph(guidance.quest);
}

std::string Playtester::RanchName() {
    const SaveFile& save = SaveFile::Instance();
    // The grind level's own records are apart from those of the campaign's last ranch, whose level the save keeps.
    if (save.isGrindLevel) return Shared<Tuning>().Global().Get<LevelListSO>().GrindLevel.name;
    return fmt::format("ranch {}", save.level + 1);
}

void Playtester::NoteProgress(const std::string& line) {
    if (_milestones.Contains(line)) return;
    _milestones.Add(line);
    _progressedAt = _session.Seconds();
    _mostSaved = 0;
    _session.Note(line);
}

void Playtester::NoteSavings() {
    // He leaves the takings on the market until they are enough.
    const int money = Shared<MoneySO>().Value() + SaveFile::Instance().moneyStack();
    if (money <= _mostSaved || _session.Seconds() - _progressedAt > kLongestSaving) return;
    _mostSaved = money;
    _savedMoreAt = _session.Seconds();
}

void Playtester::GiveUp(const std::string& reason) const {
    _session.Photograph("Given up");
    const Vec3 at = IsRanchOpen() ? Hero().Position() : kZero;
    throw std::runtime_error(fmt::format("{} in {} at ({:.1f}, {:.1f}), on {}, with {} money; the last errand was: {}",
                                         reason, Shared<Scenes>().ActiveName(), at.x, at.z,
                                         _step.empty() ? "no step" : _step, Shared<MoneySO>().Value(), _lastErrand));
}

std::optional<Errand> Playtester::ChooseErrand(const Survey& ranch) {
    for (const Chore chore : kUnderWay) {
        if (const Errands errands = ErrandsOf(chore, ranch); !errands.empty()) return errands.front();
    }
    if (Hero().IsMounted()) return std::nullopt;

    const double now = _session.Seconds();
    std::optional<Errand> chosen;
    std::size_t chosenChore = 0;
    // Lower is better: what the arrows mean, nearest first; then what was neglected; then by the list.
    float best = std::numeric_limits<float>::max();
    for (std::size_t chore = 0; chore < std::size(kChores); ++chore) {
        const Errands errands = ErrandsOf(kChores[chore], ranch);
        if (errands.empty()) _waitingSince[chore] = now;
        const bool isNeglected = now - _waitingSince[chore] > kLongestNeglect;
        for (const Errand& errand : errands) {
            const float way = WayFromTarget(errand, ranch.guidance);
            const float rank = way < kNearTarget ? way : kNearTarget + (isNeglected ? 0 : 1);
            if (rank >= best) continue;
            best = rank;
            chosen = errand;
            chosenChore = chore;
        }
    }

    Errand arrows = FollowArrows(ranch.guidance);
    const bool isUntried = now - _failedAt.ValueOr(arrows.name, -kLongestNeglect) >= kLongestNeglect;
    const bool isLost = best >= kNearTarget && now - _progressedAt > kPuzzling;
    if (arrows.place && !ranch.guidance.isSavingUp && isUntried && (!chosen || isLost)) return arrows;
    if (chosen) _waitingSince[chosenChore] = now;
    return chosen;
}

Errands Playtester::ErrandsOf(Chore chore, const Survey& ranch) const {
    Errands errands;
    chore(ranch, errands);
    std::erase_if(errands, [&](const Errand& errand) {
        return _session.Seconds() - _failedAt.ValueOr(errand.name, -kRestAfterFailure) < kRestAfterFailure;
    });
    return errands;
}

void Playtester::Run(const Errand& errand) {
    _lastErrand = errand.name;
    if (_setup.verbose) _session.Note(fmt::format("    {} ({} money)", errand.name, Shared<MoneySO>().Value()));

    const auto isOver = [&] { return !IsRanchOpen() || errand.isDone() || IsScreenCovered(); };
    int seen = errand.count ? errand.count() : 0;
    if (errand.place) {
        const auto goal = [&] { return errand.place ? errand.place->Position() : Hero().Position(); };
        _hands.WalkTo(goal, errand.reach, kLongestWalk, isOver);
    }
    if (!errand.photo.empty() && !isOver()) _session.Photograph(errand.photo);
    if (errand.act && !isOver()) errand.act(_hands);
    while (!_hands.WaitUntil(isOver, errand.patience) && errand.count && errand.count() > seen) seen = errand.count();
    if (!IsRanchOpen()) return;

    if (!errand.isDone()) {
        _failedAt[errand.name] = _session.Seconds();
        if (_setup.verbose) _session.Note("    ...in vain");
    } else if (!errand.key.empty()) {
        SaveFile& save = SaveFile::Instance();
        NoteProgress(fmt::format("{}: bought {} {}", RanchName(), errand.key, save.GetProgress(errand.key)));
    }
}

bool Playtester::ClosePopup(const Survey& ranch) {
    const meta::PaintUI* painting = Shared<Scenes>().Find<meta::PaintUI>();
    // A window that opened over painting mode, such as the upgrades that he was buying as he stopped on the plate,
    // covers Done: it is closed first, as any other.
    if (painting && painting->IsShown() && Shared<DimmedScreens>().count == 0) {
        // He stopped on a painting's plate on his way: he leaves by Done as soon as it shows.
        _lastErrand = "leave painting mode";
        if (_setup.verbose) _session.Note("    " + _lastErrand);
        _hands.Tap(&painting->ExitButton(), kWaitForExit);
        _hands.Wait(kGlance);
        return true;
    }
    const progression::QuestUI* panel = ranch.First<progression::QuestUI>();
    Button* card = panel ? panel->Object().FindInChildren<Button>() : nullptr;
    if (card && progression::IsRewardPending() && card->IsReachable()) {
        _session.Photograph("Quest reward");
        _hands.Tap(card, kWaitForButton);
        _hands.Wait(2 * kGlance);
        return true;
    }
    if (!IsScreenCovered()) {
        _sceneSince = 0;
        const FeedbackBanner* banner = ranch.First<FeedbackBanner>();
        return banner && TapWayOut(banner->Object().FindAllInChildren<Button>());
    }
    // With no window open, a held stick is a scene playing out, such as the dam giving way: he watches it to its end,
    // unless it goes on for so long that it must be a window after all.
    const double now = _session.Seconds();
    if (_sceneSince == 0) _sceneSince = now;
    if (!UpgradeWatcher::IsWindowOpen() && now - _sceneSince < kLongestScene) {
        _hands.Wait(kGlance);
        return true;
    }
    _hands.Wait(2 * kGlance);
    if (IsScreenCovered()) TapWayOut(Survey().All<Button>());
    return true;
}

bool Playtester::AnswerGrindBanner() {
    const meta::GrindLevelBanner* banner = Shared<Scenes>().Find<meta::GrindLevelBanner>();
    if (!banner || !banner->IsShown()) return false;
    _lastErrand = "answer the grind banner";
    _hands.Wait(2 * kGlance);
    _session.Photograph("Grind banner");
    _hands.Tap(&banner->Button(), kWaitForButton);
    _hands.Wait(kGlance);
    return true;
}

void Playtester::AnswerReview(const meta::ReviewPanel& prompt) {
    // He reads it while its cross comes, and then either rates the game, with whatever he thinks of it, or closes it.
    _lastErrand = "answer the rating prompt";
    _hands.WaitUntil([&] { return prompt.CloseButton().IsReachable(); }, kWaitForReviewClose);
    _hands.Wait(kGlance);
    _session.Photograph("Rating prompt");
    if (_whims.Chance(kRatingChance)) {
        const Handle<meta::ReviewStar> star = _whims.Pick(prompt.Stars());
        _hands.Tap(&star->Button(), kWaitForButton);
        _session.Photograph("Rating chosen");
        _hands.Tap(&prompt.RateButton(), kWaitForButton);
        _hands.Wait(kGlance);
        _session.Photograph("Rating thanks");
    }
    _hands.Tap(&prompt.CloseButton(), kWaitForButton);
    _hands.Wait(kGlance);
}

bool Playtester::TapWayOut(std::vector<Button*> buttons) {
    buttons = Reachable(std::move(buttons));
    if (buttons.empty()) return false;
    // The way out is the button furthest up and to the right: a window's cross, or the only one that it has. A lesson
    // that holds the window open points its hand at the way on instead.
    Button* close = PointedAt(buttons);
    if (!close) {
        close = *std::max_element(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
            return a->ScreenPoint().x + a->ScreenPoint().y < b->ScreenPoint().x + b->ScreenPoint().y;
        });
    }
    _lastErrand = "tap " + close->Object().Path();
    if (_setup.verbose) _session.Note("    " + _lastErrand);
    _session.Photograph(close->Object().Parent()->Path());
    _hands.Tap(close, kWaitForButton);
    _hands.Wait(kGlance);
    return true;
}

bool Playtester::TakeHudOffer(const Survey& ranch) {
    const ads::RewardedPanel* panel = ranch.First<ads::RewardedPanel>();
    if (!panel || panel->IsOfferOpened()) return false;
    for (ads::DefaultRvView* card : ranch.All<ads::DefaultRvView>()) {
        if (!card->Visible() || !card->RvButton().IsReachable() || !ranch.tastes.Likes(card->Type())) continue;
        _lastErrand = "take the HUD offer of " + NameOf(card->Type());
        if (_setup.verbose) _session.Note("    " + _lastErrand);
        _hands.Tap(&card->RvButton(), kWaitForButton);
        _hands.Wait(kGlance);
        if (panel->IsOfferOpened()) _session.Photograph("HUD offer");
        TakeOpenOffer(kGlance);
        return true;
    }
    if (!ranch.tastes.TapsGauges()) return false;
    for (ads::HudGauge* gauge : ranch.All<ads::HudGauge>()) {
        if (!gauge->IsShown() || !gauge->IsWarning() || !gauge->TapButton().IsReachable()) continue;
        _lastErrand = "tap the gauge " + gauge->Object().Path();
        if (_setup.verbose) _session.Note("    " + _lastErrand);
        _hands.Tap(&gauge->TapButton(), kWaitForButton);
        // The cameras show the hand and what he would look after before his offer opens.
        TakeOpenOffer(kWaitForGaugeShow);
        return true;
    }
    return false;
}

void Playtester::TakeOpenOffer(float patience) {
    if (!AcceptOffer(_hands, patience) && _setup.verbose) _session.Note("    ...in vain");
}

void Playtester::ChooseHighGraphics(const Survey& ranch) {
    const Handle<meta::SettingsPanel> settings = ranch.First<meta::SettingsPanel>();
    _lastErrand = "choose high graphics";
    if (!_hands.Tap(settings->OpenButton(), kWaitForButton)) return;
    _hands.Tap(settings->Object().Child("settings.high").FindInChildren<Button>(), kWaitForButton);
}

bool Playtester::LookInShop(const Survey& ranch) {
    const int level = SaveFile::Instance().GetLevelIndex();
    const ads::ShopPanel* shop = ranch.First<ads::ShopPanel>();
    if (_shopSeenOn == level || !shop || !shop->OpenButton().IsReachable()) return false;
    _shopSeenOn = level;
    _lastErrand = "look in the shop";
    if (!_hands.Tap(shop->OpenButton(), kWaitForButton)) return true;
    _hands.Wait(2 * kGlance);
    _session.Photograph("Shop");
    // The window's cross is the way out, as for any other window.
    TapWayOut(Survey().All<Button>());
    return true;
}

void Playtester::LeaveMap() {
    _lastErrand = "leave the map";
    _hands.Wait(4 * kGlance);
    _session.Photograph("Map");
    if (HasFinished() || !meta::MapController::IsOnMap()) return;
    const bool playsOn = _setup.levels > 0 || _setup.frontierMinutes > 0;
    if (playsOn && meta::campaign::NextLevelIsUnbuilt()) GiveUp("the trail ends");

    const Survey ranch;
    GameObject& screen = ranch.First<meta::MapController>()->Object().Child("Map screen");
    // Nothing lies beyond the grind level: the map is closed again.
    if (SaveFile::Instance().isGrindLevel) {
        _hands.Tap(screen.FindInChildren<Button>(), kWaitForButton);
        return;
    }
    Handle<meta::LevelEnterPlate> furthest;
    // The map's button opens it too, and then only the ranches left behind may be on offer: it is closed again.
    for (meta::LevelEnterPlate* plate : ranch.All<meta::LevelEnterPlate>()) {
        // The campaign is started over only by a player who means to.
        if (dynamic_cast<meta::FakeLevelEnterPlate*>(plate)) continue;
        if (LiesAhead(*plate) && (!furthest || plate->GetLevel() > furthest->GetLevel())) furthest = plate;
    }
    if (!furthest) {
        _hands.Tap(screen.FindInChildren<Button>(), kWaitForButton);
        return;
    }
    const Handle<meta::MapPlayer> rider = ranch.First<meta::MapPlayer>();
    _hands.HeadFor([&] { return rider->Position(); }, furthest->Position(), 0.5f, kLongestWalk);
    const Handle<Button> go = Shared<meta::MapLevelBannerRefSO>().Instance()->GoButton();
    _hands.WaitUntil([&] { return go->IsReachable(); }, kWaitForButton);
    _hands.Wait(kGlance);
    _session.Photograph("Map banner");
    _hands.Tap(go, kWaitForButton);
}

void Playtester::OpenMap(const Survey& ranch) {
    _lastErrand = "ride back on";
    const meta::MapOpenButton* opener = ranch.First<meta::MapOpenButton>();
    Button* button = opener ? opener->Object().Find<Button>() : nullptr;
    if (!button || !button->IsReachable()) return _hands.Wait(kGlance);
    _hands.Tap(button->ScreenPoint());
    _hands.WaitUntil([] { return meta::MapController::IsOnMap(); }, kWaitForButton);
}

void Playtester::FoolAround() {
    enum Whim { Stroll, TapAnywhere, TapButton, LookAway, WhimCount };
    const float seconds = _whims.Range(0.1f, 3.f);
    switch (_whims.Range(0, int(WhimCount))) {
        case Stroll: {
            const Vec2 way = _whims.InsideUnitCircle();
            for (float left = seconds; left > 0; left -= Hands::kFrame) _hands.Push({way.x, 0, way.y});
            return _hands.Lift();
        }
        case TapAnywhere: return _hands.Tap(Input::ScreenSize() * Vec2{_whims.Value(), _whims.Value()});
        case TapButton:
            for (int taps = _whims.Range(1, 4); taps > 0; --taps) {
                const std::vector<Button*> buttons = Reachable(Survey().All<Button>());
                if (!buttons.empty()) _hands.Tap(_whims.Pick(buttons)->ScreenPoint());
                _hands.Wait(seconds / 3);
            }
            return;
        default:
            Engine::Current().SetFocused(false);
            _hands.Wait(seconds);
            Engine::Current().SetFocused(true);
    }
}

}  // namespace tools
