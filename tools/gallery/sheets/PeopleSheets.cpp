/*
 * Builds the sheets of people: figures and portraits side by side in one loop, then poses, skins
 * and a view from the play camera. Poses are frozen from single clips by Posed, whereas the view
 * from above goes through Played, which runs a whole animator graph for a second before the
 * picture is taken. Skins also covers the horse, the trolley and the house, since their looks are
 * chosen in the same way.
 */
#include "art/animals/Animals.h"
#include "art/buildings/Buildings.h"
#include "art/buildings/Homestead.h"
#include "art/people/Looks.h"
#include "art/people/People.h"
#include "art/people/PeopleClips.h"
#include "art/people/PeopleGraphs.h"
#include "gallery/Catalogue.h"
#include "gallery/Posing.h"

namespace gallery {
namespace {

using namespace art;
using namespace art::people;

// Takes 28 moments and sets them in 7 columns, which gives four full rows. One clip can serve
// several cards: digging is caught at 0.1 and again at 0.23 for the toss, and the chop at 0.5 with
// the cleaver raised and at 0.66 as it comes down. Clips that need a prop in hand name it through
// Show. Poses that are best read from the front ask for kFaceOn, and most others keep Posed's
// default side view.
Sheet Poses() {
    const Model& cowboy = *PersonModel(Person::Cowboy);
    const Model& bandit = *PersonModel(Person::Bandit);
    const Model& butcher = *PersonModel(Person::Butcher);
    const Model& lady = *PersonModel(Person::Lady);
    return {"people-poses",
            {
                Posed(cowboy, "Idle", Idle().Show("LassoCoil"), 0.4f, kFaceOn),
                Posed(cowboy, "Walk", Walk().Show("Rack"), 0.25f),
                Posed(cowboy, "Run", Run(), 0.25f),
                Posed(cowboy, "Carry", Carry(), 0),
                Posed(cowboy, "Lead", Lead(), 0),
                Posed(cowboy, "Reach", ReachForBirds(), 0),
                Posed(cowboy, "Spin", SpinLasso().Show("LassoCoil"), 0, kFaceOn),
                Posed(cowboy, "Wind up", ThrowLasso(), 0.35f),
                Posed(cowboy, "Throw", ThrowLasso(), 0.7f),
                Posed(cowboy, "Mount", Mount(1), 0.45f),
                Posed(cowboy, "Gallop", Gallop(), 0),
                Posed(cowboy, "Cart", DriveCart(), 0),
                Posed(cowboy, "Sow", Sow().Show("SeedBag"), 0.55f, kFaceOn),
                Posed(cowboy, "Dig", Dig().Show("Shovel"), 0.1f),
                Posed(cowboy, "Toss", Dig().Show("Shovel"), 0.23f),
                Posed(butcher, "Raise", Chop().Show("Cleaver"), 0.5f),
                Posed(butcher, "Chop", Chop().Show("Cleaver"), 0.66f),
                Posed(*PersonModel(Person::Builder), "Hammer", Hammer().Show("Hammer"), 0.3f),
                Posed(*PersonModel(Person::Barber), "Shear", Shear().Show("Shears"), 0.05f),
                Posed(*PersonModel(Person::Milkmaid), "Milk", Milk(), 0.25f),
                Posed(*PersonModel(Person::Harvester), "Pitchfork", Carry().Show("Pitchfork"), 0),
                Posed(lady, "Stroll", Walk(), 0.25f),
                Posed(lady, "Wave", Wave(), 0, kFaceOn),
                Posed(lady, "Talk", Talk(), 0.2f, kFaceOn),
                Posed(cowboy, "Cheer", Cheer(), 0.5f, kFaceOn),
                Posed(bandit, "Loot", Idle().Show("Sack"), 0, kFaceOn),
                Posed(bandit, "Tied", Tied().Show("Bonds"), 0, kFaceOn),
                Posed(cowboy, "From above", Run(), 0.75f, {.yaw = 198, .pitch = 45, .outline = 0}),
            },
            7};
}

/// Everyone's face must show from the play camera whichever way they go.
Sheet FromAbove() {
    // Eight columns match the eight headings, so each person fills one row and a column shows the
    // same heading for everyone.
    Sheet sheet{.name = "people-from-above", .columns = 8};
    // Pairs each person with the graph that animates them; several share the worker's or the
    // customer's.
    const struct {
        Person person;
        AnimatorGraphRef graph;
    } walkers[] = {
        {Person::Cowboy, CowboyGraph()},    {Person::Lady, CustomerGraph()},  {Person::Harvester, WorkerGraph()},
        {Person::Trader, WorkerGraph()},    {Person::Bandit, BanditGraph()},  {Person::Sheriff, WorkerGraph()},
        {Person::Vaquero, CustomerGraph()}, {Person::Builder, WorkerGraph()},
    };
    for (const auto& walker : walkers) {
        // Headings go round in steps of 45 degrees and double as the label: way 3 is captioned
        // "135" and heads 135 degrees clockwise from the top of the screen.
        for (int way = 0; way < 8; ++way) {
            // The graph only receives this as a parameter, and the cowboy's is given a lower value
            // than the rest.
            const float speed = walker.person == Person::Cowboy ? 0.5f : 1.5f;
            sheet.exhibits.push_back(Played(PersonModel(walker.person), std::to_string(way * 45), walker.graph,
                                            float(way) * 45, {{"Speed", speed}, {"SpeedMod", 1}}));
        }
    }
    return sheet;
}

}  // namespace

/// What the hero, his horse, the trolley, the hands and the house can wear.
Sheet Skins() {
    Sheet sheet{.name = "skins", .columns = 6};
    for (const HeroLook look : AllValues<HeroLook>()) sheet.exhibits.push_back({HeroModel(look), kFaceOn});
    for (const HorseCoat coat : AllValues<HorseCoat>()) sheet.exhibits.push_back({SaddledHorse(coat)});
    // Trolley and coach are added together for each paint, so that the two follow one another on
    // the sheet and can be compared.
    for (const TrolleyPaint paint : AllValues<TrolleyPaint>()) {
        sheet.exhibits.push_back({RailTrolley(paint), kSideOn});
        sheet.exhibits.push_back({RailCoach(paint), kSideOn});
    }
    for (const WorkerLook look : AllValues<WorkerLook>()) {
        // Each look is shown on two different people, one after the other, because the same look
        // has to suit both.
        for (const Person person : {Person::Milkmaid, Person::Butcher}) {
            sheet.exhibits.push_back({WorkerModel(person, look), kFaceOn});
        }
    }
    for (const HouseLook look : AllValues<HouseLook>()) sheet.exhibits.push_back({Homestead(look)});
    return sheet;
}

Sheets PeopleSheets() {
    Sheet figures{.name = "people", .columns = 6};
    Sheet portraits{.name = "people-portraits", .columns = 10};
    for (Person person : AllValues<Person>()) {
        figures.exhibits.push_back({PersonModel(person), kFaceOn});
        // The view is written out because the label comes after it in Exhibit. The label names the
        // person, whatever the portrait model itself is called.
        portraits.exhibits.push_back({PersonPortrait(person), kAsIcon, NameOf(person)});
    }
    return {figures, portraits, Poses(), Skins(), FromAbove()};
}

}  // namespace gallery
