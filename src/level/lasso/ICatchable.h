#pragma once

#include "core/Game.h"

namespace level {

class LassoTarget;

/// Someone that a lasso can catch: a bandit. It is found on the object of his collider.
class ICatchable {
public:
    virtual ~ICatchable() = default;

    virtual level::LassoTarget& LassoTarget() const = 0;
    /// While his captor is in a cut scene he stands still, without the line.
    virtual void Pause(bool paused) = 0;

    // For the prison

    /// In nuggets.
    virtual int Reward() const = 0;
    /// Walks him to his place behind bars.
    virtual void MoveTo(GameObject& point, Action onComplete) = 0;
    /// He leaves the game a while later.
    virtual void Remove() = 0;

    Event<ICatchable&> OnPrisoned;
    Event<ICatchable&> OnExit;  ///< He got away.
    Event<ICatchable&> Caught;
};

/// Everyone who can be caught now. Each signs up by himself, and off again when a throw at him begins.
struct CatchableListSO {
    /// The latest last, without those who are gone.
    std::vector<Handle<ICatchable>>& List() {
        std::erase_if(_list, [](const Handle<ICatchable>& catchable) { return !catchable; });
        return _list;
    }

private:
    std::vector<Handle<ICatchable>> _list;
};

/// Whoever throws a lasso, as his target and his loop see him.
class ILassoCatcher {
public:
    virtual ~ILassoCatcher() = default;

    /// Where the lines of those he holds begin.
    virtual GameObject& StickPoint() const = 0;
    /// Where a line begins during a throw.
    virtual GameObject& HoldPoint() const = 0;
    /// From the end of aiming until the catch.
    virtual bool HasTarget() const = 0;
    virtual bool IsPlayer() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsMounted() const = 0;
    virtual float GetSpeed() const = 0;
    virtual void UnCatch(ICatchable& target) = 0;
};

}  // namespace level
