/*
 * Runs the offer popup from opening to closing: a window fills itself from an offer's settings,
 * and a view picks the window and keeps the request it stands for. Show stores the request, its
 * owner and a hold on the popup queue. Accepting by video or by ticket passes the request on and
 * ends in Close, which gives all three up. The stored request is what marks the popup as open, so
 * whatever needs it has to run before Close.
 */
#include "ads/offers/OfferViews.h"

#include "ads/RewardedNames.h"
#include "core/analytics/Analytics.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/popups/CloseBackground.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/tickets/TicketsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace ads {
namespace {

TicketsService& Tickets() {
    return *Shared<TicketsServiceRefSO>().Instance();
}

}  // namespace

void OfferWindow::Show(const RewardedOfferSettings& settings, bool forTicket) {
    Object().SetActive(true);
    // On the unscaled clock, as the rating prompt that may follow it pauses the game's.
    DoPopUp(Object(), {.target = kOne}).SetUnscaled();
    // Close leaves both buttons disabled, so a window that opens again has to enable them.
    SetInteractable(true);
    Twinkle(true);
    _setup.acceptButton->Object().SetActive(!forTicket);
    _setup.rvTicketsButton->Object().SetActive(forTicket);

    const LocalizerSyncer& texts = Shared<LocalizerSyncer>();
    const bool showsReward = settings.OfferType == RewardedOfferType::WithReward;
    _setup.title->SetText(texts.GetLocalizationByValue(settings.Title));
    _setup.mainImage->SetSprite(settings.Sprite);
    const bool hasTimer = settings.Duration > 0;
    _setup.timerParent->SetActive(hasTimer);
    // The set size counts the timer's row in: at 400 by 500 with a row of 60, an offer of Duration
    // 0 gets 400 by 440.
    _setup.fit->SetSize(_setup.size - Vec2(0, hasTimer ? 0 : _setup.timerRow));
    _setup.description->Object().SetActive(!showsReward);
    _setup.description->SetText(texts.GetLocalizationByValue(settings.Description));
    _setup.rewardParent->SetActive(showsReward);
    _setup.rewardIcon->SetSprite(settings.RewardIcon);
}

// The buttons go dead before the animation starts, so a press while the window shrinks accepts
// nothing. The object stays active until the animation ends.
void OfferWindow::Close() {
    SetInteractable(false);
    Twinkle(false);
    DoPopDown(Object()).SetUnscaled().OnComplete([this] { Object().SetActive(false); });
}

void OfferWindow::SetReward(int reward) {
    _setup.rewardAmount->SetText("+" + std::to_string(reward));
}

// The fraction of a minute is cut off, not rounded: 150 seconds read as 2.
void OfferWindow::SetDuration(float seconds) {
    const std::string minutes = std::to_string(int(seconds / 60));
    _setup.duration->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue("{0} min", false, {minutes}));
}

void OfferWindow::Twinkle(bool on) {
    constexpr float kTwinkle = 0.9f;
    // The tweens loop forever, so the old ones are ended whichever way this is called, and a
    // sparkle left off stays at scale zero. Three sparkles start 0, 0.3 and 0.6 seconds in.
    for (int i = 0; i < Count(_setup.sparkles); ++i) {
        GameObject& sparkle = *_setup.sparkles[i];
        Tween::KillAll(sparkle);
        sparkle.SetLocalScale(0);
        if (!on) continue;
        // Each in its turn, so that they glint one after another rather than blink together.
        sparkle.ScaleTo(1, kTwinkle)
            .SetEase(Ease::InOutSine)
            .SetDelay(kTwinkle * float(i) / float(Count(_setup.sparkles)))
            .SetLoops(kForever, Loop::BackAndForth);
        sparkle.RotateBy({0, 0, 90}, 2 * kTwinkle).SetEase(Ease::Linear).SetLoops(kForever);
    }
}

void OfferWindow::SetInteractable(bool interactable) {
    _setup.acceptButton->SetInteractable(interactable);
    _setup.rvTicketsButton->SetInteractable(interactable);
}

void IRewardedOfferView::Show(Component* owner, const RewardedOfferSettings& settings, RewardedRequest request,
                              bool sendRvBannerWorldAnalytics) {
    // Looked up before anything changes, as it may throw for a kind without a window; an open
    // popup then stays as it was.
    OfferWindow& window = WindowFor(request.type);
    // Another kind's window that is open makes way.
    if (IsOpened() && _active && _active != &window) _active->Close();
    // On a takeover the earlier owner's TryClose stops having effect from here. The earlier
    // request is dropped without its callbacks being run here, and Closed is not raised.
    _owner = owner;
    _request = std::move(request);
    _active = window;
    // A popup taken over holds the queue already, and that hold carries on.
    if (!_queue.IsHolding()) _queue = UpgradeWatcher::HoldForWindow();
    window.Show(settings, !IsHighValue() && Tickets().HasTickets(1));
    _setup.closeBackground->Show();
    ReportOpening(sendRvBannerWorldAnalytics);
    Opened.Invoke();
}

void IRewardedOfferView::TryClose(const Component* owner) {
    if (IsOwner(owner)) Close();
}

void IRewardedOfferView::OnCreated() {
    // The shared window is optional, as a view may have windows for each kind instead.
    if (_setup.window) Listen(*_setup.window);
    _setup.closeBackground->Button().OnClick.Subscribe(this, &IRewardedOfferView::Close);
}

void IRewardedOfferView::Listen(OfferWindow& window) {
    window.AcceptButton().OnClick.Subscribe(this, &IRewardedOfferView::AcceptVideo);
    window.TicketButton().OnClick.Subscribe(this, &IRewardedOfferView::AcceptTicket);
}

void HvaRewardedOfferView::OnCreated() {
    // The base call connects the closing background and the shared window, if there is one; the
    // loop adds the windows by kind. One added after this would have buttons that nothing listens
    // to.
    IRewardedOfferView::OnCreated();
    for (const auto& [type, window] : _windowsByType) Listen(*window);
}

void IRewardedOfferView::AcceptVideo() {
    AdsService::ShowRewarded(_request.value(), IsHighValue());
    Close();
}

void IRewardedOfferView::AcceptTicket() {
    // The ticket may have gone elsewhere since the popup opened.
    if (!Tickets().HasTickets(1)) return AcceptVideo();
    // Copied, because a callback run below may reach TryClose, which resets the stored request.
    const RewardedRequest request = _request.value();
    Tickets().UseTickets(1, request.onSuccess, request.type);
    if (request.onClose) request.onClose();
    Close();
}

// Does nothing when no request is stored, so a repeated call raises Closed only once. Closed comes
// last, when IsOpened is already false and the queue released. The active window is kept, so
// Window still returns it afterwards.
void IRewardedOfferView::Close() {
    if (!IsOpened()) return;
    _owner = nullptr;
    _request.reset();
    _queue.Release();
    Window().Close();
    _setup.closeBackground->Hide();
    Closed.Invoke();
}

// Reads the stored request, so it must run while the popup is open. The second event is sent only
// for an offer that stands in the world.
void IRewardedOfferView::ReportOpening(bool isInWorld) const {
    EventParameters opened{{"type", ConvertRvTypeToAnalyticsString(_request->type, IsHighValue())}};
    if (const std::string* quest = _request->parameters.Find("quest_name")) opened["quest_name"] = *quest;
    Analytics::Custom("rv_offer_opened", std::move(opened));
    if (!isInWorld) return;

    SaveFile& save = SaveFile::Instance();
    Analytics::Design(IsHighValue() ? "hva_RV_banner_world" : "RV_banner_world",
                      {{"Quest_name", save.quest()}, {"Quest_index", std::to_string(save.questIndex())}});
}

}  // namespace ads
