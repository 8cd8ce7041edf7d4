#pragma once

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

/// The pieces that every building is put together from. Each is drawn at its `place`, stands on it unless it says
/// otherwise, and shows its front to -z.
namespace art {

// Roofs: one colour to a trade.
inline constexpr Color kMilkRoof = kBlue;
inline constexpr Color kButcheryRoof = kRed;
inline constexpr Color kBirthRoof = kTeal;
inline constexpr Color kShearingRoof = Rgb(0xF0A030);
inline constexpr Color kPieRoof = Rgb(0x9A58A0);
inline constexpr Color kSlateRoof = Rgb(0x6F7488);

/// Floors are so thin that whoever walks on y = 0 seems to stand on them.
inline constexpr float kFloorHeight = 0.07f;
inline constexpr float kPalletHeight = 0.16f;

struct GableRoof {
    float width = 3.9f;  ///< Between the walls it rests on; the eaves reach further.
    float depth = 2.7f;  ///< The length of the ridge, which runs along z.
    float rise = 1.15f;
    Color color = kRed;
    Color trim = kCream;
};
/// The place is at the height of the walls' tops.
void DrawGableRoof(ModelBuilder& m, const GableRoof& roof, const Place& place);
/// One shingled slope that falls towards +x from the place; `size` is its length that way and its width along z.
void DrawRoofSlope(ModelBuilder& m, Color color, Color trim, Vec2 size, const Place& place);

struct PlankWall {
    float width = 2;
    float height = 2.15f;
    Color color = kCream;
    float gable = 0;  ///< How much higher it is in the middle.
};
void DrawPlankWall(ModelBuilder& m, const PlankWall& wall, const Place& place);
/// Four walls with corner posts; the front and the back carry the gable.
void DrawPlankRoom(ModelBuilder& m, const PlankWall& front, float depth, Color posts, const Place& place = {});
void DrawPlankFloor(ModelBuilder& m, Vec2 size, const Place& place = {});
void DrawPost(ModelBuilder& m, float height, const Place& place, Color color = kWoodDark, float thickness = 0.24f);

void DrawDoor(ModelBuilder& m, Color color, const Place& place);
/// A cross-braced leaf.
void DrawBarnDoor(ModelBuilder& m, Color color, Vec2 size, const Place& place);
/// Centred on the place, over a flower box.
void DrawWindow(ModelBuilder& m, const Place& place);
/// Striped and scalloped, sloping down towards the front; centred on the place.
void DrawAwning(ModelBuilder& m, Color color, Vec2 size, const Place& place);
/// Its mouth is `height` above the place.
void DrawChimney(ModelBuilder& m, float height, const Place& place, Color color = kRockDark);

/// A picture for a round sign: any model, flattened into a relief.
struct Emblem {
    ModelRef model;
    float pitch = 0;  ///< Degrees that its top is turned towards the eye.
    Color backing = kCream;
};
/// The part of a model that an emblem is drawn in; a model has one at most.
inline constexpr std::string_view kEmblemPart = "Emblem";
/// 1.24 across and centred on the place, as the part `kEmblemPart`.
void DrawEmblem(ModelBuilder& m, const Emblem& emblem, const Place& place);
/// The part of a model that its name board is drawn in, such as a town building's or the jail's; a model has one at
/// most.
inline constexpr std::string_view kNameBoardPart = "Name board";
/// A blank board centred on the place, as the part `kNameBoardPart`. Lettering goes 0.09 in front of it.
void DrawSignBoard(ModelBuilder& m, Vec2 size, const Place& place);

void DrawPallet(ModelBuilder& m, Vec2 size, const Place& place = {});
/// Centred on the place, like the lantern; its axle runs along x.
void DrawWheel(ModelBuilder& m, float radius, const Place& place = {}, Color rim = kWoodDark);
void DrawLantern(ModelBuilder& m, const Place& place);
void DrawBarrel(ModelBuilder& m, const Place& place = {});
void DrawCrate(ModelBuilder& m, const Place& place = {});
void DrawBucket(ModelBuilder& m, Color contents, const Place& place = {});

}  // namespace art
