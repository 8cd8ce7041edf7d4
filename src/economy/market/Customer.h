#pragma once

#include "core/common/Ranges.h"

namespace engine {
class Animator;
class Image;
class NavAgent;
class Text;
}  // namespace engine

namespace level {
class BackpackController;
}

namespace economy {

class MarketController;

/// One of the looks that a customer can come in.
struct CustomerInfo {
    Handle<engine::Animator> Animator;  ///< On the look's root.
    Handle<level::BackpackController> Backpack;
};

/// Someone in the market's queue. At the counter they show the market's order, wait for the stall to hold it and buy
/// it; then they carry it off and come back to the end of the queue as somebody else.
class Customer final : public Component {
public:
    struct Setup {
        Handle<NavAgent> agent;
        std::vector<CustomerInfo> models;
        Handle<GameObject> iconParent;  ///< The bubble with the four below.
        Handle<Image> itemIcon;
        Handle<Text> amountText;
        Handle<Image> durationBar;
        Handle<GameObject> barBg;
        float pointsRadiusPrecise = 0.25f;
        float rotationDuration = 0.5f;
        FloatRange speedRandomness{2, 4};  ///< Multiplies the agent's speed.
        float delayBeforeExit = 0.5f;
    };

    explicit Customer(Setup setup) : _setup(std::move(setup)) {}

    void Init(MarketController& market, GameObject& exitPoint, GameObject& enterPoint, float customerSpeedMod);

    /// Takes up the market's order, and waits for the goods or starts buying.
    void SetOrder();
    bool IsInBuyProcess() const { return _isInBuyProcess; }
    /// Walks there after `delay` and turns the way the point does. Whoever is walking out finishes that first.
    void MoveTo(Handle<GameObject> point, float delay, Action onComplete = {});

    const CustomerInfo& Look() const { return _customerInfo; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void ShowOrder();
    void MarketOnAmountUpdated();
    void StartBuyProcess();
    void Buy();
    void CompleteOrder();
    void OnGiven();

    Routine WalkTo(Vec3 point);
    Routine MoveRoutine(Handle<GameObject> point, float delay, Action onComplete);
    Routine MoveToExit();
    void RandomizeModel();
    void RandomizeSpeed();

    Setup _setup;
    Handle<MarketController> _market;
    Handle<GameObject> _exitPoint;
    Handle<GameObject> _enterPoint;
    CustomerInfo _customerInfo;
    float _initialSpeed = 0;
    float _customerSpeedMod = 1;
    bool _isInBuyProcess = false;
    bool _isExiting = false;
    RoutineHandle _moveRoutine;
    Action _afterExitAction;
};

}  // namespace economy
