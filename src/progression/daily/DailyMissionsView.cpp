/*
 * Draws the daily missions page: its rows, the burst of badges after a claim, the tutorial finger,
 * and the house in the level that opens the page. Free rows wait in a stack; GetView hands one
 * out, the row is then given its mission through Construct and Init, and ResetVisuals puts it
 * back. A row moves from counting to claimable to claimed, and its Claimed event makes the page
 * start the burst and ask for a sort at the next opening. The page's Init has to run before the
 * first GetView, since it fills the stack and subscribes to the rows.
 */
#include "progression/daily/DailyMissionsView.h"

#include <fmt/core.h>

#include "ads/service/AdsService.h"
#include "ads/shop/Shop.h"
#include "core/currencies/Currencies.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/base/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "level/plates/ActivationPlate.h"
#include "level/progress/SimpleProgressCaller.h"
#include "meta/dioramas/DioramasRoot.h"
#include "platform/Haptics.h"
#include "progression/daily/DailyMissions.h"
#include "progression/daily/DailyMissionsManager.h"

namespace progression {
namespace {

constexpr float kCountDuration = 0.3f;

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern
    // can't loop forever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

// The row

void DailyMissionView::OnCreated() {
    _setup.claimButton->Pressed.Subscribe(this, [this] { OnClaimed(false); });
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &DailyMissionView::ShowDescription);
}

void DailyMissionView::Construct(const BaseDailyMissionSettings& settings, EventParameters analyticsParameters) {
    _settings = &settings;
    _analyticsParameters = std::move(analyticsParameters);
}

// Construct has to come first, since the settings are read here. A saved mission goes straight to
// its state: claimed without raising Claimed again, unfinished through the counter, or finished
// with the claim button shown at once.
void DailyMissionView::Init(int counter, bool claimed) {
    _isClaimed = claimed;
    if (_settings->Icon) _setup.icon->SetSprite(_settings->Icon);
    _setup.reward->SetText(std::to_string(_settings->Reward));
    ShowDescription();
    // Set before OnCounterChanged, so that the count starts and ends at the same number and a
    // loaded row doesn't run up from zero.
    _previousCounter = counter;
    if (claimed) return OnClaimed(true);
    if (counter < _settings->TargetCounter) return OnCounterChanged(counter);
    ShowProgress(counter);
    ShowCompleted();
}

void DailyMissionView::ShowDescription() {
    // A language change also reaches rows that have no mission at the moment.
    if (!_settings) return;
    const std::string text = Shared<LocalizerSyncer>().GetLocalizationByValue(_settings->Description, true);
    _setup.description->SetText(Replaced(text, "{x}", std::to_string(_settings->TargetCounter)));
}

void DailyMissionView::ShowProgress(int shown) {
    _setup.progressText->SetText(fmt::format("{}/{}", shown, _settings->TargetCounter));
}

// Runs text and bar from the last counter to the new one. With a target of 10, going from 2 to 5
// moves the fill from 0.2 to 0.5; halfway the text shows 4/10, as 1.5 rounds up to 2, and the fill
// is 0.35. The fill is clamped to 1, the text is not.
void DailyMissionView::OnCounterChanged(int counter) {
    const int from = _previousCounter;
    const int target = _settings->TargetCounter;
    const float fromFill = std::clamp(float(from) / float(target), 0.f, 1.f);
    const float toFill = std::clamp(float(counter) / float(target), 0.f, 1.f);
    // Stored before the tween runs: UpdateState below reads it and hides the change buttons as
    // soon as the target is reached, while the claim button waits for the count to finish.
    _previousCounter = counter;
    _count.Kill();
    _setup.progressText->Object().SetActive(true);
    _count = Tween::Progress(*this, kCountDuration, [this, from, counter, fromFill, toFill](float t) {
                 ShowProgress(from + int(std::lround(float(counter - from) * t)));
                 _setup.progressBar->SetFillAmount(fromFill + (toFill - fromFill) * t);
             }).OnComplete([this, counter] {
        // A claim made while the count was running must not bring the claim button back.
        if (!_isClaimed && counter >= _settings->TargetCounter) ShowCompleted();
    });
    UpdateState();
}

void DailyMissionView::ShowCompleted() {
    _setup.progressBar->SetFillAmount(1);
    _setup.changeMissionButton->Object().SetActive(false);
    _setup.changeMissionByRvTickets->Object().SetActive(false);
    GameObject& claim = _setup.claimButton->Object();
    claim.SetActive(true);
    _pulse.Kill();
    // A killed pulse can leave the button at a size in between, so the new one starts from 1
    // again.
    claim.SetLocalScale(1.f);
    _pulse = Tween::Value(claim, 1.f, 1.1f, 0.5f, [&claim](float s) { claim.SetLocalScale(s); })
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(kForever, Loop::BackAndForth);
}

// Serves both the button and a loaded claim. Only the button raises Claimed, so loading a claimed
// mission plays no burst.
void DailyMissionView::OnClaimed(bool fromLoad) {
    _isClaimed = true;
    _pulse.Kill();
    _setup.claimed->SetActive(true);
    _setup.rewardBox->SetActive(false);
    _setup.changeMissionButton->Object().SetActive(false);
    _setup.changeMissionByRvTickets->Object().SetActive(false);
    _setup.claimButton->Object().SetActive(false);
    _setup.progressText->Object().SetActive(false);
    _setup.progressBar->SetFillAmount(1);
    if (!fromLoad) Claimed.Invoke(*this);
}

// A mission can be swapped only while it is unfinished and unclaimed.
bool DailyMissionView::ChangeShown() const {
    return _settings && !_isClaimed && _previousCounter < _settings->TargetCounter;
}

// At most one of the two change buttons shows: the ticket one with at least one ticket, the video
// one with none.
void DailyMissionView::UpdateState() {
    const int tickets = Shared<RvTicketsSO>().Value();
    _setup.changeMissionButton->Object().SetActive(ChangeShown() && tickets <= 0);
    _setup.changeMissionByRvTickets->Object().SetActive(ChangeShown() && tickets > 0);
}

void DailyMissionView::ResetVisuals() {
    _count.Kill();
    _pulse.Kill();
    // Null settings mark the row as free; SetUnlocked, Show and UpdateMissionsState go by this.
    _settings = nullptr;
    _isClaimed = false;
    _previousCounter = 0;
    _setup.claimed->SetActive(false);
    _setup.claimButton->Object().SetActive(false);
    _setup.claimButton->Object().SetLocalScale(1.f);
    _setup.rewardBox->SetActive(true);
    _setup.progressText->Object().SetActive(true);
    const int tickets = Shared<RvTicketsSO>().Value();
    _setup.changeMissionButton->Object().SetActive(tickets <= 0);
    _setup.changeMissionByRvTickets->Object().SetActive(tickets > 0);
    _setup.progressBar->SetFillAmount(0);
}

// The burst of badges

void DailyMissionRewardEffect::Play(Vec2 spawnPoint, const UiRect& target) {
    // The handle lets every step of a flight test whether the target still exists. The cast is
    // there for the handle's type; the flight only reads the target's position.
    StartRoutine(PlayRoutine(spawnPoint, Handle<UiRect>(const_cast<UiRect*>(&target))));
}

// Badges first scatter around the spawn point, then fly to the target in curves. Both parameters
// are taken by value because the routine goes on after Play has returned.
Routine DailyMissionRewardEffect::PlayRoutine(Vec2 spawnPoint, Handle<UiRect> target) {
    Random& random = Rng();
    const int amount = random.Range(int(_setup.amount.x), int(_setup.amount.y));
    const float scale = Canvas::ScaleFactor();
    struct Badge {
        Handle<GameObject> root;
        Handle<UiRect> rect;
        Vec2 spread;
    };
    std::vector<Badge> badges;
    for (int i = 0; i < amount; ++i) {
        GameObject& badge = Instantiate(_setup.badgeIcon, &Object());
        UiRect& rect = *badge.FindInChildren<UiRect>();
        rect.MoveToScreen(spawnPoint);
        // With a radius of 5 and a canvas scale of 2, a badge lands at most 100 from the spawn
        // point.
        const Vec2 spread = spawnPoint + random.InsideUnitCircle() * _setup.maxRadius * 10.f * scale;
        const float turn = random.Range(-360.f, 360.f);
        Handle<UiRect> tracked = rect;
        Tween::Progress(badge, _setup.moveToCircleDuration, [=](float t) {
            if (!tracked) return;
            tracked->MoveToScreen(Lerp(spawnPoint, spread, t));
            tracked->Object().SetLocalRotation(Euler({0, 0, turn * t}));
        }).SetEase(Ease::OutBack);
        badges.push_back({badge, rect, spread});
        ++_inFlight;
    }
    co_await Seconds(_setup.moveToCircleDuration + _setup.moveFromCircleDelay);
    // Nothing waits inside this loop, so all flights start together, and their random durations
    // spread out the arrivals.
    for (auto badge = badges.rbegin(); badge != badges.rend(); ++badge) {
        const float duration = random.Range(_setup.flyDuration.x, _setup.flyDuration.y);
        const Vec2 start = badge->spread;
        const Handle<UiRect> rect = badge->rect;
        const Handle<GameObject> root = badge->root;
        const float offset = random.Range(_setup.midPointOffset.x, _setup.midPointOffset.y) * 10.f * scale;
        // A badge that vanished during the pause gets no tween to count it out, so it is taken off
        // here.
        if (!root) {
            --_inFlight;
            continue;
        }
        Tween::Progress(*root, duration,
                        [=](float t) {
                            if (!rect || !target) return;
                            // Read at every step, so the badges follow a target that moves.
                            const Vec2 end = target->ScreenPoint();
                            const Vec2 way = end - start;
                            const float length = glm::length(way);
                            // The unit vector at right angles to the way, or zero when start and
                            // end coincide, which avoids dividing by zero.
                            const Vec2 across = length > 1e-5f ? Vec2(way.y, -way.x) / length : Vec2(0);
                            const Vec2 control = (start + end) * 0.5f + across * offset;
                            // A quadratic curve through the control point. From (0,0) to (100,0)
                            // with an offset of 20, the control is (50,-20) and the badge passes
                            // (50,-10) halfway.
                            rect->MoveToScreen(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
                            rect->Object().SetLocalScale(1.f - 0.3f * t);
                        })
            .SetEase(Ease::Linear)
            .OnComplete([this, root] {
                --_inFlight;
                if (root) root->Destroy();
                Shared<platform::Haptics>().Play();
            });
    }
}

// The page

void DailyMissionsView::OnCreated() {
    _setup.tutorialFinger->SetActive(false);
}

void DailyMissionsView::Init() {
    _notUsedViews.clear();
    for (const Handle<DailyMissionView>& slot : _setup.dailyMissionsViews) {
        _notUsedViews.push_back(slot.Get());
        slot->Claimed.Subscribe(this, &DailyMissionsView::OnSlotClaimed);
        slot->ResetVisuals();
    }
    std::ranges::reverse(_notUsedViews);  // The first row is drawn into first.
}

// Takes the row on top of the stack. Running out of rows throws, as a mission without a row
// couldn't be shown.
DailyMissionView& DailyMissionsView::GetView() {
    if (_notUsedViews.empty()) throw std::logic_error("The missions page has fewer rows than the day has missions");
    DailyMissionView* view = _notUsedViews.back();
    _notUsedViews.pop_back();
    view->Object().SetActive(true);
    return *view;
}

// Finds the row by the address of its settings, not by their content, and does nothing if no row
// holds them.
void DailyMissionsView::ResetVisuals(const BaseDailyMissionSettings& settings) {
    for (const Handle<DailyMissionView>& slot : _setup.dailyMissionsViews) {
        if (slot->Settings() != &settings) continue;
        slot->ResetVisuals();
        // On top of the stack, so the next GetView returns this same row and a swapped mission
        // appears where the old one stood.
        _notUsedViews.push_back(slot.Get());
        return;
    }
}

void DailyMissionsView::ResetVisuals() {
    _notUsedViews.clear();
    for (const Handle<DailyMissionView>& slot : _setup.dailyMissionsViews) {
        slot->ResetVisuals();
        _notUsedViews.push_back(slot.Get());
    }
    std::ranges::reverse(_notUsedViews);
}

void DailyMissionsView::SetUnlocked(bool unlocked) {
    for (const Handle<DailyMissionView>& slot : _setup.dailyMissionsViews) {
        // Rows without a mission stay hidden even when unlocked, so the missions have to be in
        // their rows before this call.
        slot->Object().SetActive(unlocked && slot->Settings());
    }
    if (_setup.lockedNote) _setup.lockedNote->SetActive(!unlocked);
    _setup.newQuestsTimer->Object().SetActive(unlocked);
}

void DailyMissionsView::Show() {
    level::Call(_setup.openDailyMissionsProgressCaller);
    _setup.page->SetActive(true);
    // Sorting waits for the opening, so rows don't jump under the player's hand after a claim. It
    // comes before the finger, which picks the first claimable row in the new order.
    if (_sortRequested) Sort();
    if (!_setup.quest.empty() && SaveFile::Instance().quest() == _setup.quest) ShowTutorialFinger();
    // Tickets may have changed since the last opening; the loop below reports only rows whose
    // video button shows after this update.
    UpdateMissionsState();
    for (const Handle<DailyMissionView>& slot : _setup.dailyMissionsViews) {
        if (slot->Settings() && slot->ChangeMissionButton().Object().IsActiveSelf()) {
            ads::AdsService::OnRewardedSuggested(RewardedType::ChangeDailyMission, slot->AnalyticsParameters());
        }
    }
}

void DailyMissionsView::ShowTutorialFinger() {
    // On the first row that can be claimed; with none, the finger waits for another opening of the page.
    const auto claimable = std::ranges::find_if(_setup.dailyMissionsViews, [](const Handle<DailyMissionView>& slot) {
        return slot->Settings() && !slot->IsClaimed() && slot->ClaimButton().Object().IsActiveSelf();
    });
    if (claimable == _setup.dailyMissionsViews.end()) return;
    _fingerTarget = (*claimable)->ClaimButton().Object();
    GameObject& finger = *_setup.tutorialFinger;
    finger.SetActive(true);
    // Places the finger right away rather than at the next late frame. It has to be active by now,
    // or the call returns early.
    OnLateFrame();
    finger.SetLocalScale(1.f);
    _finger.Kill();
    _finger = Tween::Value(finger, 1.f, 1.15f, 0.35f, [&finger](float s) { finger.SetLocalScale(s); })
                  .SetEase(Ease::InOutQuad)
                  .SetLoops(kForever, Loop::BackAndForth);
}

void DailyMissionsView::OnLateFrame() {
    GameObject& finger = *_setup.tutorialFinger;
    if (!finger.IsActiveSelf() || !_fingerTarget) return;
    const Vec2 tip = Vec2(_fingerTarget->Position()) + _setup.fingerOffset * Canvas::ScaleFactor();
    finger.SetPosition({tip.x, tip.y, finger.Position().z});
}

void DailyMissionsView::Hide() {
    _setup.page->SetActive(false);
    HideTutorialFingerIfNeeded();
}

void DailyMissionsView::Sort() {
    _sortRequested = false;
    // Claimed rows sink to the bottom and the order within both groups stays: A claimed, B, C
    // claimed, D becomes B, D, A, C. The list itself is reordered, so a later full reset hands
    // rows out in this order.
    std::ranges::stable_partition(_setup.dailyMissionsViews,
                                  [](const Handle<DailyMissionView>& slot) { return !slot->IsClaimed(); });
    for (int i = 0; i < Count(_setup.dailyMissionsViews); ++i) {
        _setup.dailyMissionsViews[std::size_t(i)]->Object().SetSiblingIndex(i);
    }
}

void DailyMissionsView::UpdateTimeLeft(int hours, int minutes, int seconds) {
    _setup.newQuestsTimer->SetText(fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds));
}

void DailyMissionsView::UpdateMissionsState() {
    for (const Handle<DailyMissionView>& slot : _setup.dailyMissionsViews) {
        if (slot->Settings()) slot->UpdateState();
    }
}

void DailyMissionsView::HideTutorialFingerIfNeeded() {
    if (!_setup.tutorialFinger->IsActiveSelf()) return;
    _setup.tutorialFinger->SetActive(false);
    _finger.Kill();
}

bool DailyMissionsView::IsTutorialFingerShown() const {
    return _setup.tutorialFinger->IsActive();
}

void DailyMissionsView::CleanUp() {
    for (const Handle<DailyMissionView>& slot : _setup.dailyMissionsViews) {
        // Rows may be destroyed before the page, hence the check.
        if (slot) slot->Claimed.UnsubscribeAll(this);
    }
}

float DailyMissionsView::MinimumEffectDuration() const {
    return _setup.effect->MinimumDuration();
}

void DailyMissionsView::OnSlotClaimed(DailyMissionView& view) {
    _sortRequested = true;
    // The claim button is already hidden here, but its rectangle still gives the point where the
    // badges start.
    _setup.effect->Play(view.ClaimButton().Object().Get<UiRect>().ScreenPoint(), *_setup.badgesIcon);
}

// The house

void DailyMissionsHouse::OnFirstFrame() {
    _setup.house->SetActive(false);
    const Handle<DailyMissionsManager> manager = Shared<DailyMissionsManagerRefSO>().Instance();
    if (manager && manager->IsUnlocked()) {
        Reveal(false);
    } else if (manager) {
        manager->Unlocked.Subscribe(this, [this] { Reveal(true); });
    }
    _setup.enterTrigger->OnActivated.Subscribe(this, &DailyMissionsHouse::Enter);
}

void DailyMissionsHouse::Reveal(bool pop) {
    _setup.house->SetActive(true);
    level::Call(_setup.onShown);
    if (pop) DoPopUp(*_setup.house, {.duration = 0.3f});
}

void DailyMissionsHouse::Enter() {
    OpenDailyMissionsPage();
}

// Opens the shop window first and then selects the missions tab in it; without a shop panel
// nothing happens.
void OpenDailyMissionsPage() {
    const Handle<ads::ShopPanel> shop = Shared<ads::ShopPanelRefSO>().Instance();
    if (!shop) return;
    shop->OpenShopWindow();
    shop->Selection().OnDailyMissionsClick();
}

}  // namespace progression
