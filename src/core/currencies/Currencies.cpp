/*
 * Changes balances in memory, announces them and copies them into the save field that each
 * subclass returns, with Add and Take both going through SetValue.
 */
#include "core/currencies/Currencies.h"

#include <limits>

#include "core/save/SaveFile.h"

namespace core {
namespace {

// Callers add in 64 bits before this clamp, so 2147483647 plus 1 stays 2147483647 instead of
// overflowing.
int Saturated(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CurrencySO::SetValue(int value) {
    // Stored before the event so that listeners read the new balance.
    _value = value;
    OnValueChanged.Invoke();
    Saved() = _value;  // A listener may have changed it again.
}

void CurrencySO::Add(int amount) {
    SetValue(Saturated(std::int64_t(_value) + amount));
}

void CurrencySO::Take(int amount) {
    SetValue(Saturated(std::int64_t(_value) - amount));
}

int& MoneySO::Saved() const {
    return SaveFile::Instance().money();
}

int& GoldNuggetsSO::Saved() const {
    return SaveFile::Instance().goldNuggets;
}

int& RvTicketsSO::Saved() const {
    return SaveFile::Instance().rvTickets;
}

int& SheriffBadgesSO::Saved() const {
    return SaveFile::Instance().sheriffBadges;
}

}  // namespace core
