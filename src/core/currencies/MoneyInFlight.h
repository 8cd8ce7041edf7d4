#pragma once

#include <string>

namespace core {

/// Money on its way to the player, such as a reward whose notes are still in the air. It is noted among the ranch's
/// progress keys as soon as it sets off, and only while there is any, so that a game closed before it arrives pays it
/// at the ranch's next start.
class MoneyInFlight {
public:
    explicit MoneyInFlight(std::string key) : _key(std::move(key)) {}

    void SetOff(int amount) const;
    /// Part of what set off has arrived.
    void Arrive(int amount) const;
    /// Whatever an earlier game left in the air. Called once the ranch's money is loaded.
    void ArriveOwed() const;

private:
    std::string _key;
};

}  // namespace core
