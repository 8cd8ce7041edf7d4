/*
 * Keeps the units within reach of one offer and gives the turn to one of them. Add files arrivals,
 * FindReady picks the first that is able, and StartTurn or Seize makes it _current and marks the
 * bar busy; Remove, SendAway and WatchTurn lead back to EndTurn, which undoes both. Units sent
 * away wait in a second list that Add consults, so being reported again does not bring them
 * straight back.
 */
#include "animals/herd/Bystanders.h"

#include "core/common/Extensions.h"
#include "engine/physics/Collider.h"
#include "level/ropes/SimpleRope.h"
#include "level/workers/IInteractor.h"
#include "level/zones/FillBarInteractable.h"

namespace animals {
namespace {

/// Farther than the crowd nudges someone who stands still.
constexpr float kStep = 0.3f;

}  // namespace

void Bystanders::Add(Collider& collider) {
    _units.RemoveIf([](const auto& entry) { return !entry.first; });
    // An entry lapses once its unit is gone or has moved beyond kStep: a nudge of 0.1 keeps him
    // out, a walk of 0.5 lets him in within this same call.
    std::erase_if(_sentAway, [&](const auto& sent) {
        return !sent.first || !IsInRangeXZ(sent.first->Position(), sent.second, kStep);
    });
    if (std::ranges::any_of(_sentAway, [&](const auto& sent) { return sent.first == &collider; })) return;
    if (auto* unit = collider.Object().Find<level::IInteractor>()) _units[collider] = unit;
}

void Bystanders::Remove(Collider& collider) {
    std::erase_if(_sentAway, [&](const auto& sent) { return !sent.first || sent.first == &collider; });
    const Handle<level::IInteractor>* unit = _units.Find(&collider);
    if (!unit) return;
    // Compared before the removal, because unit points into _units.
    if (*unit == _current) EndTurn();
    _units.Remove(&collider);
}

void Bystanders::SendAway(Collider& collider) {
    if (const Handle<level::IInteractor>* unit = _units.Find(&collider); unit && *unit == _current) EndTurn();
    _units.Remove(&collider);
    _sentAway.emplace_back(collider, collider.Position());
}

bool Bystanders::Contains(Collider& collider) const {
    return _units.Contains(&collider);
}

Collider* Bystanders::FindReady(const GameObject& offer, bool needsFreeRope) const {
    for (const auto& [collider, unit] : _units) {
        if (!collider || !unit || unit->IsInteracting() || unit->ItemsHolder().IsHolding()) continue;
        if (needsFreeRope && unit->Rope().GetAnimal()) continue;
        if (unit->CanInteract(offer)) return collider.Get();
    }
    return nullptr;
}

void Bystanders::StartTurn(Collider& collider) {
    _current = _units.At(&collider);
    _current->SetIsInteracting(true);
    _bar->IsBusy = true;
    _bar->StartInteract();
}

void Bystanders::Seize(level::IInteractor& unit) {
    EndTurn();
    _current = unit;
    _bar->IsBusy = true;
}

void Bystanders::EndTurn() {
    _bar->StopInteract();
    _bar->IsBusy = false;
    if (_current) _current->SetIsInteracting(false);
    _current = nullptr;
}

bool Bystanders::WatchTurn(const GameObject& offer) {
    if (!_bar->IsBusy) return false;
    // A unit destroyed in mid-turn leaves _current empty and the bar still busy, so that ends the
    // turn too. The call that ends it still returns true.
    if (!_current || !_current->CanInteract(offer)) EndTurn();
    return true;
}

}  // namespace animals
