#pragma once

#include "core/common/Ranges.h"
#include "core/save/RanchRecords.h"

namespace economy {

class GardenGrid;

/// One patch of a field. It is plowed, sown, ripens on a timer, and is empty again once its crop is knocked loose.
class GardenCell final : public Component {
public:
    struct Setup {
        core::ResourceType resourceType{};
        Prefab itemToSpawn;  ///< The crop, to be picked up from the ground.
        Handle<GameObject> itemToSpawnPos;
        Handle<GameObject> furrow;
        Handle<GameObject> plant;
        Handle<GameObject> filledCanvas;  ///< Warns that this patch keeps the plow from starting.
        float popupHideDelay = 1;
    };

    explicit GardenCell(Setup setup) : _setup(std::move(setup)) {}

    void Init(GardenGrid& grid, std::shared_ptr<GardenCellData> data, FloatRange ripeDurationRange);

    core::ResourceType ResourceType() const { return _setup.resourceType; }
    bool HasState(GardenCellState state) const { return _data && _data->State == state; }
    /// Only a plowed cell can be sown.
    void SetState(GardenCellState state);
    void PopupFilled();

private:
    void OnFrame() override;

    void Redraw(bool animated);
    void SpawnCrop();

    Setup _setup;
    Handle<GardenGrid> _grid;
    std::shared_ptr<GardenCellData> _data;
    FloatRange _ripeDurationRange;
    Tween _warning;
};

}  // namespace economy
