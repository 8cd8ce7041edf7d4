#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace core {

class CloseBackground;
class RvTicketsEffectController;
class RvTicketsViewActivator;

/// When a new player is given the first tickets, and how many; reached as `Shared<RvTicketsTutorialSettings>()`.
struct RvTicketsTutorialSettings {
    /// Reads `content/tickets.yaml`.
    RvTicketsTutorialSettings();

    std::string ProgressStep;  ///< The marker appears when this progress key...
    int Level = 1;             ///< ...reaches this count.
    int TicketsAmount = 2;
};

/// The marker in the level that the player walks into for the free tickets. It is gone for good once they are given.
class TicketsTutorialSpot final : public Component {
public:
    struct Setup {
        Handle<GameObject> model;
        Handle<Collider> collider;
    };

    explicit TicketsTutorialSpot(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void OnProgress(const std::string& key);
    void SetRevealed(bool revealed);

    Setup _setup;
};

/// The one-time window that hands over the free tickets, by itself if the player does not claim them. Remote
/// configuration can call the gift off.
class TicketsTutorialPanel final : public Component {
public:
    struct Setup {
        bool ignorePanel = false;  ///< Credits the tickets without the window.
        Handle<RvTicketsEffectController> effectController;
        Handle<RvTicketsViewActivator> rvTicketsViewActivator;  ///< Optional.
        Handle<GameObject> windowParent;
        Handle<Text> ticketsAmount;
        Handle<Button> claimButton;
        Handle<CloseBackground> closeBackground;
        Handle<GameObject> rays;
        float ticketsTutorialDelay = 2;
        float autoCompleteTutorialDelay = 4;
        float raysRotSpeed = 50;  ///< Degrees a second.
    };

    explicit TicketsTutorialPanel(Setup setup) : _setup(std::move(setup)) {}

    /// The player has reached the marker.
    void Activate();
    /// The window's turn in the popup queue, which it then holds until the tickets have landed.
    void Show(Hold moment) {
        _moment = std::move(moment);
        StartRoutine(Present());
    }

private:
    void OnCreated() override;
    void OnFrame() override;

    Routine Present();
    void Claim();
    void OnFirstPieceLanded();

    Setup _setup;
    Hold _moment;
};

using TicketsTutorialPanelRefSO = BaseRefSO<TicketsTutorialPanel>;
using TicketsTutorialPanelRefSetter = BaseRefSetter<TicketsTutorialPanel>;

}  // namespace core
