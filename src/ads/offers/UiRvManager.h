#pragma once

#include "core/Game.h"
#include "core/events/BaseEventSO.h"
#include "core/kinds/RewardedType.h"

// The HUD's few places for rewarded offers: suggestions, which invite the player to watch a video, and the timers of
// offers taken, which count down what is left of them.
namespace ads {

/// An offer that can wait, such as one whose own countdown should stand still while it has no place on the HUD.
class IFreezable {
public:
    virtual ~IFreezable() = default;

    virtual void Freeze() = 0;
    virtual void Unfreeze() = 0;
};

/// A placement that asks the HUD for a place. It says when it wants its suggestion shown, when it has been taken, and
/// when its suggestion or its time is over; the `UiRvManager` decides when its views show.
class UiRv : public Component {
public:
    virtual RewardedType Type() const = 0;
    /// Seconds that its effect has left, once taken.
    virtual float ActiveTimeLeft() const = 0;
    virtual void ShowSuggestedView() {}
    virtual void HideSuggestedView() {}
    virtual void ShowActiveView() {}
    virtual void HideActiveView() {}

    Event<UiRv&> RequestShow;
    Event<UiRv&> RequestHide;
    Event<UiRv&> Activated;

protected:
    void InvokeShowRequest() { RequestShow.Invoke(*this); }
    void InvokeHideRequest() { RequestHide.Invoke(*this); }
    void InvokeActivated() { Activated.Invoke(*this); }
};

struct UiRvManagerSettings {
    int SuggestedRvsToShow = 2;
    /// Once it overflows, the queue is balanced so that one less than this shows: those that end soonest.
    int ActiveRvsToShow = 3;
    float SuggestedQueueCooldown = 15;  ///< Seconds of game time between a full row losing one and the next coming.
    /// A waiting suggestion of the key's type keeps back while one of the listed types shows or is taken.
    OrderedMap<RewardedType, std::vector<RewardedType>> RvsWithExceptions;

    /// Lists each pair of exceptions both ways round.
    void CreateMissingSettings();
};

/// Gives the ranch's rewarded offers their places on the HUD: a few suggestions at a time, spaced out, and the timers
/// of the offers taken, those that end soonest first; the rest wait their turn. While the player is busy, in a window
/// or on the map, all of them keep out of sight.
class UiRvManager final : public Component {
public:
    struct Setup {
        UiRvManagerSettings settings;
        std::vector<core::BaseEventSO<>*> playerBecomeBusyEvents;
        std::vector<core::BaseEventSO<>*> playerBecomeFreeEvents;
    };

    explicit UiRvManager(Setup setup) : _setup(std::move(setup)) {}

    /// Takes in a placement of the ranch.
    void Serve(UiRv& rv);

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnShowRequest(UiRv& rv);
    void OnHideRequest(UiRv& rv);
    void OnRvActivated(UiRv& rv);
    bool IsExcluded(const UiRv& rv) const;
    void ShowSuggested(UiRv& rv);
    void BalanceActive();
    void OnPlayerBusy();
    void OnPlayerFree();

    Setup _setup;
    std::vector<Handle<UiRv>> _rvs;
    std::vector<Handle<UiRv>> _suggestedQueue;
    std::vector<Handle<UiRv>> _visibleSuggestedRvs;
    std::vector<Handle<UiRv>> _activeQueue;
    std::vector<Handle<UiRv>> _visibleActiveRvs;
    double _canShowSuggestedRvTime = 0;  ///< Of game time.
    bool _isPlayerBusy = false;
};

}  // namespace ads
