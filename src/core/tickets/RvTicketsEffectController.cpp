/*
 * Runs the ticket flight and raises `FirstPieceFinished` from the callback for piece 0.
 */
#include "core/tickets/RvTicketsEffectController.h"

namespace core {

Routine RvTicketsEffectController::PlayRoutine(int amount) {
    // An amount of 5 launches 4.
    return Launch(std::max(amount - 1, 1), [this](int index) {
        if (index == 0) FirstPieceFinished.Invoke();
    });
}

}  // namespace core
