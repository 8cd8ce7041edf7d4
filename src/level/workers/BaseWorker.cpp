/*
 * Flies an item between the world and a worker's hands along an arch, one coroutine at a time.
 * `GiveToHolder` and `TakeFromHolder` set the holding flag at once and stop the running flight
 * before starting their own; the routine then places the item each frame and, on landing, clears
 * its handle and calls back. `CompleteTake` finishes a take, whether the item landed or the worker
 * was disabled midway.
 */
#include "level/workers/BaseWorker.h"

#include "engine/animation/Animator.h"
#include "level/ropes/SimpleRope.h"

namespace level {

/// The path of one flight.
struct BaseWorker::Arch {
    Arch(const Setup& setup, const GameObject& item, float endHeight)
        : start(item.Position()), startRotation(item.Rotation()), heights(setup.holdingFlyYCurve) {
        heights.keys.at(0).value = start.y;
        // From a start at 0 to a hand at 1, with an offset of 1.5, the arch peaks at 2.5.
        heights.keys.at(1).value = std::max(start.y, endHeight) + setup.holdingFlyYOffset;
        EndAt(endHeight);
    }

    void EndAt(float height) { heights.keys.at(2).value = height; }

    void Place(GameObject& item, float progress, Vec3 end, Quat endRotation) const {
        Vec3 position = Lerp(start, end, progress);
        position.y = heights.Evaluate(progress);
        item.SetPositionAndRotation(position, Slerp(startRotation, endRotation, progress));
    }

    Vec3 start;
    Quat startRotation;
    Curve heights;
};

void BaseWorker::GiveToHolder(ResourceType itemType, GameObject& item, Action onComplete) {
    OnGiveToHolder();
    Animator().SetBool("Delivery", true);
    _item = item;
    _itemType = itemType;
    _isHolding = true;
    StopFlight();
    _moveRoutine = StartRoutine(FlyIn(item, GetHoldingPoint(itemType).Point, std::move(onComplete)));
}

GameObject& BaseWorker::TakeFromHolder(GameObject& dropPoint, OnTaken onComplete) {
    TakingFromHolder.Invoke();
    OnTakeFromHolder();
    Animator().SetBool("Delivery", false);
    _isHolding = false;
    GameObject& item = *_item;
    item.SetParent(nullptr);

    // Must come before `_isTaking` is set, since it clears that flag.
    StopFlight();
    _onMoveComplete = std::move(onComplete);
    _isTaking = true;
    _moveRoutine = StartRoutine(FlyOut(item, dropPoint));
    return item;
}

const HoldingData& BaseWorker::GetHoldingPoint(ResourceType itemType) const {
    return PointFor(_setup.holdingPoints, itemType);
}

void BaseWorker::HideHoldings(bool hidden) {
    for (const HoldingData& holding : _setup.holdingPoints) holding.Point->SetActive(!hidden);
    if (_isHolding) Animator().SetBool("Delivery", !hidden);
}

void BaseWorker::OnCreated() {
    Rope().OnStick.Subscribe(this, &BaseWorker::OnRopeStick);
}

void BaseWorker::OnDisabled() {
    // Read first, because `StopFlight` resets it.
    const bool wasTaking = _isTaking;
    StopFlight();
    // Whoever waits for the item still gets it, unless the whole ranch is going.
    if (wasTaking && _item && !_item->IsBeingDestroyed()) CompleteTake();
}

void BaseWorker::OnRopeStick(bool sticked) {
    Animator().SetBool("Rope", sticked);
}

const HoldingData& BaseWorker::PointFor(const std::vector<HoldingData>& points, ResourceType itemType) {
    for (const HoldingData& holding : points) {
        if (holding.Type == itemType) return holding;
    }
    // An empty list throws here.
    return points.at(0);
}

Routine BaseWorker::FlyIn(Handle<GameObject> item, Handle<GameObject> hand, Action onComplete) {
    Arch arch(_setup, *item, hand->Position().y);
    bool pastMiddle = false;
    for (float t = 0; t < 1;) {
        t += Time::Delta() / _setup.holdingFlyDuration;
        // The hand moves with the worker, so its height is read once more past halfway, when with
        // the default curves only the descent is left to bend and the item does not jump.
        if (t >= 0.5f && !std::exchange(pastMiddle, true)) arch.EndAt(hand->Position().y);
        arch.Place(*item, _setup.holdingFlyTimeCurve.Evaluate(t), hand->Position(), hand->Rotation());
        co_await NextFrame();
        if (!item) co_return;
    }
    item->SetParent(hand.Get());
    item->SetLocalPosition(kZero);
    item->SetLocalRotation(kNoRotation);
    // Cleared before the callback, so that a flight started in there keeps its own handle.
    _moveRoutine = {};
    if (onComplete) onComplete();
    OnGivenToHolder();
}

Routine BaseWorker::FlyOut(Handle<GameObject> item, Handle<GameObject> dropPoint) {
    // Copied up front, so the flight still has its end if the drop point is destroyed on the way;
    // the item then keeps its own rotation.
    const Vec3 end = dropPoint->Position();
    const Arch arch(_setup, *item, end.y);
    for (float t = 0; t < 1;) {
        t += Time::Delta() / _setup.holdingFlyDuration;
        const Quat endRotation = dropPoint ? dropPoint->Rotation() : item->Rotation();
        arch.Place(*item, _setup.holdingFlyTimeCurve.Evaluate(t), end, endRotation);
        co_await NextFrame();
        if (!item) co_return;
    }
    _moveRoutine = {};
    CompleteTake();
}

void BaseWorker::CompleteTake() {
    _isTaking = false;
    // The member is emptied before the call, so a callback that starts another take does not have
    // its new one wiped.
    if (const OnTaken onComplete = std::exchange(_onMoveComplete, {})) onComplete(*_item);
    OnTakenFromHolder();
}

void BaseWorker::StopFlight() {
    _moveRoutine.Stop();
    _isTaking = false;
}

}  // namespace level
