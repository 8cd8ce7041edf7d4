#include "art/goods/Goods.h"
#include "gallery/Catalogue.h"

namespace gallery {

Sheets GoodsSheets() {
    Sheet sheet{.name = "goods", .columns = 9};
    for (const art::Good good : AllValues<art::Good>()) {
        sheet.exhibits.push_back({art::GoodModel(good), {.pitch = art::IconPitchOf(good)}});
    }
    return {sheet};
}

}  // namespace gallery
