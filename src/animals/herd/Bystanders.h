#pragma once

#include "core/Game.h"

namespace level {
class FillBarInteractable;
class IInteractor;
}  // namespace level

namespace animals {

/// The units standing at an animal or at the hay, in order of arrival, and the one among them whose turn it is. That
/// one has claimed the bar, and can start nothing else until its turn is ended.
class Bystanders {
public:
    explicit Bystanders(Handle<level::FillBarInteractable> bar) : _bar(std::move(bar)) {}

    /// Colliders that belong to no unit are ignored, and so is one sent away until he takes a step or leaves.
    void Add(Collider& collider);
    /// Ends the turn of a unit that leaves.
    void Remove(Collider& collider);
    /// Ends his turn, and he counts again once he has moved: so an animal just let go is not roped again at once by
    /// whoever stands beside her, but by his next stop there.
    void SendAway(Collider& collider);
    bool Contains(Collider& collider) const;

    /// The first unit with free hands that is ready to deal with `offer`, or none.
    Collider* FindReady(const GameObject& offer, bool needsFreeRope) const;

    level::IInteractor* Current() const { return _current.Get(); }
    void StartTurn(Collider& collider);
    /// Gives the turn to a unit that does not wait for the bar.
    void Seize(level::IInteractor& unit);
    void EndTurn();
    /// Ends the turn of a unit that can no longer deal with `offer`, and says whether one was under way.
    bool WatchTurn(const GameObject& offer);

private:
    Handle<level::FillBarInteractable> _bar;
    OrderedMap<Handle<Collider>, Handle<level::IInteractor>> _units;
    Handle<level::IInteractor> _current;
    /// Each with where he stood when sent away.
    std::vector<std::pair<Handle<Collider>, Vec3>> _sentAway;
};

}  // namespace animals
