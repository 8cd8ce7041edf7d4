/*
 * Turns throws of seed into sown cells. A field calls SetGrid, which sets the pace and starts the
 * animation; each throw in that animation comes back through OnSowed to Sow, where player and
 * worker differ.
 */
#include "economy/fields/Sowers.h"

#include "core/pops/Pops.h"
#include "core/sound/Sounds.h"
#include "economy/fields/GardenGrid.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "level/player/Player.h"
#include "platform/Haptics.h"

namespace economy {

void SowerAnimations::EnableSowing(bool on) {
    on ? DoPopUp(*_setup.bag) : DoPopDown(*_setup.bag);
    _setup.animator->SetBool("Sowing", on);
    const auto blend = [this](float weight) {
        _setup.animator->SetLayerWeight("SowingLegs", weight);
        _setup.animator->SetLayerWeight("Legs", 1 - weight);
    };
    // Two blends at once would fight over the same weights.
    _blend.Kill();
    _blend = Tween::Value(*this, on ? 0.f : 1.f, on ? 1 : 0, _setup.layerChangeTime, blend).SetEase(Ease::Linear);
}

void SowerAnimations::OnCreated() {
    _setup.bag->SetActive(true);
    PopDownAtOnce(*_setup.bag);
    _setup.animator->On("OnSowedAnimation").Subscribe(this, [this] { OnSowed.Invoke(); });
}

// The normal speed is kept as a maximum, which also covers stepping straight from one field to
// another: with 4 stored and a sowing pace of 2 read, 4 stays.
void Sower::SetGrid(GardenGrid* grid) {
    if (!_grid && !grid) return;
    _grid = grid;
    NavAgent& agent = *_setup.agent;
    // An upgrade may have come since. Only on the way in: on the way out the agent still has the sowing pace.
    if (grid) _initialSpeed = std::max(_initialSpeed, agent.Speed());
    agent.SetSpeed(grid ? _setup.sowAgentSpeed : _initialSpeed);
    _setup.sowerAnimations->EnableSowing(grid != nullptr);
}

bool Sower::CanReach(const GardenCell& cell) const {
    return cell.HasState(GardenCellState::Plowed) && DistanceXZ(cell.Position(), Position()) <= _setup.rangeToSow;
}

void Sower::OnCreated() {
    _initialSpeed = _setup.agent->Speed();
    _setup.sowerAnimations->OnSowed.Subscribe(this, [this] {
        if (_grid) Sow();
    });
}

bool PlayerSower::CanSow(const GardenGrid& grid) const {
    return Grid() != &grid && _setup.player->CanSow();
}

// Clearing the grid alone would let a round in progress run on, since SowCells holds its own
// handle.
void PlayerSower::StopSow() {
    _sowRoutine.Stop();
    SetGrid(nullptr);
}

void PlayerSower::Sow() {
    // A new throw starts again from the first cell; those already sown fail CanReach and are
    // passed over.
    _sowRoutine.Stop();
    _sowRoutine = StartRoutine(SowCells(Grid()));
}

Routine PlayerSower::SowCells(Handle<GardenGrid> grid) {
    for (const Handle<GardenCell>& cell : grid->GetCells()) {
        if (!CanReach(*cell)) continue;
        Sounds::Play(SoundType::Drop, Sounds::RunPitch(_counter++));
        Shared<platform::Haptics>().Play();
        cell->SetState(GardenCellState::Sowing);
        co_await Seconds(_setup.sowRate.GetRandom());
    }
}

void SowerWorker::Sow() {
    if (!CanDropSow) return;
    // Sowing the last plowed cell makes the field clear Grid() in mid-loop. The list is fetched
    // only once, so the loop can finish.
    for (const Handle<GardenCell>& cell : Grid()->GetCells()) {
        if (CanReach(*cell)) cell->SetState(GardenCellState::Sowing);
    }
}

}  // namespace economy
