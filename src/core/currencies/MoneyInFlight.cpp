/*
 * Keeps undelivered money as one sum under a progress key, which SetOff raises and Arrive lowers
 * while paying the balance.
 */
#include "core/currencies/MoneyInFlight.h"

#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"

namespace core {

void MoneyInFlight::SetOff(int amount) const {
    if (amount > 0) SaveFile::Instance()._progress()[_key] += amount;
}

void MoneyInFlight::Arrive(int amount) const {
    auto& keys = SaveFile::Instance()._progress();
    // With 50 and 30 under way, an arrival of 50 leaves 30, and the next removes the key.
    if ((keys[_key] -= amount) <= 0) keys.Remove(_key);
    Shared<MoneySO>().Add(amount);
}

void MoneyInFlight::ArriveOwed() const {
    if (const int owed = SaveFile::Instance().GetProgress(_key); owed > 0) Arrive(owed);
}

}  // namespace core
