/*
 * Puts every good on one sheet at its own icon pitch, followed by the rewarded items.
 */
#include "art/goods/Goods.h"
#include "art/rewarded/GoldenBoots.h"
#include "art/rewarded/GoldenPig.h"
#include "art/rewarded/GoldenPit.h"
#include "art/rewarded/MoneyChest.h"
#include "art/rewarded/SheriffStand.h"
#include "gallery/Catalogue.h"

namespace gallery {

Sheets GoodsSheets() {
    Sheet sheet{.name = "goods", .columns = 9};
    for (const art::Good good : AllValues<art::Good>()) {
        // Only the pitch is set, so yaw and outline keep the defaults of IconView, the same ones
        // that kAsIcon uses.
        sheet.exhibits.push_back({art::GoodModel(good), {.pitch = art::IconPitchOf(good)}});
    }
    sheet.exhibits.push_back({art::MoneyChest()});
    sheet.exhibits.push_back({art::GoldenBootsPair()});
    sheet.exhibits.push_back({art::GoldenPitModel()});
    sheet.exhibits.push_back({art::GoldenPigModel(), {.yaw = 200}});
    sheet.exhibits.push_back({art::SheriffStand()});
    return {sheet};
}

}  // namespace gallery
