#include "art/animals/Animals.h"
#include "gallery/Catalogue.h"

namespace gallery {
namespace {

using namespace art;

constexpr IconView kThreeQuarters{.yaw = 138, .pitch = 18, .outline = 0};

Sheet Herd() {
    Sheet sheet{.name = "animals"};
    const auto add = [&](ModelRef model) { sheet.exhibits.push_back({std::move(model), kThreeQuarters}); };
    for (int coat = 0; coat < kCowCoats; ++coat) add(CowModel(coat));
    add(CowModel(3, Age::Young));
    for (int coat = 0; coat < kHorseCoats; ++coat) add(HorseModel(coat));
    add(HorseModel(1, Age::Young));
    add(SaddledHorse());
    for (Fleece fleece : {Fleece::Short, Fleece::Half, Fleece::Full}) add(SheepModel(fleece));
    add(SheepModel(Fleece::Half, Age::Young));
    for (const ModelRef& model : {BuffaloModel(), BuffaloModel(Age::Young), TurkeyModel(), ChickModel()}) add(model);
    return sheet;
}

Sheet Portraits() {
    Sheet sheet{.name = "animals-portraits", .columns = 8};
    for (const ModelRef& model : {CowPortrait(), CowPortrait(Age::Young), HorsePortrait(), HorsePortrait(Age::Young),
                                  SheepPortrait(), BuffaloPortrait(), BuffaloPortrait(Age::Young)}) {
        sheet.exhibits.push_back({model, kAsIcon});
    }
    return sheet;
}

}  // namespace

Sheets AnimalSheets() {
    return {Herd(), Portraits()};
}

}  // namespace gallery
