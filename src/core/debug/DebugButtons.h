/*
 * Provides click handlers that add currency or change the debug time factor. The currency buttons
 * share one template and call Add on the shared balance, so a click is announced and mirrored to
 * the save like other changes. SpeedButton and SlowmoToggler write the same time factor, so each
 * acts on what the other left.
 */
#pragma once

#include "core/currencies/Currencies.h"

// The developer's cheats. Each is bound to a button of the debug panel.

namespace core {

template <class Currency, int kAmount>
class CurrencyDebugButton final : public Component {
public:
    struct Setup {
        int amount = kAmount;
    };

    explicit CurrencyDebugButton(Setup setup = {kAmount}) : _setup(setup) {}

    void OnClick() { Shared<Currency>().Add(_setup.amount); }

private:
    Setup _setup;
};

using MoneyButton = CurrencyDebugButton<MoneySO, 100>;
using GoldenNuggetsButton = CurrencyDebugButton<GoldNuggetsSO, 100>;
using DebugRvTicketsButton = CurrencyDebugButton<RvTicketsSO, 1>;
using SheriffBadgesDebugButton = CurrencyDebugButton<SheriffBadgesSO, 1>;

class SpeedButton final : public Component {
public:
    struct Setup {
        float value = 0.1f;
        bool set = false;  ///< Makes the value the game's speed, instead of adding it.
    };

    explicit SpeedButton(Setup setup) : _setup(setup) {}

    void OnClick() {
        // Adding stops at 0: a factor of 0.05 with a value of -0.1 gives 0. A value that is set is
        // passed on unclamped.
        Time::SetDebugFactor(_setup.set ? _setup.value : std::max(0.f, Time::DebugFactor() + _setup.value));
    }

private:
    Setup _setup;
};

class SlowmoToggler final : public Component {
public:
    void Slowmo(bool slowmo) { Time::SetDebugFactor(slowmo ? kSlowScale : 1); }
    bool IsSlow() const { return Time::DebugFactor() == kSlowScale; }

private:
    static constexpr float kSlowScale = 0.25f;
};

}  // namespace core
