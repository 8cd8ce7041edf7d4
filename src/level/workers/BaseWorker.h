#pragma once

#include "level/workers/IInteractor.h"

namespace engine {
class Animator;
}

namespace level {

/// Where one kind of item rests in the hands.
struct HoldingData {
    ResourceType Type{};
    Handle<GameObject> Point;
};

/// Anyone on foot who can hold one item and lead one animal. Items arc into and out of the hands, one flight at a time:
/// a new one cuts the last short, and that one's callback is never made.
class BaseWorker : public Component, public IInteractor, public IItemsHolder {
public:
    struct Setup {
        std::vector<HoldingData> holdingPoints;  ///< The first serves every kind that has none of its own.
        float holdingFlyDuration = 0.75f;
        /// Start, top and end of the arch. Each flight puts its own heights into the three keys.
        Curve holdingFlyYCurve{{{0, 0, 0, 5}, {0.5f, 1, 0, 0}, {1, 0, -5, 0}}};
        Curve holdingFlyTimeCurve = Curve::EaseInOut(0, 0, 1, 1);
        float holdingFlyYOffset = 1.5f;  ///< Of the arch's top, above its higher end.
        Handle<SimpleRope> rope;
        Handle<engine::Animator> animator;
    };

    explicit BaseWorker(Setup setup) : _setup(std::move(setup)) {}

    IItemsHolder& ItemsHolder() override { return *this; }
    bool CanInteract(const GameObject& /*with*/) const override { return true; }
    SimpleRope& Rope() const override { return *_setup.rope; }
    bool IsInteracting() const override { return _isInteracting; }
    void SetIsInteracting(bool interacting) override { _isInteracting = interacting; }
    bool IsBandit() const override { return false; }
    bool IsPlayer() const override { return false; }

    bool IsHolding() const override { return _isHolding; }
    ResourceType ItemType() const override { return _itemType; }
    Handle<GameObject> Item() const override { return _item; }
    void GiveToHolder(ResourceType itemType, GameObject& item, Action onComplete = {}) override;
    GameObject& TakeFromHolder(GameObject& dropPoint, OnTaken onComplete = {}) override;
    Event<> TakingFromHolder;

    virtual const HoldingData& GetHoldingPoint(ResourceType itemType) const;
    void HideHoldings(bool hidden);

    engine::Animator& Animator() const { return *_setup.animator; }

protected:
    void OnCreated() override;
    void OnDisabled() override;

    virtual void OnRopeStick(bool sticked);
    /// At the start and at the end of each flight.
    virtual void OnGiveToHolder() {}
    virtual void OnGivenToHolder() {}
    virtual void OnTakeFromHolder() {}
    virtual void OnTakenFromHolder() {}

    static const HoldingData& PointFor(const std::vector<HoldingData>& points, ResourceType itemType);

private:
    struct Arch;

    Routine FlyIn(Handle<GameObject> item, Handle<GameObject> hand, Action onComplete);
    Routine FlyOut(Handle<GameObject> item, Handle<GameObject> dropPoint);
    void CompleteTake();
    void StopFlight();

    Setup _setup;
    Handle<GameObject> _item;
    ResourceType _itemType{};
    RoutineHandle _moveRoutine;
    OnTaken _onMoveComplete;
    bool _isTaking = false;
    bool _isHolding = false;
    bool _isInteracting = false;
};

}  // namespace level
