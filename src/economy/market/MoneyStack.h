#pragma once

#include "level/piles/Warehouse.h"

namespace level {
class SimpleProgressCaller;
}

namespace economy {

/// The market's takings, which the player collects by walking into them. The saved amount is the truth; the banknotes
/// are only a picture of it, as far as the pile has room. Its object has the trigger.
class MoneyStack : public level::Warehouse {
public:
    struct Setup {
        level::Warehouse::Setup base;                        ///< Its item is a `MoneyItem`, and it has no save id.
        Curve moveCurve = Curve::Linear(0, 0.1f, 6, 0.05f);  ///< Seconds between banknotes, by those moved so far.
        float takeDuration = 1;                              ///< Speeds up the clock that the curve is read against.
        Handle<level::SimpleProgressCaller> onTakeProgress;
    };

    explicit MoneyStack(Setup setup) : Warehouse(std::move(setup.base)), _setup(std::move(setup)) {}

    virtual int SavedStack() const;
    virtual void SetSavedStack(int amount);

    /// Adds money, and throws `visualAmount` banknotes onto the pile from where `from` stands.
    void Add(int amount, int visualAmount, Handle<GameObject> from);
    /// `Add` in two steps, for a sale that takes a while. Reserved money is saved, so that no quit can lose it, but
    /// cannot be collected until it is released.
    void Reserve(int amount);
    void Release(int amount, int visualAmount, Handle<GameObject> from);

    /// Credits the player at once, and sends the banknotes after the money.
    void GiveToPlayer();

private:
    void OnFrame() override;
    void OnDisabled() override { _playerIn = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void LoadItems() override;
    bool CanMove(float& timer, int moved) const;
    Routine DropBanknotes(int count, Handle<GameObject> from);
    Routine HandOverBanknotes();

    Setup _setup;
    int _reserved = 0;
    bool _playerIn = false;
    RoutineHandle _routine;
};

}  // namespace economy
