#pragma once

#include "core/currencies/Currencies.h"
#include "core/references/BaseRefSO.h"
#include "engine/base/Color.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace core {

/// A counter that shows one balance.
class BaseCurrencyView : public Component {
public:
    struct Setup {
        Handle<Text> text;
        Handle<GameObject> icon;
        bool animation = true;  ///< Counts to a new balance instead of jumping.
    };

    explicit BaseCurrencyView(Setup setup) : _setup(std::move(setup)) {}

    virtual IIntSO& IntSo() const = 0;
    /// What earnings fly to.
    GameObject& IconTransform() const { return *_setup.icon; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void OnValueChanged();
    void Show(int value);

    Setup _setup;
    int _lastValue = 0;
    Tween _count;
};

template <class Currency>
class CurrencyView final : public BaseCurrencyView {
public:
    using BaseCurrencyView::BaseCurrencyView;

    IIntSO& IntSo() const override { return Shared<Currency>(); }
};

using Money = CurrencyView<MoneySO>;
using GoldNuggetsView = CurrencyView<GoldNuggetsSO>;
using RvTicketsView = CurrencyView<RvTicketsSO>;
using SheriffBadgesView = CurrencyView<SheriffBadgesSO>;

using GoldNuggetsViewRefSO = BaseRefSO<GoldNuggetsView>;
using GoldNuggetsViewRefSetter = BaseRefSetter<GoldNuggetsView>;

/// Keeps a counter out of sight until the player first owns some of its currency, once in the life of the save. It
/// removes itself when that is done.
class CurrencyViewActivator : public Component {
public:
    struct Setup {
        Handle<BaseCurrencyView> view;
    };

    explicit CurrencyViewActivator(Setup setup) : _setup(std::move(setup)) {}

    /// Reveals the counter ahead of the first earnings.
    void ManualActivate();

private:
    virtual bool& SaveFileCurrencyActivated() const = 0;

    void OnFirstFrame() override;

    void OnValueChanged();

    Setup _setup;
};

class RvTicketsViewActivator final : public CurrencyViewActivator {
public:
    using CurrencyViewActivator::CurrencyViewActivator;

private:
    bool& SaveFileCurrencyActivated() const override;
};

class SheriffBadgesViewActivator final : public CurrencyViewActivator {
public:
    using CurrencyViewActivator::CurrencyViewActivator;

private:
    bool& SaveFileCurrencyActivated() const override;
};

/// The brief "+80" or "-20" beside a counter. Changes of one sign add up for as long as it shows.
class MoneyChangedNotificationUI final : public Component {
public:
    struct Setup {
        IIntSO* currency = nullptr;
        Handle<Text> text;
        Handle<CanvasGroup> canvasGroup;
        Color plusColor = kWhite;
        Color minusColor = kWhite;
        float hideTimer = 1;  ///< From the first change of a run.
        float fadeDuration = 0.15f;
        bool scale = true;  ///< Pops as well as fades.
    };

    explicit MoneyChangedNotificationUI(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnValueChanged();
    void Show();
    void Hide();
    void FadeTo(float alpha);

    Setup _setup;
    int _prevValue = 0;
    std::int64_t _currentAmount = 0;
    bool _lastWasPlus = false;
    Tween _hideTween;
    Tween _fadeTween;
};

}  // namespace core
