#pragma once

#include "core/Game.h"

namespace economy {

/// Tells when the player is where new walls cannot close around him. Its object has the trigger.
class ExitTrigger final : public Component {
public:
    struct Setup {
        bool waitEnter = true;  ///< The volume is the safe place; otherwise it is the one to be out of.
    };

    explicit ExitTrigger(Setup setup) : _setup(setup) {}

    /// Read from where he is rather than from his last crossing: a player who has never set foot in a volume that he
    /// is to be out of is out of it already, so the walls that wait for him go up at once; waiting instead for a walk
    /// in and out again, which may never come, could hold the building's next stage back for good.
    bool IsPlayerInRightPlace() const { return _isPlayerInside == _setup.waitEnter; }
    Event<> OnExit;  ///< He has just come to the right place.

private:
    void OnTriggerEnter(Collider& other) override { OnCrossed(other, true); }
    void OnTriggerExit(Collider& other) override { OnCrossed(other, false); }

    void OnCrossed(const Collider& other, bool inside);

    Setup _setup;
    bool _isPlayerInside = false;
};

}  // namespace economy
