/*
 * Shows one kind of stock as an amount over its limit. UpdateAmount rewrites the text, then pulses
 * the row or retires it at zero. The limit is only stored when it changes, so a new one appears
 * with the next UpdateAmount.
 */
#include "core/widgets/StorageItemUI.h"

#include "core/common/NumberText.h"
#include "core/pops/Pops.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {
namespace {

constexpr Color kFullColor{1, 0, 0, 1};
constexpr float kRefreshPopDuration = 0.15f;

}  // namespace

void StorageItemUI::Init(const Sprite& icon) {
    _setup.icon->SetSprite(icon);
}

void StorageItemUI::UpdateAmount(int amount) {
    _amount = amount;
    ShowAmount();
    if (amount <= 0) return Retire();

    Object().SetActive(true);
    // A row already in the list gets the short pulse, one coming back the usual length.
    DoPulse(Object(), {.duration = _isActive ? kRefreshPopDuration : kPopDuration});
    _isActive = true;
}

void StorageItemUI::ShowAmount() {
    const bool isFull = _amount >= _maxStack;
    _setup.amount->SetText(isFull ? kFullText : PrettifyNumber(_amount) + "/" + PrettifyNumber(_maxStack));
    _setup.amount->SetTint(isFull ? kFullColor : kBlack);
}

void StorageItemUI::Retire() {
    // Repeated zeros must not raise OnRowDisabled again.
    if (!_isActive) return;

    _isActive = false;
    DoPopDown(Object()).OnComplete([this] {
        Object().SetActive(false);
        OnRowDisabled.Invoke();
    });
}

}  // namespace core
