/*
 * Shows the rack only while the stack can take goods and its down point is active.
 */
#include "level/carrying/StackRack.h"

#include "level/carrying/BackpackController.h"

namespace level {

void StackRack::OnLateFrame() {
    _setup.rack->SetActive(_setup.stack->CanTake() && _setup.stack->DownPoint().IsActive());
}

}  // namespace level
