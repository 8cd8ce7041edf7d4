/*
 * Sells the next level of a saved progress key and reports the sale. The level is read from the
 * save file on each call, and price and look follow from it, so a row stores no level of its own.
 * Each way of paying ends in Upgrade, which saves, tells listeners, animates and lets the derived
 * row announce itself; UpgradeUI answers by updating its rows. Hero rows can also run a lesson
 * that holds back their sibling rows until the purchase or the menu's closing.
 */
#include "meta/upgrades/UpgradeItemUI.h"

#include "ads/service/AdsService.h"
#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tickets/TicketsService.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/WorkerUpgrades.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "meta/upgrades/UpgradeButton.h"

namespace meta {
namespace {

constexpr float kPipFillDuration = 0.5f;
constexpr float kPipPopDuration = 1;
constexpr float kPipOvershoot = 1.3f;
constexpr float kFingerPulseScale = 1.15f;
constexpr float kFingerPulseDuration = 0.35f;
/// What the player is left with after a lesson that he could not afford.
constexpr int kLessonChange = 5;

bool HasTicket() {
    return Shared<TicketsServiceRefSO>().Instance()->HasTickets(1);
}

}  // namespace

const std::string& UpgradeItemUI::Progress() const {
    return _setup.priceItem->Progress;
}

bool UpgradeItemUI::CanAffordByMoney() const {
    return IsOnSale() && Shared<MoneySO>().Value() >= Price();
}

void UpgradeItemUI::UpdateState() {
    Refresh();
    // A row that the lesson holds offers no video until the lesson is over.
    if (!IsOnSale() || Buttons().IsDisabledForTutorial() || !Object().IsActive()) return;
    // OnHidden clears the flag, so the video is reported at most once per opening, however often
    // UpdateState runs.
    if (std::exchange(_suggestedSent, true)) return;
    ads::AdsService::OnRewardedSuggested(RewardedType::Upgrade, AnalyticsParameters());
}

void UpgradeItemUI::Refresh() {
    // Leaves the padlock that UpgradeButton::OnCreated put up.
    if (IsLocked()) return;
    if (Level() >= Count(_setup.priceItem->Costs)) {
        _setup.button->ShowMaxedOut();
    } else {
        _setup.button->ShowOffer(Price(), CanAffordByMoney(), HasTicket());
    }
}

int UpgradeItemUI::Price() const {
    const std::vector<int>& costs = _setup.priceItem->Costs;
    // With costs {100, 200}, level 0 gives 100, level 1 gives 200 and level 2 gives -1, which
    // IsOnSale reads as nothing left to sell.
    return Level() < Count(costs) ? costs[Level()] : -1;
}

void UpgradeItemUI::OnCreated() {
    // Pip 0 stands for level 0 and is full from the start: at level 2, pips 0, 1 and 2 are full,
    // and the next purchase fills pip 3.
    for (int pip = 0; pip < Count(_setup.pips); ++pip) _setup.pips[pip]->SetFillAmount(pip <= Level() ? 1 : 0);
    _setup.button->BuyButton().OnClick.Subscribe(this, &UpgradeItemUI::PayWithMoney);
    _setup.button->AdButton().OnClick.Subscribe(this, &UpgradeItemUI::PayWithVideo);
    _setup.button->TicketButton().OnClick.Subscribe(this, &UpgradeItemUI::PayWithTicket);
    Shared<ProgressEvent>().Subscribe(this, [this](const std::string& key) {
        // Swaps the padlock for the offer even while the menu is hidden, when UpgradeUI skips
        // refreshing its rows.
        if (key == _setup.progressToOpen) Refresh();
    });
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &UpgradeItemUI::ShowLockNote);
    ShowLockNote();
}

void UpgradeItemUI::ShowLockNote() {
    if (!_setup.lockNote) return;
    const LocalizerSyncer& texts = Shared<LocalizerSyncer>();
    std::string note;
    const TextArguments name{texts.GetLocalizationByValue(_setup.opener, true)};
    // With no opener, or no text for the id, the label is emptied.
    if (_setup.opener.empty() || !texts.GetLocalizationById(_setup.lockNoteId, note, name)) note.clear();
    _setup.lockNote->SetText(note);
}

int UpgradeItemUI::Level() const {
    return std::max(0, SaveFile::Instance().GetProgress(Progress()));
}

bool UpgradeItemUI::IsLocked() const {
    return !_setup.progressToOpen.empty() && SaveFile::Instance().GetProgress(_setup.progressToOpen) <= 0;
}

void UpgradeItemUI::PayWithMoney() {
    if (!CanAffordByMoney()) return;
    const int price = Price();
    Shared<MoneySO>().Take(price);
    Analytics::MoneySpent(AnalyticsName());
    Analytics::ResourceFlow(ResourceFlowType::Sink, AnalyticsName(), price, "Upgrade", "Money",
                            ItemFlowReason::Progression);
    Upgrade();
}

void UpgradeItemUI::PayWithVideo() {
    if (!IsOnSale()) return;
    ads::AdsService::ShowRewarded({.type = RewardedType::Upgrade,
                                   .parameters = _kind.describesVideo ? AnalyticsParameters() : EventParameters(),
                                   .onSuccess = [row = Handle(this)] {
                                       // The video ends later. By then the row may be gone or its
                                       // last level bought, so both are checked again before the
                                       // level is given.
                                       if (row && row->IsOnSale()) row->Upgrade();
                                   }});
}

void UpgradeItemUI::PayWithTicket() {
    if (!IsOnSale() || !HasTicket()) return;
    Shared<TicketsServiceRefSO>().Instance()->UseTickets(
        1, [this] { Upgrade(); }, RewardedType::Upgrade);
}

void UpgradeItemUI::Upgrade() {
    // Ends a running lesson before the events below go out, so that a listener updating the rows
    // cannot begin it again.
    BeforeUpgrade();
    SaveFile::Instance().AddProgress(Progress());
    // Listeners work from the save file, so the new level has to be stored first.
    Shared<ProgressEvent>().Invoke(Progress());
    Celebrate(Level());
    ReportUpgrade(Level());
    AnnounceUpgrade();
}

void UpgradeItemUI::Celebrate(int level) {
    Image& pip = *AtClamped(_setup.pips, level);
    pip.FillTo(1, kPipFillDuration).SetEase(Ease::InOutQuad);
    DoPulse(*pip.Object().Parent(), {.duration = kPipPopDuration, .percent = kPipOvershoot});
    DoPulse(Object());
    Sounds::Play(SoundType::Buy);
}

// The level is the one just reached. For a hero row, whose menuPrefix is "Upg_hero", the last
// report carries "Upg_hero_name" and "Upg_hero_index".
void UpgradeItemUI::ReportUpgrade(int level) const {
    SaveFile& save = SaveFile::Instance();
    const std::string name = AnalyticsName();
    const std::string index = std::to_string(level);
    const std::string prefix = _kind.menuPrefix;
    Analytics::Design(_kind.event, name, index);
    Shared<platform::ZelvoMorsk>().DesignEvent("Upgrade", {_kind.dimension, name, index});
    Analytics::Design("Menu_upgrades", {{"Quest_name", save.quest()},
                                        {"Quest_index", std::to_string(save.questIndex())},
                                        {prefix + "_name", name},
                                        {prefix + "_index", index}});
}

EventParameters UpgradeItemUI::AnalyticsParameters() const {
    // Describes the offer, not the result: it is read before the level is raised, so Price is what
    // the next level costs.
    return {{"Progress", Progress()}, {"Level", std::to_string(Level())}, {"Price", std::to_string(Price())}};
}

std::string UpgradeItemUI::AnalyticsName() const {
    return Analytics::Underscored(Progress());
}

// The base class is built first and takes setup.base, so the base left inside this class's own
// _setup is moved-from. Reach those fields through UpgradeItemUI.
HeroUpgradeItemUI::HeroUpgradeItemUI(Setup setup)
    : UpgradeItemUI(std::move(setup.base), {"Upg_hero", "Hero", "Upg_hero", false}), _setup(std::move(setup)) {}

void HeroUpgradeItemUI::UpdateState() {
    const bool isLessonDue = !_setup.quest.empty() && _setup.quest == SaveFile::Instance().quest();
    // Closing the menu mid-lesson leaves _hasTaught false, so the lesson begins again at the next
    // opening. A purchase during the lesson sets it for the life of this row.
    if (isLessonDue && !_isTeaching && !_hasTaught && IsOnSale()) BeginLesson();
    UpgradeItemUI::UpdateState();
}

void HeroUpgradeItemUI::OnHidden() {
    SetTeaching(false);
    UpgradeItemUI::OnHidden();
}

void HeroUpgradeItemUI::OnCreated() {
    UpgradeItemUI::OnCreated();
    _setup.tutorialFinger->SetActive(false);
}

void HeroUpgradeItemUI::BeforeUpgrade() {
    _hasTaught |= _isTeaching;
    SetTeaching(false);
}

void HeroUpgradeItemUI::AnnounceUpgrade() {
    Shared<HeroUpgradeEvent>().Invoke();
}

void HeroUpgradeItemUI::BeginLesson() {
    // Comes first because it kills the finger's tweens and would stop the pulse started below.
    SetTeaching(true);
    // Sets the balance instead of adding to it: with a price of 100 and 30 in hand, the player
    // gets 105 and keeps 5 after buying. One who can already pay keeps his own balance.
    if (!CanAffordByMoney()) Shared<MoneySO>().SetValue(Price() + kLessonChange);
    _setup.tutorialFinger->SetLocalScale(1);
    _setup.tutorialFinger->ScaleTo(kFingerPulseScale, kFingerPulseDuration)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kForever, Loop::BackAndForth);
}

void HeroUpgradeItemUI::SetTeaching(bool teaching) {
    // The menu calls OnHidden on all its rows, so one that is not teaching must stop here, or it
    // would enable buttons and release rows that it never held.
    if (std::exchange(_isTeaching, teaching) == teaching) return;
    _setup.tutorialFinger->KillTweens();
    _setup.tutorialFinger->SetActive(teaching);
    for (const Handle<Button>& button : _setup.toBlock) button->SetInteractable(!teaching);
    for (HeroUpgradeItemUI* row : Object().Parent()->FindAllInChildren<HeroUpgradeItemUI>()) {
        row->Buttons().SetDisabledForTutorial(teaching && row != this);
        // The flag shows on the buttons only once Refresh passes through ShowOffer.
        row->Refresh();
    }
    _steering = teaching ? Joystick::HoldSteering() : Hold();
}

WorkerUpgradeItemUI::WorkerUpgradeItemUI(Setup setup)
    : UpgradeItemUI(std::move(setup.base), {"Upg_worker", "Worker", "Upg_workers", true}), _setup(std::move(setup)) {}

void WorkerUpgradeItemUI::OnCreated() {
    UpgradeItemUI::OnCreated();
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &WorkerUpgradeItemUI::SetNameAndDescription);
    // The event tells only of later changes, so the first texts are set here.
    SetNameAndDescription();
}

void WorkerUpgradeItemUI::AnnounceUpgrade() {
    Shared<WorkersUpgradeEvent>().Invoke();
}

void WorkerUpgradeItemUI::SetNameAndDescription() {
    const LocalizerSyncer& texts = Shared<LocalizerSyncer>();
    _setup.name->SetText(texts.GetLocalizationByValue(_setup.upgradeSettings->Name, true));
    _setup.description->SetText(texts.GetLocalizationByValue(_setup.upgradeSettings->Description, true));
}

}  // namespace meta
