#pragma once

#include "core/Game.h"

namespace core {

/// Something that a level reads anew from the save when it starts.
class ILoadable {
public:
    virtual ~ILoadable() = default;
    virtual void Load() = 0;
};

/// A number that others watch.
class IIntSO {
public:
    virtual ~IIntSO() = default;
    virtual int Value() const = 0;

    /// After every write, even of the same value.
    Event<> OnValueChanged;
};

/// A balance of the player's, such as `Shared<MoneySO>()`. Every change is announced and then mirrored into the saved
/// state. There is no floor: whoever spends checks the balance first.
class CurrencySO : public IIntSO, public ILoadable {
public:
    int Value() const override { return _value; }
    void SetValue(int value);
    /// Both stop at the ends of the number's range instead of wrapping round.
    void Add(int amount);
    void Take(int amount);

    /// Takes the saved balance without announcing it.
    void Load() override { _value = Saved(); }

private:
    virtual int& Saved() const = 0;

    int _value = 0;
};

/// Each ranch has its own money; the other three go with the player.
class MoneySO final : public CurrencySO {
    int& Saved() const override;
};

class GoldNuggetsSO final : public CurrencySO {
    int& Saved() const override;
};

/// Spent through `TicketsService`.
class RvTicketsSO final : public CurrencySO {
    int& Saved() const override;
};

class SheriffBadgesSO final : public CurrencySO {
    int& Saved() const override;
};

}  // namespace core
