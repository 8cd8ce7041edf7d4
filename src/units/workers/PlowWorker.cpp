/*
 * Alternates between sowing on foot and riding the plow car. On foot, each frame drops work that
 * is done, looks for more if there is none, and walks to the cell or the car; Enter and Exit then
 * hand control to the car and back. At most one of _currentGrid and _currentCell is set by a
 * search, since FindWork runs only when both are empty.
 */
#include "units/workers/PlowWorker.h"

#include "core/pops/Pops.h"
#include "core/tuning/UnitSettings.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/fields/GardenGrid.h"
#include "economy/fields/Sowers.h"
#include "engine/navigation/NavAgent.h"
#include "level/workers/Seating.h"
#include "units/workers/WorkerLegs.h"

namespace units {

using economy::GardenGrid;

void PlowWorker::Enter(level::IPlowCar& car) {
    _isInCar = true;
    // The legs go off before the agent they steer, and Exit turns them on in the reverse order, so
    // they do not run on a disabled agent.
    _setup.legs->SetEnabled(false);
    _setup.legs->Agent().SetEnabled(false);
    _setup.sowerWorker->CanDropSow = false;
    _seating = level::SitDown(Object(), car.Seat());
    level::BlendIntoCart(_setup.legs->Animator(), true);
    DoPopUp(*_setup.stick, {.target = kOne});
}

void PlowWorker::Exit(level::IPlowCar& /*car*/) {
    _isInCar = false;
    // Forgetting the field makes the next frame search afresh, and sowing what was just plowed
    // then comes first.
    _currentGrid = nullptr;
    // The seating tween has to end before he is detached, or it could go on moving him.
    _seating.Kill();
    Object().SetParent(nullptr);
    Object().SetLocalScale(1);
    level::BlendIntoCart(_setup.legs->Animator(), false);
    DoPopDown(*_setup.stick);
    _setup.sowerWorker->CanDropSow = true;
    _setup.legs->Agent().SetEnabled(true);
    _setup.legs->SetEnabled(true);
}

float PlowWorker::GetSpeed() const {
    return _setup.settings->PlowingCarSpeed;
}

void PlowWorker::OnCreated() {
    PopDownAtOnce(*_setup.stick);
    _setup.sowerWorker->SetRangeToSow(_setup.settings->RangeToShow);
    _setup.sowerWorker->SetSowAgentSpeed(_setup.settings->SowNavAgentSpeed);
}

void PlowWorker::OnFrame() {
    // The agent is disabled in the car, so no destination may be set.
    if (_isInCar) return;
    DropFinishedWork();
    if (!_currentGrid && !_currentCell) FindWork();

    WorkerLegs& legs = *_setup.legs;
    // The sower hands back the speed from before an upgrade that was bought while he sowed.
    if (!_setup.sowerWorker->Grid()) legs.ResumeSpeed();
    if (_currentCell) return legs.WalkTo(_currentCell->Position());
    _currentGrid ? legs.WalkTo(_currentGrid->Car().EnterPos()) : legs.GoIdle();
}

void PlowWorker::DropFinishedWork() {
    if (_currentGrid && !_currentGrid->CanPlow(false)) _currentGrid = nullptr;
    if (_currentCell && !_currentCell->HasState(GardenCellState::Plowed)) _currentCell = nullptr;
}

void PlowWorker::FindWork() {
    std::vector<Handle<GardenGrid>>& grids = _setup.grids;
    const auto bringToFront = [&](auto hasWork) {
        const auto found = std::find_if(grids.begin(), grids.end(), [&](const Handle<GardenGrid>& grid) {
            return grid->Object().IsActive() && hasWork(*grid);
        });
        if (found == grids.end()) return false;
        // Moves the field found to the front and keeps the order of the rest: A, B, C with work in
        // C becomes C, A, B. The next search thus tries the same field first.
        std::rotate(grids.begin(), found, found + 1);
        return true;
    };
    if (bringToFront([](GardenGrid& grid) { return grid.CanSow(); })) {
        _currentCell = grids.front()->GetPlowedCell(Position());
    } else if (bringToFront([](GardenGrid& grid) { return grid.CanPlow(false); })) {
        _currentGrid = grids.front();
    } else {
        // With no work anywhere, the order is mixed, so the field tried first next time is left to
        // chance.
        Rng().Shuffle(grids);
    }
}

}  // namespace units
