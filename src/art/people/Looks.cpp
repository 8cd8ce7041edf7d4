/*
 * Makes the alternative looks of the hero and the hired hands by altering outfits from `OutfitOf`
 * and drawing them with `DrawPerson`. `HeroOutfit` replaces everything but the tools, while
 * `WorkerOutfit` starts from the trade's own clothes and changes some of them. `HeroModel` and
 * `WorkerModel` pass the result on through `KeptModel`.
 */
#include "art/people/Looks.h"

#include <map>

#include "art/people/Outfit.h"
#include "engine/model/ModelBuilder.h"

namespace art {
namespace {

using enum HatStyle;
using enum Hairdo;
using enum Tool;

constexpr Color kFur = Rgb(0x8A6A4A);

/// His outfit for that look, with everything that he works with.
Outfit HeroOutfit(HeroLook look) {
    Outfit outfit = OutfitOf(Person::Cowboy);
    // Taken as a copy before the switch, because the assignments below replace the whole outfit
    // and would leave its tool list empty.
    const std::vector<Tool> tools = outfit.tools;
    switch (look) {
        // The hero's everyday clothes are this look. `HeroLook::Cowboy` is a different outfit from
        // that of `Person::Cowboy`.
        case HeroLook::Rancher: return outfit;
        case HeroLook::Barbarian:
            // Fields not named here fall back to the defaults in `Outfit.h`, not to the hero's
            // usual clothes: this look has no scarf although `Person::Cowboy` wears one. The hat
            // is given by position as style, felt, band.
            outfit = {.hat = {Cap, kFur, kWoodDark},
                      .face = {.skin = kSkinTan, .hair = kOrangeDark, .moustache = kOrangeDark, .beard = kOrangeDark},
                      .shirt = kRedDark,
                      .trousers = kWoodDark,
                      .boots = kFur,
                      .vest = kFur,
                      .gloves = kWoodDark};
            break;
        case HeroLook::Cowboy:
            outfit = {.hat = {Stetson, kCoal, kRed},
                      .face = {.hair = kInk, .moustache = kInk},
                      .shirt = kRed,
                      .trousers = kDenim,
                      .vest = kWoodDark,
                      .scarf = kGold};
            break;
        case HeroLook::FlatCap:
            outfit = {.hat = {Cap, kStone, kIron},
                      .face = {.hair = kWood},
                      .shirt = kMilk,
                      .trousers = kWood,
                      .vest = kIron,
                      .bowTie = kRedDark};
            break;
        // No trousers are named, so they stay at the default `kDenim` under the skirt.
        case HeroLook::Rosie:
            outfit = {.hat = {Stetson, kPink, kPinkDark},
                      .face = {.hair = kOrangeDark, .hairdo = Braids},
                      .shirt = kPink,
                      .skirt = kDenim,
                      .vest = kLeather,
                      .scarf = kRed};
            break;
        case HeroLook::Belle:
            outfit = {.hat = {StarStetson, kMilk, kGold},
                      .face = {.hair = kBlonde, .hairdo = Braids},
                      .shirt = kPlum,
                      .boots = kMilk,
                      .skirt = kPlum,
                      .scarf = kGold,
                      .gloves = kMilk};
            break;
        case HeroLook::Annie:
            outfit = {.hat = {Stetson, kCream, kRed},
                      .face = {.skin = kSkinTan, .hair = kWood, .hairdo = Braids},
                      .shirt = kLeaf,
                      .trousers = kWood,
                      .vest = kLeather,
                      .scarf = kOrange,
                      .gloves = kWoodLight};
            break;
        case HeroLook::Daisy:
            outfit = {.hat = {Straw, kHay, kLeaf},
                      .face = {.hair = kBlonde, .hairdo = Bun},
                      .shirt = kCream,
                      .overalls = true,
                      .skirt = kLeaf,
                      .scarf = kOrange};
            break;
        case HeroLook::SaloonSuit:
            outfit = {.hat = {Bowler, kIron, kRed},
                      .face = {.skin = kSkinTan, .hair = kInk, .moustache = kInk},
                      .shirt = kMilk,
                      .trousers = kIron,
                      .boots = kInk,
                      .vest = kRedDark,
                      .bowTie = kRed};
            break;
        case HeroLook::Cowgirl:
            outfit = {.hat = {Stetson, kWood, kCream},
                      .face = {.skin = kSkinDark, .hair = kWoodDark, .hairdo = Braids},
                      .shirt = kRedLight,
                      .skirt = kDenim,
                      .vest = kLeather,
                      .scarf = kTeal};
            break;
    }
    // Every look that gets here has an empty tool list until this line; a new look needs no tools
    // of its own.
    outfit.tools = tools;
    return outfit;
}

/// The same hand, dressed for it; his tools stay.
Outfit WorkerOutfit(Person person, WorkerLook look) {
    // A copy, so the changes below leave the costume table alone. Whatever a look does not set
    // stays as on a workday, such as the skirt, the face and the tools.
    Outfit outfit = OutfitOf(person);
    switch (look) {
        // `WorkerModel` answers this look itself, so the case only keeps the switch complete.
        case WorkerLook::Workday: break;
        case WorkerLook::SundayBest:
            outfit.hat.band = kGold;
            outfit.shirt = kMilk;
            outfit.trousers = kIron;
            outfit.boots = kInk;
            // A skirt goes without a vest: the Milkmaid gets none, the Butcher a `kCoal` one. The
            // colour is wrapped in `std::optional` because `nullopt` and a plain `Color` have no
            // common type for the conditional.
            outfit.vest = outfit.skirt ? std::nullopt : std::optional(kCoal);
            outfit.apron.reset();
            outfit.overalls = false;
            outfit.bowTie = kRed;
            break;
        case WorkerLook::Rodeo:
            // The old felt colour becomes the new band, which keeps a trace of the trade. The new
            // hat is complete before it is assigned, so the old felt is still there to read: the
            // Plowman's `kHay` straw hat turns into a `kWoodWarm` StarStetson with a `kHay` band.
            outfit.hat = {outfit.skirt ? Stetson : StarStetson, kWoodWarm, outfit.hat.felt};
            outfit.vest = kLeather;
            outfit.scarf = kRed;
            outfit.gloves = kWoodLight;
            outfit.apron.reset();
            break;
        // Unlike the two looks above, this one keeps the apron, so the Butcher wears his over the
        // vest.
        case WorkerLook::Winter:
            outfit.hat.felt = Shade(outfit.hat.felt, 0.8f);
            outfit.vest = kRedDark;
            outfit.scarf = kCream;
            outfit.gloves = kStone;
            outfit.boots = kWoodDark;
            break;
    }
    return outfit;
}

}  // namespace

ModelRef HeroModel(HeroLook look) {
    return KeptModel(
        [&] {
            return BuildModel("Hero " + NameOf(look),
                              [outfit = HeroOutfit(look)](ModelBuilder& m) { DrawPerson(m, outfit); });
        },
        NameOf(look));
}

ModelRef WorkerModel(Person person, WorkerLook look) {
    // Returning here shares the ordinary figure instead of building a second one under another
    // name.
    if (look == WorkerLook::Workday) return PersonModel(person);
    // Person and look both belong in the name, as in "Butcher Rodeo", because either one alone is
    // shared by several models.
    const std::string name = NameOf(person) + " " + NameOf(look);
    return KeptModel(
        [&] {
            return BuildModel(name, [outfit = WorkerOutfit(person, look)](ModelBuilder& m) { DrawPerson(m, outfit); });
        },
        name);
}

}  // namespace art
