/*
 * Stages the trader's stopping place in answer to three events. The first arrival pops up the
 * cart, board and plate; later arrivals only open the shutters, the order fills the board, and a
 * completed trade closes up again, taking everything away after the last trader. _environmentShown
 * decides which kind of arrival it is.
 */
#include "units/trader/TraderSpot.h"

#include "core/pops/Pops.h"
#include "core/tuning/TraderSettingsSO.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "units/trader/Trader.h"
#include "units/trader/TraderInteractions.h"
#include "units/trader/TraderViews.h"

namespace units {
namespace {

constexpr float kShutterFade = 0.25f;

Tween Show(GameObject& target) {
    target.SetActive(true);
    return DoPopUp(target);
}

void Hide(GameObject& target, bool instantly) {
    if (instantly) return target.SetActive(false);
    // Switched off only once the shrinking ends, so the target must live until then.
    DoPopDown(target).OnComplete([&target] { target.SetActive(false); });
}

}  // namespace

void TraderCart::Open() {
    _setup.animator->CrossFade("windows_opens", kShutterFade);
}

void TraderCart::Close() {
    _setup.animator->CrossFade("windows_closed", kShutterFade);
}

void TraderCart::EnableObstacle() {
    _setup.obstacle->SetEnabled(true);
}

void TraderCart::DisableObstacle() {
    _setup.obstacle->SetEnabled(false);
}

void TraderSpot::OnCreated() {
    _setup.trader->Arrived.Subscribe(this, &TraderSpot::OnArrived);
    _setup.trader->TradeCompleted.Subscribe(this, &TraderSpot::OnTradeCompleted);
    _setup.trader->Interactions().OrderShown.Subscribe(this, &TraderSpot::OnOrderShown);
    // Instantly, so that nothing is seen shrinking before the first visit.
    HideEnvironment(true);
    _setup.rewardView->Init();
}

void TraderSpot::OnArrived() {
    _environmentShown ? _setup.cart->Open() : ShowEnvironment();
}

void TraderSpot::OnOrderShown() {
    const ArrivalData& visit = _setup.trader->ArrivalData();
    _setup.rewardView->ShowReward(visit.MoneyReward, visit.GoldenNuggetsReward);
}

void TraderSpot::OnTradeCompleted() {
    _setup.cart->Close();
    // Zero amounts hide both rows of the board.
    _setup.rewardView->ShowReward(0, 0);
    if (_setup.trader->IsLastTrader()) HideEnvironment(false);
}

void TraderSpot::ShowEnvironment() {
    _environmentShown = true;
    Show(_setup.cart->Object()).OnComplete([cart = _setup.cart] {
        cart->Open();
        // The obstacle comes last, when the cart has reached its full size, and HideEnvironment
        // removes it before the cart shrinks.
        cart->EnableObstacle();
    });
    Show(_setup.rewardView->Object());
    Show(*_setup.plate);
}

void TraderSpot::HideEnvironment(bool instantly) {
    _environmentShown = false;
    _setup.cart->DisableObstacle();
    Hide(_setup.cart->Object(), instantly);
    Hide(_setup.rewardView->Object(), instantly);
    Hide(*_setup.plate, instantly);
}

}  // namespace units
