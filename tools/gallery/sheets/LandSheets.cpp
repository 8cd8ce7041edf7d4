/*
 * Shows props, fences, painting tools and landforms on one sheet, building the landforms on the
 * spot.
 */
#include "art/land/Fences.h"
#include "art/land/Heights.h"
#include "art/land/Props.h"
#include "art/paint/Painting.h"
#include "gallery/Catalogue.h"

namespace gallery {

Sheets LandSheets() {
    using namespace art;
    Sheet sheet{.name = "land", .columns = 8};
    for (const Prop prop : AllValues<Prop>()) sheet.exhibits.push_back({PropModel(prop)});
    for (const FenceStyle style : AllValues<FenceStyle>()) {
        // Three corners make an L, 3 long and then 1.5 to the side, so each style shows a straight
        // run, a turn and both ends.
        sheet.exhibits.push_back({FenceModel({{0, 0}, {3, 0}, {3, 1.5f}}, style)});
    }
    for (const ModelRef& painting : {PaintBoard(), PaintPots(), PaintBrush()}) sheet.exhibits.push_back({painting});
    for (const Landform form : AllValues<Landform>()) {
        const auto draw = [&](ModelBuilder& m) { DrawLandform(m, {}, form, {}, {5, 4, 4}); };
        sheet.exhibits.push_back({BuildModel(NameOf(form), draw)});
    }
    return {sheet};
}

}  // namespace gallery
