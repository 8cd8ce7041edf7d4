#pragma once

#include <optional>
#include <vector>

#include "art/Palette.h"

namespace engine {
class ModelBuilder;
}

namespace art {

// Colours that only clothes and hair have.
inline constexpr Color kBlonde = Rgb(0xE9A63A);
inline constexpr Color kLeather = Rgb(0x96552B);

enum class HatStyle { Stetson, StarStetson, Straw, Bonnet, Bowler, TopHat, Sombrero, Cap, Mobcap };
enum class Hairdo { Short, Braids, Bun };
enum class Tool { LassoCoil, Shovel, SeedBag, Cleaver, Shears, Hammer, Sack, Pitchfork, Bonds, Rack, Pickaxe };

struct Hat {
    HatStyle style = HatStyle::Stetson;
    Color felt = kWood;
    Color band = kCream;
};

struct Face {
    Color skin = kSkin;
    Color hair = kWoodDark;
    Hairdo hairdo = Hairdo::Short;
    std::optional<Color> moustache;
    std::optional<Color> beard;
    std::optional<Color> mask;
    bool spectacles = false;
};

/// All that tells one person from another; the body under it is the same for everyone.
struct Outfit {
    Hat hat;
    Face face;
    Color shirt = kCream;
    Color trousers = kDenim;
    Color boots = kWoodDark;
    bool overalls = false;
    std::optional<Color> skirt;
    std::optional<Color> vest;
    std::optional<Color> apron;
    std::optional<Color> scarf;
    std::optional<Color> bowTie;
    std::optional<Color> gloves;
    bool badge = false;
    std::vector<Tool> tools;
};

enum class Person : int;

/// What that one of the cast wears.
Outfit OutfitOf(Person person);

/// The whole figure, with the parts that `People.h` lists.
void DrawPerson(ModelBuilder& m, const Outfit& outfit);
/// About the middle of the head, with the hat on.
void DrawHead(ModelBuilder& m, const Face& face, const Hat& hat);
/// About the middle of its brim.
void DrawHat(ModelBuilder& m, const Hat& hat);

/// Where on the body a tool is kept.
enum class Grip { RightHand, LeftHand, Torso, Back };

/// Adds those of the tools that belong there, each as a hidden part.
void DrawTools(ModelBuilder& m, const std::vector<Tool>& tools, Grip grip);

}  // namespace art
