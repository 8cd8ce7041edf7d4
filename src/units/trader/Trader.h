#pragma once

#include "units/trader/AgentMovement.h"

namespace engine {
class Animator;
}

namespace core {
struct ArrivalData;
struct TraderSettingsSO;
struct UnlockListSO;
}  // namespace core

namespace units {

class TraderInteractions;

/// The travelling trader. He comes a fixed number of times to each ranch, with a large order that pays well, and waits
/// beside his cart for as long as it takes to fill. The waits between his visits only pass while the game runs.
class Trader final : public Component {
public:
    static constexpr float MaxTimerValue = 1800;  ///< Seconds; no longer wait can be met.

    struct Setup {
        const TraderSettingsSO* settings = nullptr;
        const UnlockListSO* unlockList = nullptr;
        std::string progress;  ///< He first comes once this key's unlock condition holds.
        Handle<TraderInteractions> interactions;
        Handle<NavAgent> agent;
        Handle<Animator> animator;
        Handle<GameObject> enterPoint;
        Handle<GameObject> tradePoint;
        Handle<GameObject> exitPoint;
        Handle<GameObject> arriveCamera;
    };

    explicit Trader(Setup setup) : _setup(std::move(setup)), _movement(_setup.agent, *this) {}

    /// The present or the next visit.
    const core::ArrivalData& ArrivalData() const;
    bool IsLastTrader() const;
    TraderInteractions& Interactions() const { return *_setup.interactions; }

    Event<> Arrived;  ///< At his cart.
    Event<> TradeCompleted;

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnProgressUpdated();
    bool CanArrive() const;
    void BeginVisit();
    void Arrive();
    Routine ShowArriving(Hold moment);
    void OnArrived();
    void OnTradeCompleted();
    Routine Leave();
    void OnLeaved();

    Setup _setup;
    AgentMovement _movement;
    bool _unlocked = false;
};

}  // namespace units
