/*
 * Attaches reactions to a pile's events: a sign that grows and pulses when the pile is full,
 * progress calls, and tutorial reports. The sign follows arrivals from carriers and producers
 * alike, whereas progress and tutorial listen to `OnItemAdded`, which a producer's delivery does
 * not raise.
 */
#include "level/piles/WarehouseListeners.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"

namespace level {
namespace {

constexpr float kPulseScale = 1.25f;
constexpr float kPulseDuration = 1;

}  // namespace

void WarehouseMaxView::OnCreated() {
    PopDownAtOnce(Object());
    _warehouse->OnItemAdded.Subscribe(this, &WarehouseMaxView::ShowIfFull);
    _warehouse->OnAddedFromFactory.Subscribe(this, &WarehouseMaxView::ShowIfFull);
    _warehouse->OnItemRemoved.Subscribe(this, &WarehouseMaxView::Hide);
}

void WarehouseMaxView::ShowIfFull() {
    // Further arrivals on a full pile must not restart the animation.
    if (_visible || _warehouse->CanAdd()) return;
    _visible = true;
    Object().KillTweens();
    Object().ScaleTo(1, kPopDuration).OnComplete([this] {
        Object().ScaleTo(kPulseScale, kPulseDuration).SetEase(Ease::InOutQuad).SetLoops(kForever, Loop::BackAndForth);
    });
}

void WarehouseMaxView::Hide() {
    // Most removals come from a pile that was not full, and then there is no sign to pop down.
    if (!std::exchange(_visible, false)) return;
    Object().KillTweens();
    DoPopDown(Object());
}

WareHouseAddSimpleProgressCaller::WareHouseAddSimpleProgressCaller(Warehouse& warehouse, Setup setup)
    : SimpleProgressCaller(std::move(setup)) {
    warehouse.OnItemAdded.Subscribe(this, &SimpleProgressCaller::Call);
}

WareHouseRemoveSimpleProgressCaller::WareHouseRemoveSimpleProgressCaller(Warehouse& warehouse, Setup setup)
    : SimpleProgressCaller(std::move(setup)) {
    warehouse.OnItemRemoved.Subscribe(this, &SimpleProgressCaller::Call);
}

WarehouseListener::WarehouseListener(const Setup& setup) {
    const auto report = [this](Event<>& event, const std::string& step) {
        // The step is copied into the callback, since `setup` may be gone when the event fires.
        if (!step.empty()) event.Subscribe(this, [step] { Shared<TutorialProgressEvent>().Invoke(step); });
    };
    report(setup.warehouse->OnItemAdded, setup.tutorialOnAdd);
    report(setup.warehouse->OnItemRemoved, setup.tutorialOnRemove);
}

}  // namespace level
