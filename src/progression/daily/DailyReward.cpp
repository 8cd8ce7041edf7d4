/*
 * Runs the daily reward calendar, from the HUD button and the automatic opening to the tiles and
 * the granting of a bundle. The saved dailyRewards list is the shared state: its length counts the
 * claimed days, so it is also the index of the next reward and tile. A tap on a tile or on the
 * claim button ends in OnClickReward, which grants the bundle, stamps the tile, saves the claim's
 * date and refreshes the tiles. The date must be saved before that refresh, because availability
 * is worked out anew from the date and the list.
 */
#include "progression/daily/DailyReward.h"

#include <fmt/core.h>

#include "ads/rewards/RewardController.h"
#include "ads/shop/Shop.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "level/progress/SimpleProgressCaller.h"
#include "meta/map/MapController.h"
#include "meta/skins/PlayerSkinChanger.h"
#include "meta/skins/SkinChanger.h"
#include "platform/WallClock.h"

namespace progression {
namespace {

using platform::DateTime;

DateTime LocalNow() {
    return Shared<platform::WallClock>().LocalNow();
}

/// "MM-dd", as the calendar kept its day before it kept the year too.
std::string MonthAndDay(DateTime date) {
    // Zero-padded, so 7 March gives "03-07". The text is compared whole with the saved one, so
    // another order or padding would make a day already claimed look new.
    const std::chrono::year_month_day day = date.Calendar();
    return fmt::format("{:02}-{:02}", unsigned(day.month()), unsigned(day.day()));
}

// An entry is either the skin won or the bundle's own name. With 3 entries, rewards[3], the fourth
// day's, is next.
int ClaimedDays() {
    return Count(SaveFile::Instance().dailyRewards);
}

}  // namespace

// A tile

void DailyItemUI::OnCreated() {
    _setup.button->SetInteractable(false);
    _setup.button->OnClick.Subscribe(this, &DailyItemUI::OnClick);
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &DailyItemUI::ShowCaption);
}

// Has to run before the first SetAsClaimed: a stamp still active from the scene would pass for a
// claimed day there, and the tile would skip its claimed look.
void DailyItemUI::Init(DailyRewardUI& owner) {
    _dailyReward = owner;
    for (const Handle<GameObject>& background : _setup.claimedBackgrounds) background->SetActive(false);
    _setup.claimed->SetActive(false);
    _setup.preview->Object().SetActive(false);
}

// Runs again on each refresh, for claimed tiles too, and leaves their stamp alone. The old tween
// dies first, so two loops never turn the same rays.
void DailyItemUI::SetDay(const std::string& captionId, bool interactable, int dayIndex, bool isToday) {
    _day = captionId;
    _dayIndex = dayIndex;
    _isToday = isToday;
    _raysTween.Kill();
    ShowCaption();
    _setup.button->SetInteractable(interactable);
    _setup.itemImage->SetSprite(interactable ? _setup.todayItemSprite : _setup.defaultItemSprite);
    _setup.todayFrame->SetActive(interactable);
    if (_setup.rays) {
        _setup.rays->SetActive(interactable);
        if (interactable) {
            GameObject& rays = *_setup.rays;
            const float speed = _setup.raysRotateSpeed;
            // One turn lasts 359 degrees over the speed: at the default 10 degrees a second, 35.9
            // seconds. The loop has no end of its own, so it runs until SetDay or SetAsClaimed
            // kills it.
            _raysTween = Tween::Progress(rays, 359.f / speed,
                                         [&rays](float t) {
                                             rays.SetLocalRotation(Euler({0, 0, -359.f * t}));
                                         })
                             .SetEase(Ease::Linear)
                             .SetLoops(kForever);
        }
    }
}

// Works from the stored id and day number, so a language change can redraw the caption without the
// calendar. Before the first SetDay there is no id and nothing to draw; a failed lookup leaves the
// old text.
void DailyItemUI::ShowCaption() {
    if (_day.empty()) return;
    // Any tile but today's says which day it is.
    std::string caption;
    if (!Shared<LocalizerSyncer>().GetLocalizationById(_day, caption, {std::to_string(_dayIndex)})) return;
    _setup.dayText->SetText(caption);
}

void DailyItemUI::SetAsClaimed() {
    // The stamp's active state is the claimed flag itself, so a repeated call neither changes the
    // tile nor plays the pop again.
    if (IsClaimed()) return;
    _raysTween.Kill();
    if (_setup.rays) _setup.rays->SetActive(false);
    _setup.itemImage->SetSprite(_setup.defaultItemSprite);
    _setup.button->SetInteractable(false);
    _setup.claimed->SetActive(true);
    _setup.todayFrame->SetActive(false);
    for (const Handle<GameObject>& background : _setup.claimedBackgrounds) background->SetActive(true);
    DoPopUp(*_setup.claimed, {.duration = 0.4f, .percent = 1.1f, .fromZero = false});
}

void DailyItemUI::ShowPreview(const std::string& skinName) {
    Sprite picture = _setup.skinPicture ? _setup.skinPicture(skinName) : Sprite();
    // Without a picture the tile keeps its item image; hiding that first would leave the tile
    // blank.
    if (!picture) return;
    _setup.preview->SetSprite(std::move(picture));
    _setup.preview->Object().SetActive(true);
    _setup.itemImage->Object().SetActive(false);
}

const Image* DailyItemUI::Preview() const {
    return _setup.preview->Object().IsActiveSelf() ? _setup.preview.Get() : nullptr;
}

void DailyItemUI::ShowAmounts(const IDailyReward& reward) {
    // Each amount stands beside its icon in a box of its own, which shows only for an amount to give.
    const auto show = [](const Handle<Text>& label, int amount) {
        if (!label) return;
        // The parent is switched so that the icon goes with its number; a label without a parent
        // is switched alone.
        GameObject& box = label->Object().Parent() ? *label->Object().Parent() : label->Object();
        box.SetActive(amount > 0);
        if (amount > 0) label->SetText("+" + std::to_string(amount));
    };
    const std::vector<const ads::IReward*> parts = reward.Rewards();
    // Having neither a money nor a ticket label marks a plain tile. For parts of 50 and 20 nuggets
    // it shows "+50", while a tile with either label adds them up to "+70".
    if (!_setup.moneyAmount && !_setup.rvTicketsAmount) {
        // A plain tile shows only gold, and only when it comes first.
        const auto* nuggets = parts.empty() ? nullptr : dynamic_cast<const ads::IGoldNuggetsReward*>(parts.front());
        show(_setup.goldenNuggetsAmount, nuggets ? nuggets->Amount() : 0);
        return;
    }
    int nuggets = 0;
    int money = 0;
    int tickets = 0;
    // The three tests are separate, not a chain, so a part that implements several reward
    // interfaces counts in each sum.
    for (const ads::IReward* part : parts) {
        if (const auto* n = dynamic_cast<const ads::IGoldNuggetsReward*>(part)) nuggets += n->Amount();
        if (const auto* m = dynamic_cast<const ads::IMoneyReward*>(part)) money += m->Amount();
        if (const auto* t = dynamic_cast<const ads::IRvTicketsReward*>(part)) tickets += t->Amount();
    }
    show(_setup.goldenNuggetsAmount, nuggets);
    show(_setup.moneyAmount, money);
    show(_setup.rvTicketsAmount, tickets);
}

void DailyItemUI::OnClick() {
    if (_dailyReward) _dailyReward->OnClickReward(*this);
}

// The calendar

std::string DailyRewardUI::GetCurrentDayStr() {
    return MonthAndDay(LocalNow());
}

// The year matters when claims lie far apart: 7 March of two successive years differs as a full
// date, but is "03-07" both times in the short form.
bool DailyRewardUI::IsNewDay() {
    const SaveFile& save = SaveFile::Instance();
    // The full date decides; a save from before it was kept has only the month and the day.
    if (!save.lastDailyRewardDate.empty()) return save.lastDailyRewardDate != LocalNow().DateText();
    return GetCurrentDayStr() != save._lastDailyRewardDay;
}

bool DailyRewardUI::HasItems() const {
    return ClaimedDays() < Count(_setup.rewards);
}

// Bounded by the tiles, where HasItems is bounded by the rewards. With one tile to a reward the
// two limits agree; the opener asks both.
bool DailyRewardUI::IsRewardAvailable() const {
    return IsNewDay() && ClaimedDays() < Count(_setup.items);
}

void DailyRewardUI::OnCreated() {
    const meta::SkinCatalogues& catalogues = Shared<meta::SkinCatalogues>();
    // Filled before SetUpItems, which looks saved names up in these holders to tell skins from
    // bundle names.
    _skinsHolders = {&catalogues.Hero, &catalogues.Horse};
    _setup.claimCurrent->OnClick.Subscribe(this, &DailyRewardUI::OnClickClaimCurrent);
    for (const Handle<DailyItemUI>& item : _setup.items) item->Init(*this);
    SetUpItems();
    if (_setup.scroll) _setup.scroll->SetOffset(0);
}

void DailyRewardUI::SetUpItems() {
    const SaveFile& save = SaveFile::Instance();
    for (int i = 0; i < Count(_setup.items); ++i) {
        DailyItemUI& item = *_setup.items[std::size_t(i)];
        if (i < ClaimedDays()) {
            const std::string& name = save.dailyRewards[std::size_t(i)];
            for (const meta::SkinsHolder* holder : _skinsHolders) {
                // A bundle's name matches no skin, so such a day keeps its item picture under the
                // stamp.
                if (holder->GetSkinByName(name)) item.ShowPreview(name);
            }
            item.SetAsClaimed();
        }
        if (i < Count(_setup.rewards)) item.ShowAmounts(*_setup.rewards[std::size_t(i)]);
    }
    UpdateAvailability();
}

void DailyRewardUI::UpdateAvailability() {
    const bool available = IsNewDay();
    const int claimed = ClaimedDays();
    for (int i = 0; i < Count(_setup.items); ++i) {
        // At most one tile is today's. With 3 days claimed and a new day begun it is index 3,
        // captioned as day 4; once that is claimed, no tile qualifies until the date changes.
        const bool today = i == claimed && available;
        _setup.items[std::size_t(i)]->SetDay(today ? _setup.todayLocalisationId : _setup.dayLocalisationId, today,
                                             i + 1, today);
    }
    _setup.claimCurrent->SetInteractable(claimed < Count(_setup.items) && available);
}

void DailyRewardUI::Show(bool fromStart) {
    if (_isShown) return;
    _isShown = true;
    _setup.page->SetActive(true);
    _openedFromStart = fromStart;
    // Refreshed at once, since the next pass of OnFrame may still be up to a second away.
    UpdateTimer();
    UpdateAvailability();
}

void DailyRewardUI::Hide() {
    if (!_isShown) return;
    _isShown = false;
    _setup.page->SetActive(false);
}

void DailyRewardUI::OnFrame() {
    if (Time::Now() < _nextTimerUpdate) return;
    _nextTimerUpdate = Time::Now() + 1;
    // A page left open past midnight offers the new day's reward.
    if (_isShown && !_setup.claimCurrent->IsInteractable() && IsRewardAvailable()) UpdateAvailability();
    UpdateTimer();
}

void DailyRewardUI::UpdateTimer() {
    // The countdown shows only when a further reward exists and today's is already taken.
    const bool waiting = HasItems() && !IsNewDay();
    _setup.timerBox->SetActive(waiting);
    if (!waiting) return;
    const DateTime now = LocalNow();
    // Time to the next local midnight, cut to whole seconds: at 21:30:15 it is "02:29:45". At
    // 23:50:00 the hours are zero and left out, which gives "10:00".
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(now.Date() + std::chrono::hours(24) - now);
    const std::chrono::hh_mm_ss parts(left);
    std::string time;
    if (parts.hours().count() > 0) time = fmt::format("{:02}:", parts.hours().count());
    time += fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
    std::string text;
    Shared<LocalizerSyncer>().GetLocalizationById(_setup.timerLocalisationId, text, {time});
    _setup.timer->SetText(text);
}

void DailyRewardUI::OnClickClaimCurrent() {
    const int claimed = ClaimedDays();
    if (!HasItems() || claimed >= Count(_setup.items)) return;
    OnClickReward(*_setup.items[std::size_t(claimed)]);
}

void DailyRewardUI::OnClickReward(DailyItemUI& item) {
    const int claimed = ClaimedDays();
    // Only today's tile, once a day: a tap that slipped past a greyed button claims nothing.
    if (claimed >= Count(_setup.rewards) || !IsNewDay()) return;
    // The reward is chosen by the count of claimed days, not by the tile passed in, which only
    // receives the new look. The count was taken beforehand because this call lengthens the list.
    HandleReward(*_setup.rewards[std::size_t(claimed)], item);
    item.SetAsClaimed();
    SaveFile& save = SaveFile::Instance();
    const DateTime now = LocalNow();
    // Both forms are saved from one reading of the clock, so they can't fall on different sides of
    // midnight.
    save._lastDailyRewardDay = MonthAndDay(now);
    save.lastDailyRewardDate = now.DateText();
    // Needs the new date and the longer list. With the old date, the next day's tile would be
    // offered right away.
    UpdateAvailability();
    UpdateTimer();

    const std::string index = std::to_string(ClaimedDays() + 1);
    if (_openedFromStart) {
        Analytics::Design("Daily_banner", {{"Daily_claim_btn", "True"}, {"Claimed_index", index}});
    } else {
        ++save.dailyClaimIndex;
        Analytics::Design("Shop_IAPs_daily", {{"Quest_name", save.quest()},
                                              {"Quest_index", std::to_string(save.questIndex())},
                                              {"Daily_claim", "True"},
                                              {"Index_claim ", std::to_string(save.dailyClaimIndex)},
                                              {"Claimed_index ", index}});
    }
}

void DailyRewardUI::HandleReward(const IDailyReward& reward, DailyItemUI& item) {
    const Handle<ads::RewardController> controller = Shared<ads::RewardControllerRefSO>().Instance();
    bool skinRecorded = false;
    for (const ads::IReward* part : reward.Rewards()) {
        if (const auto* skin = dynamic_cast<const ads::ISkinReward*>(part)) {
            // One skin to a bundle: GrantSkin adds an entry to the list for each, and a second
            // would count as another claimed day.
            if (skinRecorded) continue;
            const std::string name = ChooseSkin(*skin);
            if (name.empty()) continue;
            GrantSkin(name, item);
            skinRecorded = true;
        } else if (controller) {
            controller->GiveReward(*part, ads::ItemFlowReason::Progression);
        }
    }
    std::vector<std::string>& days = SaveFile::Instance().dailyRewards;
    // Without a skin, the bundle's own name marks the day, added only if the list lacks it.
    if (!skinRecorded && std::ranges::find(days, reward.Name()) == days.end()) days.push_back(reward.Name());
}

// Prefers the first skin of the part that the player lacks, then any lacking one from the
// catalogue that holds the part's first skin, and only then a random one of the part's, already
// owned. With A owned and B not, a part of A and B gives B.
std::string DailyRewardUI::ChooseSkin(const ads::ISkinReward& part) {
    const std::vector<const meta::BaseSkinData*> skins = part.Skins();
    // A part that lists no skins gives nothing, and the day keeps the rest of its bundle.
    if (skins.empty()) return {};
    const std::vector<std::string>& owned = SaveFile::Instance().boughtSkins;
    const auto isOwned = [&](const std::string& name) { return std::ranges::find(owned, name) != owned.end(); };
    for (const meta::BaseSkinData* skin : skins) {
        if (!isOwned(skin->Name)) return skin->Name;
    }
    for (const meta::SkinsHolder* holder : _skinsHolders) {
        if (!holder->GetSkinByName(skins.front()->Name)) continue;
        for (const auto& skin : holder->Skins()) {
            if (!isOwned(skin->Name)) return skin->Name;
        }
    }
    return skins[std::size_t(Rng().Range(0, Count(skins)))]->Name;
}

void DailyRewardUI::GrantSkin(const std::string& name, DailyItemUI& item) {
    SaveFile& save = SaveFile::Instance();
    meta::OwnSkin(name);
    // The skin's name stands for the day in the save, which lets SetUpItems show its picture again
    // later.
    save.dailyRewards.push_back(name);
    item.ShowPreview(name);
    // A skin outside the hero's catalogue is taken for the horse's. The new skin is put on at once
    // if its changer is present.
    if (Shared<meta::SkinCatalogues>().Hero.GetSkinByName(name)) {
        if (meta::PlayerSkinChanger* player = Shared<Scenes>().Find<meta::PlayerSkinChanger>()) player->Change(name);
    } else if (const Handle<meta::HorseSkinChanger> horse = Shared<meta::HorseSkinChangerRefSO>().Instance()) {
        horse->Change(name);
    }
}

void DailyRewardUI::OnFirstFrame() {
    // Follows the flag instead of simply hiding the page, so a Show that came before the first
    // frame holds.
    _setup.page->SetActive(_isShown);
}

void DailyRewardOpener::OnFirstFrame() {
    // The lambda captures nothing and takes self as a parameter: parameters are kept in the
    // coroutine's frame, while captures would die with the temporary lambda at the first wait.
    StartRoutine([](DailyRewardOpener* self) -> Routine {
        co_await Until([] { return bool(Shared<ads::RewardControllerRefSO>().Instance()); });
        co_await NextFrame();
        SaveFile& save = SaveFile::Instance();
        if (!save.showDaily) co_return;
        // Cleared before the checks, so the request is used up even when there is nothing to open.
        save.showDaily = false;
        const Handle<DailyRewardUI> calendar = Shared<DailyRewardUIRefSO>().Instance();
        const Handle<ads::ShopPanel> shop = Shared<ads::ShopPanelRefSO>().Instance();
        if (!calendar || !shop || !calendar->IsRewardAvailable() || !calendar->HasItems()) co_return;
        shop->OpenShopWindow();
        shop->Selection().ShowDailyFromStart();
        calendar->SetOpenedFromStart();
        (void)self;
    }(this));
}

// The HUD's button

void DailyRewardButton::OnCreated() {
    Shared<OnPaintingChangedEvent>().Subscribe(this, [this](bool on) {
        _painting = on;
        Refresh();
    });
    Shared<OnSkinsHouseChangingEvent>().Subscribe(this, [this](bool in) {
        _inSkinsHouse = in;
        Refresh();
    });
    _setup.button->OnClick.Subscribe(this, &DailyRewardButton::OnClick);

    // Only the first start of all waits for the key: a later one is asked to show the calendar.
    SaveFile& save = SaveFile::Instance();
    const bool pressedBefore = _setup.progressOnClick && _setup.progressOnClick->GetProgress() > 0;
    // Waits only if a key is set, it has no progress yet, no showing of the calendar is requested
    // and the button was never pressed before.
    _waitsForKey = !_setup.progressToShow.empty() && !save.showDaily && save.GetProgress(_setup.progressToShow) == 0 &&
                   !pressedBefore;
    if (_waitsForKey) Shared<ProgressEvent>().Subscribe(this, &DailyRewardButton::OnProgress);
    _setup.notify->SetActive(false);
    Refresh();
}

void DailyRewardButton::OnFirstFrame() {
    StartRoutine([](DailyRewardButton* self) -> Routine {
        co_await Until([] { return bool(Shared<meta::MapControllerRefSO>().Instance()); });
        Shared<meta::MapControllerRefSO>().Instance()->AddCanvasToHideList(*self->_setup.mapGroup);
    }(this));
}

void DailyRewardButton::OnFrame() {
    if (Time::Now() < _nextTimerUpdate) return;
    _nextTimerUpdate = Time::Now() + 1;
    const Handle<DailyRewardUI> calendar = Shared<DailyRewardUIRefSO>().Instance();
    // Polled once a second, so the mark appears after midnight and goes after a claim without any
    // event.
    _setup.notify->SetActive(calendar && DailyRewardUI::IsNewDay() && calendar->HasItems());
}

void DailyRewardButton::OnProgress(const std::string& /*key*/) {
    // The event reports other keys as well, so the awaited one is read from the save. Once it is
    // reached, the subscription is dropped.
    if (SaveFile::Instance().GetProgress(_setup.progressToShow) == 0) return;
    _waitsForKey = false;
    Shared<ProgressEvent>().UnsubscribeAll(this);
    Refresh();
}

void DailyRewardButton::Refresh() {
    // Each reason to hide has its own flag, so the end of painting doesn't bring the button back
    // inside the skins house.
    const bool shown = !_waitsForKey && !_painting && !_inSkinsHouse;
    _setup.canvasGroup->SetAlpha(shown ? 1.f : 0.f);
    _setup.button->SetInteractable(shown);
}

bool DailyRewardButton::IsShown() const {
    return _setup.canvasGroup->Alpha() > 0 && _setup.button->IsInteractable();
}

bool DailyRewardButton::IsMarked() const {
    return _setup.notify->IsActiveSelf();
}

void DailyRewardButton::OnClick() {
    // Called before the shop is looked up, so the press is recorded even if no shop is present.
    level::Call(_setup.progressOnClick);
    const Handle<ads::ShopPanel> shop = Shared<ads::ShopPanelRefSO>().Instance();
    if (!shop) return;
    shop->OpenShopWindow();
    shop->Selection().ShowDailyFromStart();
}

}  // namespace progression
