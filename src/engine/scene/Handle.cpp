/*
 * Keeps the shared note behind handles: it is marked dead with its object but freed only when its
 * last reader lets go.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>

namespace engine {

void Lifetime::Release() {
    if (--_note->readers == 0) delete _note;
}

Tracked::Tracked() {
    _life._note = new Lifetime::Note;
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    _life._note->alive = false;
}

void ThrowDeadHandle() {
    throw std::logic_error("Used a handle to an object that was never set or has been destroyed");
}

}  // namespace engine
