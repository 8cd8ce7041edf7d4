/*
 * Keeps the costume of every `Person` and makes two models from it, the whole figure and the
 * portrait of the head. `PersonModel` and `PersonPortrait` both go through `BuildOne`, which
 * fetches the outfit with `OutfitOf` and hands it to the caller's build function, so one change to
 * a costume reaches both. The table is made at the first lookup and stays constant; callers
 * receive copies, and the looks of the hero and the hired hands start from those.
 */
#include "art/people/People.h"

#include "art/Portrait.h"
#include "art/people/Outfit.h"

namespace art {
namespace {

using enum HatStyle;
using enum Hairdo;
using enum Tool;

// One row of the table. `person` is the key for the search in `OutfitOf`, so each should appear
// once: of two rows for the same person, the second would never be found.
struct Costume {
    Person person;
    // The figure is drawn from all of this, the portrait from `face` and `hat` alone.
    Outfit outfit;
};

// Has a row for every value of `Person`, naming only what differs from the defaults in `Outfit.h`.
// The Harvester's row gives no shirt, so his is `kCream`; the Cowboy's face sets just the
// moustache, which leaves `kSkin` and `kWoodDark` hair. An optional garment left out is not worn.
// Changing a default therefore changes the clothes in each row that leans on it. The search goes
// by key, so the order of the rows has no effect on the result.
std::vector<Costume> Costumes() {
    // Hats go by position as style, felt, band, and swapping the two colours still compiles. Named
    // fields must follow the order of their declaration, so `.scarf` comes after `.apron` and
    // `.tools` last. A figure can only show tools listed here: the Mayor has none, so there is no
    // rack to reveal on him. The Cowboy's tools pass to all of the hero's looks. For a hired hand,
    // `.skirt` also decides the vest in `SundayBest` and the hat in `Rodeo`. A moustache or beard
    // beside a `.mask` would not be drawn.
    return {
        {Person::Cowboy,
         {.hat = {StarStetson, Rgb(0xB85E28), kCream},
          .face = {.moustache = kWoodDark},
          .shirt = Rgb(0x22B5B0),
          .trousers = Rgb(0x3A68B8),
          .vest = kLeather,
          .scarf = Rgb(0xEE3F33),
          .tools = {LassoCoil, Shovel, SeedBag, Rack, Pickaxe}}},

        // Hired hands wear the colour of their trade's roof.
        {Person::Milkmaid,
         {.hat = {Mobcap, kMilk, kBlue},
          .face = {.hair = kBlonde, .hairdo = Braids},
          .shirt = kBlueLight,
          .skirt = kBlue,
          .apron = kMilk}},
        {Person::Butcher,
         {.hat = {Cap, kMilk, kRed},
          .face = {.hair = kInk, .moustache = kInk},
          .shirt = kRed,
          .trousers = kCoal,
          .apron = kMilk,
          .tools = {Cleaver}}},
        {Person::Midwife,
         {.hat = {Mobcap, kCream, kTeal},
          .face = {.skin = kSkinDark, .hair = kInk, .hairdo = Bun},
          .shirt = kTealLight,
          .skirt = kTeal,
          .apron = kCream}},
        {Person::Plowman,
         {.hat = {Straw, kHay, kTeal},
          .face = {.skin = kSkinDark, .hair = kInk},
          .shirt = kRedLight,
          .trousers = kBlueDark,
          .overalls = true,
          .tools = {SeedBag}}},
        {Person::Harvester,
         {.hat = {Straw, kHay, kRed},
          .face = {.hair = kOrangeDark},
          .trousers = kBlueDark,
          .overalls = true,
          .scarf = kOrange,
          .tools = {Pitchfork, Rack}}},
        {Person::Storekeeper,
         {.hat = {Cap, kLeaf, kWoodDark},
          .face = {.skin = kSkinTan, .moustache = kWoodDark},
          .shirt = kHay,
          .apron = kWood,
          .tools = {Rack}}},
        {Person::Barber,
         {.hat = {Bowler, kCream, kRed},
          .face = {.hair = kOrangeDark, .moustache = kOrangeDark},
          .shirt = kMilk,
          .trousers = kCoal,
          .vest = kPinkDark,
          .bowTie = kBlue,
          .tools = {Shears}}},
        {Person::NestKeeper,
         {.hat = {Straw, kHay, kLeaf},
          .face = {.hair = kWood, .hairdo = Braids},
          .shirt = kOrange,
          .skirt = kLeaf,
          .apron = kCream,
          .tools = {Rack}}},
        {Person::BirdCatcher,
         {.hat = {Straw, kBurlap, kPlum},
          .face = {.skin = kSkinTan, .hair = kInk},
          .shirt = kHay,
          .trousers = kLeaf,
          .overalls = true,
          .gloves = kWoodLight,
          .tools = {Rack}}},
        {Person::Builder,
         {.hat = {Cap, kOrange, kOrangeDark},
          .face = {.moustache = kWoodDark},
          .shirt = kBlueLight,
          .trousers = kWood,
          .overalls = true,
          .tools = {Hammer}}},

        {Person::Lady,
         {.hat = {Bonnet, kPink, kPlum},
          .face = {.hair = kBlonde, .hairdo = Braids},
          .shirt = kPlum,
          .skirt = kPlum,
          .apron = kCream,
          .tools = {Rack}}},
        {Person::Teacher,
         {.hat = {Bonnet, kCream, kRed},
          .face = {.skin = kSkinDark, .hair = kInk, .hairdo = Braids},
          .shirt = kTeal,
          .skirt = kTealDark,
          .tools = {Rack}}},
        {Person::Granny,
         {.hat = {Bonnet, kBlueLight, kDenim},
          .face = {.hair = kMilk, .hairdo = Bun, .spectacles = true},
          .shirt = kPinkDark,
          .skirt = kDenim,
          .tools = {Rack}}},
        {Person::Senorita,
         {.hat = {Bonnet, kGold, kRed},
          .face = {.skin = kSkinTan, .hair = kInk, .hairdo = Bun},
          .shirt = kMilk,
          .skirt = kRed,
          .scarf = kGold,
          .tools = {Rack}}},
        {Person::Gentleman,
         {.hat = {Bowler, kDenim, kGold},
          .face = {.skin = kSkinDark, .hair = kInk, .moustache = kInk},
          .trousers = kCoal,
          .vest = kRedDark,
          .tools = {Rack}}},
        {Person::OldTimer,
         {.hat = {Stetson, kStoneLight, kWoodDark},
          .face = {.hair = kMilk, .moustache = kMilk, .beard = kMilk},
          .shirt = kOrange,
          .trousers = kWoodDark,
          .tools = {Rack}}},
        {Person::Banker,
         {.hat = {TopHat, kCoal, kMoney},
          .face = {.hair = kStone, .spectacles = true},
          .shirt = kMilk,
          .trousers = kIron,
          .boots = kInk,
          .vest = kCactus,
          .bowTie = kRed,
          .tools = {Rack}}},
        {Person::Vaquero,
         {.hat = {Sombrero, kHay, kRed},
          .face = {.skin = kSkinTan, .hair = kInk, .moustache = kInk},
          .shirt = kLeaf,
          .trousers = kCream,
          .scarf = kGold,
          .tools = {Rack}}},
        {Person::Newsboy,
         {.hat = {Cap, kBlue, kDenim},
          .face = {.hair = kOrangeDark},
          .shirt = kMilk,
          .trousers = kWood,
          .vest = kHayDark,
          .tools = {Rack}}},
        {Person::Drover,
         {.hat = {Stetson, kCream, kTeal},
          .face = {.skin = kSkinDark, .hair = kInk, .hairdo = Braids},
          .shirt = kPinkDark,
          .scarf = kHay,
          .tools = {Rack}}},

        {Person::Trader,
         {.hat = {TopHat, kPlum, kGold},
          .face = {.hair = kStoneLight, .moustache = kMilk, .beard = kStoneLight},
          .shirt = kGold,
          .trousers = kCoal,
          .vest = kPlum,
          .tools = {Rack}}},
        {Person::Sheriff,
         {.hat = {StarStetson, kCream, kWoodDark},
          .face = {.skin = kSkinTan, .hair = kStone, .moustache = kStoneLight},
          .shirt = kBlueLight,
          .trousers = kWood,
          .vest = kCoal,
          .badge = true,
          .tools = {LassoCoil}}},
        {Person::Mayor,
         {.hat = {TopHat, kDenim, kRed},
          .face = {.hair = kWood, .moustache = kWood},
          .shirt = kDenim,
          .trousers = kStoneLight,
          .boots = kInk,
          .vest = kRed,
          .bowTie = kGold}},
        {Person::Prospector,
         {.hat = {Straw, kWoodWarm, kWoodDark},
          .face = {.hair = kStone, .moustache = kStoneLight, .beard = kStone},
          .shirt = kRed,
          .overalls = true,
          .tools = {Shovel, Pickaxe}}},
        {Person::FarmGirl,
         {.hat = {Bonnet, kHay, kPinkDark},
          .face = {.hair = kOrangeDark, .hairdo = Braids},
          .shirt = kPink,
          .skirt = kPinkDark,
          .apron = kMilk}},

        {Person::Bandit,
         {.hat = {Stetson, kCoal, kRed},
          .face = {.hair = kInk, .mask = kRedDark},
          .shirt = kIron,
          .trousers = kCoal,
          .boots = kInk,
          .vest = kCoal,
          .gloves = kInk,
          .tools = {Sack, Bonds, Rack}}},
        {Person::Rustler,
         {.hat = {Bowler, kCoal, kPlum},
          .face = {.skin = kSkinTan, .hair = kOrangeDark, .mask = kPlum},
          .shirt = kStone,
          .trousers = kCoal,
          .boots = kInk,
          .vest = kInk,
          .gloves = kInk,
          .tools = {Sack, Bonds, Rack}}},
        {Person::Desperado,
         {.hat = {Stetson, kInk, kGold},
          .face = {.mask = kTealDark},
          .shirt = kRedDark,
          .trousers = kInk,
          .boots = kCoal,
          .vest = kCoal,
          .gloves = kCoal,
          .tools = {Sack, Bonds, Rack}}},

        // The mine's hired hand, in the soot and iron of his trade, with a rack for the ore on his back.
        {Person::Miner,
         {.hat = {Cap, kIron, kGold},
          .face = {.skin = kSkinTan, .hair = kInk, .moustache = kInk},
          .shirt = Rgb(0x6F86A8),
          .trousers = kWoodDark,
          .boots = kCoal,
          .vest = kCoal,
          .scarf = kOrange,
          .tools = {Pickaxe, Rack}}},

        // Hands hired for a video: the market's clerk in the stalls' red and white, and the hay hand in straw and
        // denim, who carries the hay in his arms.
        {Person::Marketer,
         {.hat = {Bowler, kMilk, kRed},
          .face = {.skin = kSkinTan, .hair = kWood, .moustache = kWood},
          .shirt = kMilk,
          .trousers = kCoal,
          .vest = kRed,
          .apron = kCream,
          .bowTie = kGold}},
        {Person::HayHand,
         {.hat = {Straw, kHay, kBlue},
          .face = {.hair = kBlonde},
          .shirt = kRedLight,
          .trousers = kDenim,
          .overalls = true,
          .scarf = kBlue}},
        {Person::CornHand,
         {.hat = {Straw, kHay, kOrange},
          .face = {.skin = kSkinDark, .hair = kInk, .hairdo = Braids},
          .shirt = kHay,
          .skirt = kLeaf,
          .apron = kCream,
          .tools = {Rack}}},
        // The fish hand, in a fisherman's cap and an oilskin apron over rubber boots, with a rack for the fish.
        {Person::FishHand,
         {.hat = {Cap, kTealDark, kCream},
          .face = {.skin = kSkinTan, .hair = kWoodWarm, .hairdo = Bun},
          .shirt = kBlueLight,
          .trousers = kTealDark,
          .boots = kInk,
          .apron = kTealLight,
          .scarf = kRed,
          .tools = {Rack}}},
    };
}

/// The model of one person; everyone has a costume.
template <class Build>
ModelRef BuildOne(Person person, Build build) {
    // Name and outfit are looked up only when `KeptModel` calls this function. Both are
    // temporaries that live until `build` has returned, which is why `build` can take them by
    // reference but must not hold on to them. The function refers to `person` and `build` too, so
    // it is valid only until `BuildOne` returns.
    return KeptModel([&] { return build(NameOf(person), OutfitOf(person)); }, NameOf(person));
}

}  // namespace

// Returns a copy, tool list included, so that a caller can alter it freely: `WorkerOutfit` swaps
// hats and colours without touching the table.
Outfit OutfitOf(Person person) {
    // Built at the first call and kept for the rest of the run; the language makes sure that this
    // happens once even if several threads arrive together. Without `static`, each lookup would
    // build all the rows again.
    static const std::vector<Costume> costumes = Costumes();
    for (const Costume& costume : costumes) {
        if (costume.person == person) return costume.outfit;
    }
    // Reached only by a value that has no row. It yields the default outfit: a `kWood` Stetson
    // with a `kCream` band, a `kCream` shirt, `kDenim` trousers and no tools. A person added to
    // the enum but not to the table would thus appear in plain clothes, without an error.
    return {};
}

ModelRef PersonModel(Person person) {
    return BuildOne(person, [](const std::string& name, const Outfit& outfit) {
        // The drawing function refers to the outfit held by `BuildOne` instead of owning a copy,
        // as the one in `HeroModel` does. It is therefore good only during this call and cannot be
        // stored to draw later.
        return BuildModel(name, [&](ModelBuilder& m) { DrawPerson(m, outfit); });
    });
}

// Starts from the table like the figure does, so it shows the workday hat even for a hand whose
// figure wears another `WorkerLook`.
ModelRef PersonPortrait(Person person) {
    return BuildOne(person, [](const std::string& name, const Outfit& outfit) {
        // `DrawHead` gets no more than the face and the hat, so a new shirt, scarf or tool leaves
        // the portrait as it is, while a mask, spectacles or a hairdo shows in it.
        return BuildPortrait(name, [&](ModelBuilder& m) { DrawHead(m, outfit.face, outfit.hat); });
    });
}

}  // namespace art
