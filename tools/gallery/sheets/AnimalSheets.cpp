/*
 * Builds the three animal sheets: the models at rest, their portraits, and poses taken from their
 * clips. The resting models and portraits go onto their sheets as they are, while the poses pass
 * through Posed, which freezes a clip at a share of its length into a model of its own. Riders
 * take one step more, since two posed models are joined into one there.
 */
#include "art/animals/AnimalClips.h"
#include "art/people/People.h"
#include "art/people/PeopleClips.h"
#include "engine/model/ModelBuilder.h"
#include "gallery/Catalogue.h"
#include "gallery/Posing.h"

namespace gallery {
namespace {

using namespace art;

// Turned about halfway between kSideOn (120) and kFaceOn (155), so that both the flank and the
// face show.
constexpr IconView kThreeQuarters{.yaw = 138, .pitch = 18, .outline = 0};

Sheet Herd() {
    Sheet sheet{.name = "animals"};
    // Leaves the label empty, so each card is captioned with the model's own name.
    const auto add = [&](ModelRef model) { sheet.exhibits.push_back({std::move(model), kThreeQuarters}); };
    for (int coat = 0; coat < kCowCoats; ++coat) add(CowModel(coat));
    add(CowModel(3, Age::Young));
    for (int coat = 0; coat < kHorseCoats; ++coat) add(HorseModel(coat));
    add(HorseModel(1, Age::Young));
    add(SaddledHorse());
    for (Fleece fleece : {Fleece::Short, Fleece::Half, Fleece::Full}) add(SheepModel(fleece));
    add(SheepModel(Fleece::Half, Age::Young));
    for (const ModelRef& model : {BuffaloModel(), BuffaloModel(Age::Young), TurkeyModel(), ChickModel()}) add(model);
    for (int coat = 0; coat < kPigCoats; ++coat) add(PigModel(coat));
    add(PigModel(0, Age::Young));
    for (int coat = 0; coat < kDonkeyCoats; ++coat) add(DonkeyModel(coat));
    add(DonkeyModel(0, Age::Young));
    for (int coat = 0; coat < kBearCoats; ++coat) add(BearModel(coat));
    add(BearModel(0, Age::Young));
    add(SnakeModel());
    add(SnakeletModel());
    return sheet;
}

// Poses horse and rider each at 0.2 of their clips and stamps both into one model. The seat is
// read from the horse after posing, so the rider sits where that moment of the clip has carried
// it. The label stays empty, and both riders on the sheet are therefore captioned "Riding".
Exhibit Rider(const Clip& horseClip, const Clip& riderClip) {
    // Show is called on a copy, because the clip comes in as a const reference.
    const ModelRef horse = Posed(*SaddledHorse(), "", Clip(horseClip).Show("Reins"), 0.2f).model;
    const ModelRef rider = Posed(*PersonModel(Person::Cowboy), "", riderClip, 0.2f).model;
    const Mat4 seat = horse->RestMatrix(horse->FindPart("Seat"));
    return {BuildModel("Riding",
                       [&](ModelBuilder& m) {
                           m.Stamp(*horse);
                           // The fourth column of the seat's matrix is its position, and the rest
                           // of the matrix gives the turn that the rider takes over.
                           m.Stamp(*rider, {Vec3(seat[3]), EulerAngles(glm::quat_cast(seat))});
                       }),
            kSideOn};
}

Sheet Poses() {
    // Six columns match the six poses of each species below, so every species fills a row. Another
    // pose in that loop needs another column to keep the rows aligned.
    Sheet sheet{.name = "animals-poses", .columns = 6};
    const auto add = [&](const ModelRef& model, std::string label, const Clip& clip, float time) {
        sheet.exhibits.push_back(Posed(*model, std::move(label), clip, time));
    };
    // Only the first entry spells out std::pair: the list's element type is deduced from it, which
    // the bare braces after it could not provide.
    for (const auto& [species, model] : {std::pair(Species::Cow, CowModel()),
                                         {Species::Horse, HorseModel()},
                                         {Species::Sheep, SheepModel()},
                                         {Species::Buffalo, BuffaloModel()},
                                         {Species::Pig, PigModel()},
                                         {Species::Donkey, DonkeyModel()},
                                         {Species::Bear, BearModel()}}) {
        const AnimalClips clips(species, Age::Adult);
        add(model, "Walk", clips.Walk(), 0.25f);
        add(model, "Gallop", clips.Gallop(), 0.2f);
        add(model, "Eat", clips.Eat(), 0.2f);
        add(model, "Lie", clips.Lie(), 0);
        add(model, "Pregnant", clips.Idle().Show("Belly"), 0.6f);
        add(model, "Birth", clips.GiveBirth().Show("Belly"), 0.3f);
    }
    add(TurkeyModel(), "Run", birds::Run(), 0.2f);
    add(TurkeyModel(), "Lay", birds::Lay(), 0.8f);
    add(TurkeyModel(), "Carried", birds::Carried(), 0);
    add(ChickModel(), "Peck", birds::Peck(), 0.3f);
    // The snake is posed with the same clips, at the same moments, as the turkey above.
    add(SnakeModel(), "Run", birds::Run(), 0.2f);
    add(SnakeModel(), "Lay", birds::Lay(), 0.8f);
    add(SnakeModel(), "Carried", birds::Carried(), 0);
    const AnimalClips horse(Species::Horse, Age::Adult);
    sheet.exhibits.push_back(Rider(horse.Idle(), people::Ride()));
    sheet.exhibits.push_back(Rider(horse.Gallop(), people::Gallop()));
    return sheet;
}

Sheet Portraits() {
    Sheet sheet{.name = "animals-portraits", .columns = 8};
    for (const ModelRef& model :
         {CowPortrait(), CowPortrait(Age::Young), HorsePortrait(), HorsePortrait(Age::Young), SheepPortrait(),
          BuffaloPortrait(), BuffaloPortrait(Age::Young), PigPortrait(), PigPortrait(Age::Young), DonkeyPortrait(),
          DonkeyPortrait(Age::Young), BearPortrait(), BearPortrait(Age::Young)}) {
        sheet.exhibits.push_back({model, kAsIcon});
    }
    return sheet;
}

}  // namespace

Sheets AnimalSheets() {
    return {Herd(), Portraits(), Poses()};
}

}  // namespace gallery
