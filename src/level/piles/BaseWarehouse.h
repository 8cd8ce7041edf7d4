#pragma once

#include "core/kinds/ResourceType.h"
#include "level/carrying/IConsumer.h"

namespace level {

/// What a drop or take zone trades with: a pile, or a building that stands in for one with rules of its own.
class BaseWarehouse : public Component {
public:
    virtual ResourceType Type() const = 0;

    virtual bool CanTake() const = 0;
    virtual bool CanTake(int /*amount*/) const { return CanTake(); }
    virtual bool CanTake(ResourceType /*type*/) const { return CanTake(); }
    virtual bool CanAdd() const { return true; }

    /// Takes one item off the carrier's stack; false when it holds none that belongs here.
    virtual bool MoveToWarehouse(IConsumer& consumer) = 0;
    /// Puts one item on the carrier's stack. Ask `CanTake` first.
    virtual void MoveFromWarehouse(IConsumer& consumer) = 0;
};

/// Places for items, filled in rows and then layer upon layer.
struct Grid {
    Handle<GameObject> firstCube;  ///< The first place; its axes orient the grid.
    int rightAmount = 3;
    int forwardAmount = 2;
    Vec3 offset{0.6f};  ///< Between columns, layers and rows.

    Vec3 PositionOf(int index) const;
    Quat Rotation() const { return LookRotation(firstCube->Forward()); }
};

}  // namespace level
