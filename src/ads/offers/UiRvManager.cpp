/*
 * Decides which offers show on the HUD, with one limit for suggestions and another for offers
 * taken. A show request puts an offer in the suggested queue, from which OnFrame moves it to the
 * visible suggestions. Activation moves it on to the active queue, and BalanceActive chooses which
 * of those show. A player who becomes busy has the views hidden, but no offer loses its place in a
 * list by that.
 */
#include "ads/offers/UiRvManager.h"

namespace ads {
namespace {

using Rvs = std::vector<Handle<UiRv>>;

bool Holds(const Rvs& rvs, const UiRv& rv) {
    return std::ranges::any_of(rvs, [&rv](const Handle<UiRv>& held) { return held == &rv; });
}

/// Whether it was there.
bool Take(Rvs& rvs, const UiRv& rv) {
    return std::erase_if(rvs, [&rv](const Handle<UiRv>& held) { return held == &rv; }) > 0;
}

bool HoldsType(const Rvs& rvs, RewardedType type) {
    return std::ranges::any_of(rvs, [type](const Handle<UiRv>& rv) { return rv && rv->Type() == type; });
}

void Freeze(UiRv& rv) {
    // Freezing is optional: the cast gives null for an offer that does not support it, which is
    // then left alone.
    if (auto* freezable = dynamic_cast<IFreezable*>(&rv)) freezable->Freeze();
}

void Unfreeze(UiRv& rv) {
    if (auto* freezable = dynamic_cast<IFreezable*>(&rv)) freezable->Unfreeze();
}

}  // namespace

// Makes exclusion mutual: if one type lists two others, each of those two gains it, unless it is
// there already. The walk goes over a copy because looking up a missing type inserts it into the
// map.
void UiRvManagerSettings::CreateMissingSettings() {
    const OrderedMap<RewardedType, std::vector<RewardedType>> given = RvsWithExceptions;
    for (const auto& [type, others] : given) {
        for (const RewardedType other : others) {
            std::vector<RewardedType>& back = RvsWithExceptions[other];
            if (std::ranges::find(back, type) == back.end()) back.push_back(type);
        }
    }
}

void UiRvManager::Serve(UiRv& rv) {
    _rvs.emplace_back(rv);
    rv.RequestShow.Subscribe(this, &UiRvManager::OnShowRequest);
    rv.RequestHide.Subscribe(this, &UiRvManager::OnHideRequest);
    rv.Activated.Subscribe(this, &UiRvManager::OnRvActivated);
}

void UiRvManager::OnCreated() {
    for (core::BaseEventSO<>* busy : _setup.playerBecomeBusyEvents) busy->Subscribe(this, &UiRvManager::OnPlayerBusy);
    for (core::BaseEventSO<>* free : _setup.playerBecomeFreeEvents) free->Subscribe(this, &UiRvManager::OnPlayerFree);
}

void UiRvManager::OnFrame() {
    // Handles whose offer has gone are dropped first, as the loop below dereferences each one it
    // reaches.
    std::erase_if(_suggestedQueue, [](const Handle<UiRv>& rv) { return !rv; });
    if (Count(_visibleSuggestedRvs) >= _setup.settings.SuggestedRvsToShow || _suggestedQueue.empty()) return;
    if (_canShowSuggestedRvTime - Time::Now() > 0) return;
    // An excluded offer keeps its place without holding up those behind it. At most one shows per
    // frame, and the return also ends the walk, since ShowSuggested erases from this queue.
    for (const Handle<UiRv>& rv : _suggestedQueue) {
        if (IsExcluded(*rv)) continue;
        return ShowSuggested(*rv);
    }
}

void UiRvManager::OnShowRequest(UiRv& rv) {
    _suggestedQueue.emplace_back(rv);
    Freeze(rv);
}

void UiRvManager::OnHideRequest(UiRv& rv) {
    if (Take(_suggestedQueue, rv)) return;  // It stays frozen.
    if (Holds(_visibleSuggestedRvs, rv)) {
        // Counted before the offer is taken out, so the wait starts only when a full row loses
        // one. With a limit of 3, losing one of three starts it, while losing one of two does not.
        if (Count(_visibleSuggestedRvs) == _setup.settings.SuggestedRvsToShow) {
            _canShowSuggestedRvTime = Time::Now() + _setup.settings.SuggestedQueueCooldown;
        }
        Take(_visibleSuggestedRvs, rv);
        return rv.HideSuggestedView();
    }
    if (Take(_visibleActiveRvs, rv)) {
        rv.HideActiveView();
        if (!_activeQueue.empty()) BalanceActive();
        return;
    }
    Take(_activeQueue, rv);
}

void UiRvManager::OnRvActivated(UiRv& rv) {
    // A second activation of an offer that already runs or waits changes nothing.
    if (Holds(_activeQueue, rv) || Holds(_visibleActiveRvs, rv)) return;
    rv.HideSuggestedView();
    // Unlike a hide request, this starts no cooldown.
    Take(_visibleSuggestedRvs, rv);
    _activeQueue.emplace_back(rv);
    BalanceActive();
}

// Taken offers count even while they wait unseen; suggestions count only once they have a visible
// place. A type without an entry is never excluded.
bool UiRvManager::IsExcluded(const UiRv& rv) const {
    const std::vector<RewardedType>* others = _setup.settings.RvsWithExceptions.Find(rv.Type());
    if (!others) return false;
    return std::ranges::any_of(*others, [this](RewardedType other) {
        return HoldsType(_visibleSuggestedRvs, other) || HoldsType(_visibleActiveRvs, other) ||
               HoldsType(_activeQueue, other);
    });
}

void UiRvManager::ShowSuggested(UiRv& rv) {
    Unfreeze(rv);
    Take(_suggestedQueue, rv);
    _visibleSuggestedRvs.emplace_back(rv);
    // While the player is busy the offer takes its place unseen, and OnPlayerFree shows it.
    if (!_isPlayerBusy) rv.ShowSuggestedView();
}

/// With room, the first that waits shows; otherwise those that end soonest show, one less than there is room for, so
/// that the next to be taken has a place at once.
void UiRvManager::BalanceActive() {
    std::erase_if(_activeQueue, [](const Handle<UiRv>& rv) { return !rv; });
    std::erase_if(_visibleActiveRvs, [](const Handle<UiRv>& rv) { return !rv; });
    const int room = _setup.settings.ActiveRvsToShow;
    if (Count(_visibleActiveRvs) < room) {
        if (_activeQueue.empty()) return;
        const Handle<UiRv> first = _activeQueue.front();
        _activeQueue.erase(_activeQueue.begin());
        _visibleActiveRvs.push_back(first);
        return first->ShowActiveView();
    }
    // A copy, as both lists change during the walk. With room for 3, offers showing with 50, 20
    // and 90 seconds left and one waiting with 40 sort to 20, 40, 50, 90: the 20 stays, the 40
    // appears, and the 50 and 90 go to the queue. Take succeeds only for those that change sides,
    // so the others are not shown or hidden again. On a tie, those already showing come first.
    Rvs all = _visibleActiveRvs;
    all.insert(all.end(), _activeQueue.begin(), _activeQueue.end());
    std::ranges::stable_sort(all, {}, [](const Handle<UiRv>& rv) { return rv->ActiveTimeLeft(); });
    for (int place = 0; place < Count(all); ++place) {
        UiRv& rv = *all[place];
        if (place < room - 1 && Take(_activeQueue, rv)) {
            _visibleActiveRvs.emplace_back(rv);
            rv.ShowActiveView();
        } else if (place >= room - 1 && Take(_visibleActiveRvs, rv)) {
            _activeQueue.emplace_back(rv);
            rv.HideActiveView();
        }
    }
}

// Suggestions are hidden and frozen, while active offers are only hidden.
void UiRvManager::OnPlayerBusy() {
    _isPlayerBusy = true;
    for (const Handle<UiRv>& rv : _visibleSuggestedRvs) {
        rv->HideSuggestedView();
        Freeze(*rv);
    }
    for (const Handle<UiRv>& rv : _visibleActiveRvs) rv->HideActiveView();
}

void UiRvManager::OnPlayerFree() {
    _isPlayerBusy = false;
    for (const Handle<UiRv>& rv : _visibleSuggestedRvs) {
        rv->ShowSuggestedView();
        Unfreeze(*rv);
    }
    for (const Handle<UiRv>& rv : _visibleActiveRvs) rv->ShowActiveView();
}

}  // namespace ads
