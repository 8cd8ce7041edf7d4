#pragma once

#include "core/Game.h"

namespace core {
class IIntSO;
struct IntEvent;
}  // namespace core

namespace animals {
class IFeeder;
}

namespace progression {

/// Reports every rise of a currency on a counter channel, by how much it rose. Spending is not reported; it lowers the
/// mark from which the next rise is counted.
class EarnCurrencyMissionTracker final : public Component {
public:
    struct Setup {
        IIntSO* currency = nullptr;
        IntEvent* earned = nullptr;
    };

    explicit EarnCurrencyMissionTracker(Setup setup) : _setup(setup) {}

private:
    void OnCreated() override;
    void OnChanged();

    Setup _setup;
    int _previousValue = 0;
};

using EarnMoneyMissionTracker = EarnCurrencyMissionTracker;
using EarnNuggetsMissionTracker = EarnCurrencyMissionTracker;

/// Reports each item of food that the player himself puts into a trough or a bird feeder, wherever on the ranch and
/// whenever it was bought.
class FeedAnimalsMissionTracker final : public Component {
public:
    struct Setup {
        IntEvent* feedAnimalsEvent = nullptr;
    };

    explicit FeedAnimalsMissionTracker(Setup setup) : _setup(setup) {}

private:
    void OnCreated() override;
    void OnFrame() override;
    void Watch();

    Setup _setup;
    std::vector<Handle<Component>> _feeders;
    double _nextLook = 0;
};

}  // namespace progression
