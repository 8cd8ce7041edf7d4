#pragma once

#include "level/trolley/TrolleyCar.h"

namespace level {

/// The trolley that brings the player to a ranch he has never been to. It rolls up, everybody jumps off, the passengers
/// stroll away, and it shrinks to nothing, leaving a sign for a while. On later visits it is not there.
class IncomingTrolley final : public Component {
public:
    struct Setup {
        Handle<TrolleyCar> car;
        std::vector<Handle<Animator>> passengers;
        Handle<GameObject> comeInPoint;
        float comeInDuration = 2;
        Handle<GameObject> playerExitPoint;
        Handle<GameObject> comeInRandomPoint;  ///< The passengers walk off to somewhere around it.
        Handle<GameObject> sign;
    };

    explicit IncomingTrolley(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Routine ComeIn();
    Routine Unload();
    void WalkOff(const TrolleyCar::Rider& passenger) const;

    Setup _setup;
    bool _isComeInInProgress = false;
};

}  // namespace level
