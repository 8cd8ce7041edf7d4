#include "gallery/Catalogue.h"

namespace gallery {

Sheets AnimalSheets() {
    return {};
}

}  // namespace gallery
