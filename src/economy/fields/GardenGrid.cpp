/*
 * Ties the cells of one field to their save records, its car and its sowers. The car asks CanPlow
 * and OnPlowCell, while sowers enter through the trigger and then sow cells themselves. Each sown
 * cell reports back through OnSowed, which sends all sowers off once no plowed cell is left.
 */
#include "economy/fields/GardenGrid.h"

#include "core/analytics/Analytics.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProductionSettings.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/fields/Sowers.h"
#include "engine/physics/Collider.h"
#include "level/plates/UpgradePlate.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace economy {

void GardenGrid::SetCar(FarmPlowCar& car) {
    _car = car;
}

// Without showWrongCells the first cell in the way settles it; with it the loop goes on, so that
// all of them show their sign. While the car is in use, no sign appears.
bool GardenGrid::CanPlow(bool showWrongCells) const {
    if (Car().IsUsing()) return false;
    bool isEmpty = true;
    for (const Handle<GardenCell>& cell : _setup.cells) {
        if (cell->HasState(GardenCellState::NotPlowed)) continue;
        if (!showWrongCells) return false;
        cell->PopupFilled();
        isEmpty = false;
    }
    return isEmpty;
}

bool GardenGrid::OnPlowCell(GardenCell& cell) {
    if (!cell.HasState(GardenCellState::NotPlowed)) return false;
    cell.SetState(GardenCellState::Plowed);
    return true;
}

bool GardenGrid::IsPartlyPlowed() const {
    const auto countIn = [this](GardenCellState state) {
        return std::ranges::count_if(_setup.cells,
                                     [=](const Handle<GardenCell>& cell) { return cell->HasState(state); });
    };
    // Of 12 cells, 5 plowed and 7 empty pass; 5 plowed, 6 empty and 1 sown add up to 11 and fail.
    const auto plowed = countIn(GardenCellState::Plowed);
    const auto empty = countIn(GardenCellState::NotPlowed);
    return plowed > 0 && empty > 0 && plowed + empty == std::ssize(_setup.cells);
}

GardenCell* GardenGrid::GetPlowedCell(Vec3 closeTo) const {
    GardenCell* nearest = nullptr;
    for (const Handle<GardenCell>& cell : _setup.cells) {
        if (!cell->HasState(GardenCellState::Plowed)) continue;
        if (!nearest || Distance(cell->Position(), closeTo) < Distance(nearest->Position(), closeTo)) {
            nearest = cell.Get();
        }
    }
    return nearest;
}

void GardenGrid::OnSowed(const GardenCell& cell) {
    if (!CanSow()) {
        // The list is emptied before any sower is told.
        for (const Handle<Sower>& sower : std::exchange(_sowers, {})) {
            if (sower) Release(*sower);
        }
    }
    Shared<CellSowedEvent>().Invoke(cell.ResourceType(), 1);
    if (!_setup.sowCellTutor.empty()) Shared<TutorialProgressEvent>().Invoke(_setup.sowCellTutor);
    level::Call(_setup.sowProgress);
}

void GardenGrid::OnAttached() {
    _setup.upgradePlate->OnUpgraded.Subscribe(this, &GardenGrid::OnUpgraded);
}

void GardenGrid::OnCreated() {
    // Garden 3 has record 2. Cells find their records by position, so reordering them would mix up
    // saved fields.
    const std::shared_ptr<GardenData> data = RecordAt(SaveFile::Instance().gardenDatas(), _setup.gardenId - 1);
    for (int i = 0; i < Count(_setup.cells); ++i) {
        _setup.cells[i]->Init(*this, RecordAt(data->CellData, i), _setup.settings->RipeDurationRange);
    }
}

void GardenGrid::OnTriggerStay(Collider& other) {
    Sower* sower = other.Object().Find<Sower>();
    // Both kinds of sower refuse the field they are already on, which keeps repeated calls from
    // listing them twice.
    if (!sower || !sower->CanSow(*this) || !CanSow()) return;
    _sowers.emplace_back(sower);
    sower->SetGrid(this);
}

void GardenGrid::OnTriggerExit(Collider& other) {
    Sower* sower = other.Object().Find<Sower>();
    if (!sower) return;
    std::erase(_sowers, sower);
    Release(*sower);
}

void GardenGrid::OnUpgraded() {
    if (_setup.manualActivator) _setup.manualActivator->Activate();
    Analytics::Design("Grid_" + Analytics::Underscored(_setup.upgradePlate->Progress()) + "_build", "Number",
                      std::to_string(_setup.gardenId));
}

void GardenGrid::Release(Sower& sower) {
    // Somebody who has already stepped onto another field keeps that one.
    if (sower.Grid() == this) sower.SetGrid(nullptr);
}

}  // namespace economy
