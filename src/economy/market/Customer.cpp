/*
 * Leads a customer through an endless round: walk to a point, order, wait for the stock, buy,
 * leave, and come back at the entrance with a new look. The order belongs to the market, and this
 * class only reads it and advances its time. Two flags steer the round: one lets OnFrame run the
 * purchase, the other puts off new moves until the customer has left.
 */
#include "economy/market/Customer.h"

#include "core/pops/Pops.h"
#include "core/resources/AllResourcesData.h"
#include "core/save/SaveFile.h"
#include "economy/market/MarketController.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/carrying/BackpackController.h"

namespace economy {
namespace {

constexpr float kLookOvershoot = 1.2f;

float FillOf(const OrderData& order) {
    // An order without a duration shows a full bar instead of dividing by zero; 2 of 8 seconds
    // give 0.25.
    return order.Duration > 0 ? order.PassedTime / order.Duration : 1;
}

}  // namespace

void Customer::Init(MarketController& market, GameObject& exitPoint, GameObject& enterPoint, float customerSpeedMod) {
    _market = market;
    _exitPoint = exitPoint;
    _enterPoint = enterPoint;
    _customerSpeedMod = customerSpeedMod;
    _setup.agent->Warp(Position());
    // This sets the speed too, so it needs the modifier above and the initial speed read in
    // OnCreated.
    RandomizeModel();
}

void Customer::SetOrder() {
    _isInBuyProcess = false;
    _market->OpenOrder();
    ShowOrder();
    _market->OnAmountUpdated.Subscribe(this, &Customer::MarketOnAmountUpdated);
    // The stall may already hold enough, and then no update need come. The check follows the
    // subscription because StartBuyProcess removes it.
    MarketOnAmountUpdated();
}

void Customer::MoveTo(Handle<GameObject> point, float delay, Action onComplete) {
    if (_isExiting) {
        // Only the latest request is kept; MoveToExit runs it at the end.
        _afterExitAction = [=, this] { MoveTo(point, delay, onComplete); };
        return;
    }
    // Otherwise the former walk would go on setting its own destination and still call its
    // onComplete.
    _moveRoutine.Stop();
    _moveRoutine = StartRoutine(MoveRoutine(std::move(point), delay, std::move(onComplete)));
}

void Customer::OnCreated() {
    _setup.barBg->SetActive(false);
    _initialSpeed = _setup.agent->Speed();
    PopDownAtOnce(*_setup.iconParent);
}

void Customer::OnFrame() {
    // There is no animator until Init has picked a look.
    if (_customerInfo.Animator) _customerInfo.Animator->SetFloat("Speed", Length(_setup.agent->Velocity()));
    if (_isInBuyProcess) Buy();
}

void Customer::ShowOrder() {
    const OrderData& order = *_market->GetOrder();
    _setup.itemIcon->SetSprite(Shared<AllResourcesData>().IconOf(order.Type));
    _setup.amountText->SetText(std::to_string(order.Amount));
    _setup.durationBar->SetFillAmount(FillOf(order));
    DoPopUp(*_setup.iconParent);
}

void Customer::MarketOnAmountUpdated() {
    const OrderData* order = _market->GetOrder();
    // An order that still has the default type counts as none.
    if (_isInBuyProcess || !order || order->Type == OrderData().Type) return;
    if (_market->GetAmountOnStall(order->Type) >= order->Amount) StartBuyProcess();
}

void Customer::StartBuyProcess() {
    _setup.barBg->SetActive(true);
    _market->OnAmountUpdated.Unsubscribe(this, &Customer::MarketOnAmountUpdated);
    // A boost of 100 or more gives a duration of 0, never a negative one, and the next Buy
    // completes the order.
    _market->GetOrder()->Duration *= std::max(0.f, 1 - SaveFile::Instance().overallBoost / 100);
    _isInBuyProcess = true;
}

void Customer::Buy() {
    // If the order is gone there is nothing to wait for, and the customer goes on to leave.
    if (OrderData* order = _market->GetOrder()) {
        order->PassedTime += Time::Delta();
        _setup.durationBar->SetFillAmount(FillOf(*order));
        if (order->PassedTime < order->Duration) return;
    }
    CompleteOrder();
}

void Customer::CompleteOrder() {
    _setup.barBg->SetActive(false);
    _isInBuyProcess = false;
    DoPopDown(*_setup.iconParent);

    // The order leaves the save before it is paid, so that nobody who saves on hearing of the sale can keep it open.
    const std::shared_ptr<OrderData> order = _market->CloseOrder();
    if (!order) return OnGiven();
    // The callback holds a handle, since the customer may be gone by the time the items have been
    // given.
    _market->GiveItems(_customerInfo.Animator->Object(), *_customerInfo.Backpack, *order, [self = Handle(this)] {
        if (self) self->OnGiven();
    });
}

void Customer::OnGiven() {
    // Set before the market hears of it, so that a MoveTo made in answer waits for the return.
    _isExiting = true;
    StartRoutine(MoveToExit());
    _market->OnOrderComplete();
}

Routine Customer::WalkTo(Vec3 point) {
    _setup.agent->SetDestination(point);
    co_await Until([&] { return DistanceXZ(Position(), point) <= _setup.pointsRadiusPrecise; });
}

Routine Customer::MoveRoutine(Handle<GameObject> point, float delay, Action onComplete) {
    co_await Seconds(delay);
    co_await WalkTo(point->Position());
    for (float turned = 0; turned < 1; turned += Time::Delta() / _setup.rotationDuration) {
        // Each step starts from the rotation reached so far, so it covers a share of what remains:
        // at 0.5, half of it.
        Object().SetRotation(Slerp(Object().Rotation(), point->Rotation(), turned));
        co_await NextFrame();
    }
    if (onComplete) onComplete();
}

Routine Customer::MoveToExit() {
    co_await Seconds(_setup.delayBeforeExit);
    co_await WalkTo(_exitPoint->Position());
    const Tween vanishing = DoPopDown(_customerInfo.Animator->Object(), {.percent = kLookOvershoot});
    co_await vanishing;

    // Cleared before RandomizeModel, which may switch to another look with another backpack.
    _customerInfo.Backpack->ClearBackpack();
    _setup.agent->Warp(_enterPoint->Position());
    Object().SetRotation(_enterPoint->Rotation());
    RandomizeModel();
    // Must precede the kept move, or MoveTo would only put it off again. The exchange empties the
    // slot, so it runs once.
    _isExiting = false;
    if (const Action move = std::exchange(_afterExitAction, {})) move();
}

void Customer::RandomizeModel() {
    _customerInfo = Rng().Pick(_setup.models);
    for (const CustomerInfo& look : _setup.models) {
        look.Animator->Object().SetActive(look.Animator == _customerInfo.Animator);
    }
    DoPopUp(_customerInfo.Animator->Object(), {.percent = kLookOvershoot, .target = kOne});
    RandomizeSpeed();
}

void Customer::RandomizeSpeed() {
    const float pace = _setup.speedRandomness.GetRandom();
    _setup.agent->SetSpeed(_customerSpeedMod * pace * _initialSpeed);
    // The agent's speed grows with the whole modifier, but the animation's share stops at 2: with
    // a pace of 1.1, a modifier of 1 gives 0.55, and 2 or 3 gives 1.1.
    _customerInfo.Animator->SetFloat("SpeedMod", pace * std::min(1.f, _customerSpeedMod / 2));
    _customerInfo.Animator->SetFloat("IdleOffset", Rng().Value());
}

}  // namespace economy
