/*
 * Shows balances on screen and reacts to their change events. A counter jumps or counts to the new
 * number, an activator hides its counter until the balance is positive, and a notification sums
 * recent changes of one sign. The event carries no value, so each handler reads the balance back
 * from the currency.
 */
#include "core/currencies/CurrencyViews.h"

#include <limits>

#include "core/common/NumberText.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace core {
namespace {

constexpr float kCountDuration = 1;

}  // namespace

void BaseCurrencyView::OnCreated() {
    IntSo().OnValueChanged.Subscribe(this, &BaseCurrencyView::OnValueChanged);
}

void BaseCurrencyView::OnFirstFrame() {
    // Loading a balance raises no event, so the first frame shows it directly and drops any count
    // already running.
    _count.Kill();
    Show(IntSo().Value());
}

void BaseCurrencyView::OnValueChanged() {
    const int value = IntSo().Value();
    if (!_setup.animation) return Show(value);
    if (value == std::numeric_limits<int>::max()) return;

    _count.Kill();
    // Starts from the number on screen, which Show records at each step: a change that comes when
    // a count from 0 to 100 has reached 40 goes on from 40.
    _count = Tween::Value(*this, double(_lastValue), value, kCountDuration, [this](double step) {
                 Show(int(std::round(step)));
             }).SetUnscaled();
}

void BaseCurrencyView::Show(int value) {
    _lastValue = value;
    _setup.text->SetText(PrettifyNumber(value));
}

void CurrencyViewActivator::ManualActivate() {
    if (SaveFileCurrencyActivated()) return;

    SaveFileCurrencyActivated() = true;
    _setup.view->Object().SetActive(true);
    DoPopUp(_setup.view->Object());
    RemoveComponent();
}

void CurrencyViewActivator::OnFirstFrame() {
    // The flag is set once the counter has been revealed, so a later start leaves the counter
    // alone and needs no activator.
    if (SaveFileCurrencyActivated()) return RemoveComponent();

    _setup.view->Object().SetActive(false);
    _setup.view->IntSo().OnValueChanged.Subscribe(this, &CurrencyViewActivator::OnValueChanged);
}

void CurrencyViewActivator::OnValueChanged() {
    if (_setup.view->IntSo().Value() > 0) ManualActivate();
}

bool& RvTicketsViewActivator::SaveFileCurrencyActivated() const {
    return SaveFile::Instance().rvTicketsActivated;
}

bool& SheriffBadgesViewActivator::SaveFileCurrencyActivated() const {
    return SaveFile::Instance().sheriffBadgesActivated;
}

void MoneyChangedNotificationUI::OnCreated() {
    if (_setup.scale) PopDownAtOnce(_setup.canvasGroup->Object());
    if (!_setup.currency) return;

    _prevValue = _setup.currency->Value();
    _setup.currency->OnValueChanged.Subscribe(this, &MoneyChangedNotificationUI::OnValueChanged);
}

void MoneyChangedNotificationUI::OnValueChanged() {
    // Widened first, because the difference of two ints may not fit in an int.
    const std::int64_t change = std::int64_t(_setup.currency->Value()) - _prevValue;
    const bool isPlus = change >= 0;
    // Gains of 50 and then 30 show +80, and a loss of 20 after them starts over at -20. An
    // unchanged balance counts as a gain of 0.
    _currentAmount = std::abs(change) + (isPlus == _lastWasPlus ? _currentAmount : 0);
    _lastWasPlus = isPlus;
    _prevValue = _setup.currency->Value();

    _setup.text->SetText((isPlus ? "+" : "-") + PrettifyNumber(double(_currentAmount)));
    _setup.text->SetTint(isPlus ? _setup.plusColor : _setup.minusColor);
    if (!_hideTween.IsActive()) Show();
}

void MoneyChangedNotificationUI::Show() {
    _hideTween = Tween::DelayedCall(*this, _setup.hideTimer, [this] { Hide(); }).SetUnscaled();
    if (_setup.scale) DoPulse(_setup.canvasGroup->Object());
    FadeTo(1);
}

void MoneyChangedNotificationUI::Hide() {
    if (_setup.scale) DoPopDown(_setup.canvasGroup->Object());
    FadeTo(0);
    // Without this reset the next change of the same sign would add to the total that was just
    // hidden.
    _currentAmount = 0;
}

void MoneyChangedNotificationUI::FadeTo(float alpha) {
    // Ends the running fade so that two of them never drive the alpha at once.
    _fadeTween.Kill();
    _fadeTween = _setup.canvasGroup->FadeTo(alpha, _setup.fadeDuration).SetEase(Ease::InOutQuad);
}

}  // namespace core
