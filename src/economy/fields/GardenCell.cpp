/*
 * Takes one cell round its cycle from empty to plowed, sown, ripe and empty again. SetState makes
 * each change: it writes the saved record, redraws, and tells the grid of a sowing. OnFrame counts
 * the ripening down, and picking up the crop closes the circle. Init has to come first, for it
 * supplies the record.
 */
#include "economy/fields/GardenCell.h"

#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "economy/fields/GardenGrid.h"
#include "level/carrying/BackpackItem.h"

namespace economy {
namespace {

using enum GardenCellState;

/// So that nothing ripens while the ranch is still fading in.
constexpr float kLoadingGrace = 3;
constexpr float kSproutSize = 0.35f;
constexpr float kCellPopDuration = 0.2f;
constexpr float kCellPopOvershoot = 1.3f;

void Pop(GameObject& object) {
    DoPopUp(object, {.duration = kCellPopDuration, .percent = kCellPopOvershoot, .target = kOne});
}

}  // namespace

void GardenCell::Init(GardenGrid& grid, std::shared_ptr<GardenCellData> data, FloatRange ripeDurationRange) {
    _grid = grid;
    _data = std::move(data);
    _ripeDurationRange = ripeDurationRange;
    if (HasState(Sowing)) _data->RipeTime += kLoadingGrace;
    _setup.filledCanvas->SetActive(false);
    Redraw(false);
}

void GardenCell::SetState(GardenCellState state) {
    // Asking for the present state does nothing, so a ripe cell cannot spawn a second crop this
    // way.
    if (HasState(state) || (state == Sowing && !HasState(Plowed))) return;
    _data->State = state;
    if (state == Sowing) {
        const SaveFile& save = SaveFile::Instance();
        // Boosts are percentages: 60 and 40 together make the divisor 2, so a roll of 60 ripens in
        // 30.
        _data->RipeTime = _ripeDurationRange.GetRandom() / ((save.xpData.BoostPlants + save.overallBoost) / 100 + 1);
    }
    Redraw(true);
    // The grid looks for plowed cells that are left, so this one must already count as sown.
    if (state == Sowing) _grid->OnSowed(*this);
}

void GardenCell::PopupFilled() {
    if (_warning.IsActive()) return;
    GameObject& sign = *_setup.filledCanvas;
    sign.SetActive(true);
    _warning = DoPopUp(sign).OnComplete([this, &sign] {
        _warning = DoPopDown(sign, {.startScale = kOne}).SetDelay(_setup.popupHideDelay).OnComplete([&sign] {
            sign.SetActive(false);
        });
    });
}

void GardenCell::OnFrame() {
    if (!HasState(Sowing)) return;
    // MoveTowards stops exactly at its target, so the comparison with 0 below holds.
    _data->RipeTime = MoveTowards(_data->RipeTime, 0.f, Time::Delta());
    if (_data->RipeTime == 0) SetState(Ripe);
}

void GardenCell::Redraw(bool animated) {
    GameObject& plant = *_setup.plant;
    _setup.furrow->SetActive(!HasState(NotPlowed));
    plant.SetActive(HasState(Sowing) || HasState(Ripe));
    // A growth tween still running would go on writing the scale.
    plant.KillTweens();
    if (HasState(Plowed) && animated) Pop(*_setup.furrow);
    if (HasState(Sowing)) {
        plant.SetLocalScale(kSproutSize);
        plant.ScaleTo(1, _data->RipeTime).SetEase(Ease::Linear);
    }
    if (HasState(Ripe)) {
        Pop(plant);
        SpawnCrop();
    }
}

void GardenCell::SpawnCrop() {
    const GameObject& place = *_setup.itemToSpawnPos;
    level::BackpackItem& crop = level::MakeItem(_setup.itemToSpawn, place.Position(), place.Rotation());
    crop.SetCanTakeFromGround();
    // Knocked loose, it is not saved where it lies: the cell keeps it until somebody picks it up.
    crop.OnTakenFromGround.Subscribe(this, [this] { _setup.plant->SetActive(false); });
    crop.OnPickedUp.Subscribe(this, [this] { SetState(NotPlowed); });
    Pop(crop.Child());
}

}  // namespace economy
