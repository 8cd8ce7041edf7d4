/*
 * Leads a new player from a progress count to the first free tickets. The spot reveals itself at
 * the configured step, and walking into it activates the panel, which queues its window or settles
 * the gift at once. Two saved flags carry the state between sessions: reached brings the marker
 * back after a load, completed removes both marker and panel.
 */
#include "core/tickets/TicketsTutorial.h"

#include "core/currencies/CurrencyViews.h"
#include "core/events/Channels.h"
#include "core/popups/CloseBackground.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/tickets/RvTicketsEffectController.h"
#include "core/tickets/TicketsService.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/player/PlayerRefSO.h"
#include "platform/ZelvoMorsk.h"

namespace core {
namespace {

RvTicketsTutorialSaveData& Saved() {
    return SaveFile::Instance().TicketsTutorialSaveData;
}

const RvTicketsTutorialSettings& Settings() {
    return Shared<RvTicketsTutorialSettings>();
}

}  // namespace

RvTicketsTutorialSettings::RvTicketsTutorialSettings() {
    const ContentNode file = Shared<Content>().Load("tickets.yaml");
    file.Required("progressStep", ProgressStep);
    file.Required("level", Level);
    file.Required("ticketsAmount", TicketsAmount);
    // Must stay after the reads above, since a key counts as unread until then.
    file.RejectUnreadKeys();
}

void TicketsTutorialSpot::OnCreated() {
    SetRevealed(Saved().RvTicketsTutorReached);
    Shared<ProgressEvent>().Subscribe(this, &TicketsTutorialSpot::OnProgress);
}

void TicketsTutorialSpot::OnFirstFrame() {
    if (Saved().RvTicketsTutorCompleted) Object().Destroy();
}

void TicketsTutorialSpot::OnTriggerEnter(Collider& other) {
    if (!Shared<level::PlayerRefSO>().IsOn(other.Object())) return;

    // Switched off first, so that walking in again while the model shrinks cannot activate the
    // panel twice.
    _setup.collider->SetEnabled(false);
    Shared<ProgressEvent>().UnsubscribeAll(this);
    Shared<TicketsTutorialPanelRefSO>().Instance()->Activate();
    DoPopDown(*_setup.model).OnComplete([this] { Object().Destroy(); });
}

void TicketsTutorialSpot::OnProgress(const std::string& key) {
    // The count must match exactly: with `Level` 1, an event at count 2 reveals nothing.
    if (key != Settings().ProgressStep || SaveFile::Instance().GetProgress(key) != Settings().Level) return;

    Shared<ProgressEvent>().UnsubscribeAll(this);
    Saved().RvTicketsTutorReached = true;
    SetRevealed(true);
    DoPopUp(*_setup.model);
}

void TicketsTutorialSpot::SetRevealed(bool revealed) {
    _setup.collider->SetEnabled(revealed);
    _setup.model->SetActive(revealed);
}

void TicketsTutorialPanel::Activate() {
    Saved().RvTicketsTutorReached = true;
    // When the gift is called off, the code below still marks the tutorial completed, but adds no
    // tickets.
    const bool isGiven = !Ruvel::RemoveFreeRvTickets() && Ruvel::EnableTicketStandartPopup();
    if (isGiven && !_setup.ignorePanel) {
        UpgradeWatcher::Enqueue(*this, [this](Hold moment) { Show(std::move(moment)); });
        return;
    }

    if (isGiven) Shared<RvTicketsSO>().Add(Settings().TicketsAmount);
    Saved().RvTicketsTutorCompleted = true;
    Object().Destroy();
}

void TicketsTutorialPanel::OnCreated() {
    _setup.windowParent->SetActive(false);
    _setup.closeBackground->Hide(0);
    if (Saved().RvTicketsTutorCompleted) return Object().Destroy();

    _setup.ticketsAmount->SetText(std::to_string(Settings().TicketsAmount));
    _setup.claimButton->OnClick.Subscribe(this, &TicketsTutorialPanel::Claim);
}

void TicketsTutorialPanel::OnFrame() {
    if (!_setup.windowParent->IsActiveSelf()) return;
    // Scaled by frame time to turn evenly: at 50 degrees a second, a frame of 0.02 s adds 1
    // degree.
    _setup.rays->SetLocalRotation(_setup.rays->LocalRotation() * Euler({0, 0, _setup.raysRotSpeed * Time::Delta()}));
}

Routine TicketsTutorialPanel::Present() {
    co_await Seconds(_setup.ticketsTutorialDelay);
    _setup.windowParent->SetActive(true);
    DoPopUp(*_setup.windowParent);
    _setup.closeBackground->Show();

    co_await Seconds(_setup.autoCompleteTutorialDelay);
    // `Claim` disables the button, so one that still reacts means that the player has not claimed.
    // Without this check the tickets would be sent twice.
    if (_setup.claimButton->IsInteractable()) Claim();
}

void TicketsTutorialPanel::Claim() {
    _setup.claimButton->SetInteractable(false);
    if (_setup.rvTicketsViewActivator) _setup.rvTicketsViewActivator->ManualActivate();
    // Subscribed before the flight starts, so that the first landing cannot be missed.
    _setup.effectController->FirstPieceFinished.Subscribe(this, &TicketsTutorialPanel::OnFirstPieceLanded);
    _setup.effectController->Play(Settings().TicketsAmount);
}

void TicketsTutorialPanel::OnFirstPieceLanded() {
    _setup.effectController->FirstPieceFinished.UnsubscribeAll(this);
    // Completed and credited together, at the landing and not at the claim. If the game is closed
    // while the tickets fly, neither has happened and the marker is there again after the next
    // load.
    Saved().RvTicketsTutorCompleted = true;
    Shared<RvTicketsSO>().Add(Settings().TicketsAmount);
    Shared<platform::ZelvoMorsk>().ItemObtained(TicketsItemId(Settings().TicketsAmount), kTicketsItemLevel,
                                                platform::ItemFlowReason::Progression);

    _setup.closeBackground->Hide();
    DoPopDown(*_setup.windowParent);
    DoPulse(Object()).OnComplete([this] {
        // The popup queue is let go only after the pulse, just before the panel that holds the
        // moment is destroyed.
        _moment.Release();
        Object().Destroy();
    });
}

}  // namespace core
