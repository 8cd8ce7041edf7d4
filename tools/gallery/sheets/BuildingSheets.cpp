/*
 * Gathers the production houses, yard and trade buildings, vehicles and finished town buildings on
 * a single sheet. Most are seen from the default camera view, and the vehicles from the side.
 */
#include "art/animals/Animals.h"
#include "art/buildings/Buildings.h"
#include "art/buildings/Homestead.h"
#include "art/town/Railway.h"
#include "art/town/TownBuildings.h"
#include "art/trade/TradeModels.h"
#include "gallery/Catalogue.h"

namespace gallery {
namespace {

using namespace art;

// Works on a copy, since the model behind the reference is const and may be shared with other
// exhibits, which must keep their hidden parts hidden.
ModelRef WithEveryPartShown(const ModelRef& model) {
    Model whole = *model;
    for (ModelPart& part : whole.parts) part.hidden = false;
    return std::make_shared<const Model>(std::move(whole));
}

}  // namespace

Sheets BuildingSheets() {
    Sheet sheet{.name = "buildings"};
    for (const Trade trade : AllValues<Trade>()) sheet.exhibits.push_back({ProductionHouse(trade)});
    // The copy keeps the model's name, so without a label this card would read the same as the
    // plain milking house from the loop above.
    sheet.exhibits.push_back({WithEveryPartShown(ProductionHouse(Trade::Milking)), kFromCamera, "At level 3"});
    for (const ModelRef& model :
         {MarketStall(kRed, EmblemOf(Good::Milk, kTealLight)), HayShed(), Trough(), WaterTrough(), Gate({.arch = true}),
          StorageBarn(), Factory(kPieRoof, EmblemOf(Good::PumpkinPie)), Jail(), StallSite(),
          BuyerStand(HorsePortrait()), TraderCartModel(), PitModel()}) {
        sheet.exhibits.push_back({model});
    }
    for (const ModelRef& model : {CoveredWagon(), RailTrolley(), RailCoach(), Locomotive(), FreightWagon(kBlue)})
        sheet.exhibits.push_back({model, kSideOn});
    for (const TownBuilding building : AllValues<TownBuilding>())
        sheet.exhibits.push_back({FinishedBuilding(building)});
    return {sheet};
}

}  // namespace gallery
