/*
 * Searches the catalogue in order; the pointer it answers aims into the `Products()` list itself.
 */
#include "platform/Store.h"

#include <algorithm>

namespace platform {

const StoreProduct* Store::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(Products(), id, &StoreProduct::id);
    return found == Products().end() ? nullptr : &*found;
}

}  // namespace platform
