/*
 * Fills a LandPlan from a content node. The climate comes first and lays down palette, rim, flora
 * and some of the light; the land's own keys are then read over it, so a land need only name what
 * differs. The small Read overloads each fill one kind of element, and the shared helpers refuse
 * point lists and sizes too small for Landscaper to work with.
 */
#include "scenes/land/LandPlan.h"

#include <fmt/format.h>

namespace scenes {
namespace {

using art::Climate;
using art::Landform;

// Replaces the palette, rim and flora whole but touches at most one colour of the light, so it has
// to run before any key is read. Landscaper picks from these lists at random, and repeats serve as
// weights: in Scrub, Tuft is five of the eight entries for grass. The shrubs and wilds also dress
// the ledges of landforms, wilds on a Hill and shrubs on the others.
void ApplyClimate(Climate climate, LandPlan& plan) {
    using enum art::Prop;
    plan.palette = art::PaletteOf(climate);
    switch (climate) {
        case Climate::Scrub:
            plan.rim = {Landform::Mesa};
            // A density that is not named here goes back to the default of Flora, since the whole
            // struct is assigned.
            plan.flora = {.onGround = {DryTuft, Pebbles},
                          .onGrass = {Tuft, Tuft, Tuft, Tuft, Tuft, Daisies, Daisies, Blossoms},
                          .shrubs = {PricklyPear, Agave, Rock, Bush, Saguaro},
                          .wilds = {Saguaro, Saguaro, PricklyPear, Agave, Rock, Rock, Rock, Bush, Bush, Tree}};
            break;
        case Climate::Desert:
            plan.rim = {Landform::Butte, Landform::Butte, Landform::Mesa};
            plan.light.sun = Rgb(0xFFF2C0);
            plan.flora = {.onGround = {DryTuft, Pebbles, Pebbles},
                          .onGrass = {Tuft, Tuft, DryTuft, DryTuft, Blossoms},
                          .shrubs = {Saguaro, Saguaro, BarrelCactus, PricklyPear, Agave, Rock, Sagebrush},
                          .wilds = {Saguaro, Saguaro, Saguaro, BarrelCactus, Rock, Rock, Sagebrush, DeadTree}};
            break;
        case Climate::Prairie:
            plan.rim = {Landform::Hill};
            plan.light.sky = Rgb(0xBCC4F4);
            // ForEachSpot divides its spacing by the root of the density, so 1.25 means about 1.25
            // times as many spots: tufts go from 0.95 apart to about 0.85.
            plan.flora = {.onGround = {Tuft, Tuft, DryTuft, DryTuft, DryTuft, Daisies, Pebbles},
                          .onGrass = {Tuft, Tuft, Tuft, Daisies, Blossoms},
                          .shrubs = {Bush, Bush, Sunflowers, Sunflowers, Rock, Log},
                          .wilds = {Tree, Tree, Poplar, Poplar, Bush, Bush, Sunflowers, Rock},
                          .density = 1.25f};
            break;
        case Climate::Basin:
            plan.rim = {Landform::Mesa, Landform::Butte, Landform::Mesa, Landform::Hill};
            plan.light.sky = Rgb(0xC4BCF0);
            plan.flora = {.onGround = {DryTuft, DryTuft, Pebbles, Pebbles, Pebbles, Tuft},
                          .onGrass = {Tuft, Tuft, DryTuft, Blossoms},
                          .shrubs = {Sagebrush, Sagebrush, Sagebrush, Rock, Rock, Agave, BarrelCactus},
                          .wilds = {Sagebrush, Sagebrush, Sagebrush, Rock, Rock, Rock, DeadTree, Agave}};
            break;
        case Climate::Coast:
            plan.rim = {Landform::Hill, Landform::Hill, Landform::Mesa};
            plan.light.sky = Rgb(0xB8CCF4);
            plan.flora = {.onGround = {Tuft, Tuft, DryTuft, Pebbles, Daisies},
                          .onGrass = {Tuft, Tuft, Tuft, Blossoms, Blossoms, Daisies},
                          .shrubs = {Bush, Bush, Bush, Agave, Rock, Log},
                          .wilds = {Tree, Tree, Tree, Poplar, Bush, Bush, Rock, Agave},
                          .density = 1.15f};
            break;
        case Climate::Highland:
            plan.rim = {Landform::Mesa, Landform::Hill, Landform::Butte, Landform::Hill};
            plan.light.sky = Rgb(0xB4C8EC);
            // Pine is in no other climate's lists; here it is one of six shrubs and four of ten
            // wilds.
            plan.flora = {.onGround = {DryTuft, DryTuft, Tuft, Pebbles, Pebbles},
                          .onGrass = {Tuft, Tuft, DryTuft, Daisies, Blossoms},
                          .shrubs = {Sagebrush, Bush, Rock, Rock, Log, Pine},
                          .wilds = {Pine, Pine, Pine, Pine, Poplar, Rock, Rock, Sagebrush, DeadTree, Bush},
                          .density = 1.1f};
            break;
    }
}

// The fewest points are what the shape needs: 2 for a line with at least one stretch, 3 for an
// outline with an area. Landscaper takes the first or last point without asking whether there is
// one.
std::vector<Vec2> ReadPoints(const ContentNode& node, std::size_t fewest) {
    const auto points = node.As<std::vector<Vec2>>();
    if (points.size() < fewest) node.Fail(fmt::format("expected at least {} points", fewest));
    return points;
}

// Both sides count, so [4, 0.5] fails. The size is the full width, which Landscaper halves into
// radii of at least 0.5.
Vec2 ReadSize(const ContentNode& node) {
    const Vec2 size = node.As<Vec2>();
    if (size.x < 1 || size.y < 1) node.Fail("expected a size of at least [1, 1]");
    return size;
}

void ReadPalette(const ContentNode& node, art::LandPalette& palette) {
    node.Optional("ground", palette.ground);
    node.Optional("path", palette.path);
    node.Optional("dirt", palette.dirt);
    node.Optional("grass", palette.grass);
    node.Optional("dryGrass", palette.dryGrass);
    node.Optional("leaf", palette.leaf);
    node.Optional("blossom", palette.blossom);
    node.Optional("rock", palette.rock);
    node.Optional("rockLight", palette.rockLight);
    node.Optional("rockDark", palette.rockDark);
    node.Optional("water", palette.water);
}

// The background is no key here, as it follows the ground colour of the palette.
void ReadLight(const ContentNode& node, Lighting& light) {
    node.Optional("towardsSun", light.towardsSun);
    node.Optional("sun", light.sun);
    node.Optional("sunStrength", light.sunStrength);
    node.Optional("sky", light.sky);
    node.Optional("ground", light.ground);
    node.Optional("ambientStrength", light.ambientStrength);
}

// An empty list is allowed and means that nothing of that kind grows; Landscaper checks for it
// before it picks.
void ReadFlora(const ContentNode& node, LandPlan::Flora& flora) {
    node.Optional("onGround", flora.onGround);
    node.Optional("onGrass", flora.onGrass);
    node.Optional("shrubs", flora.shrubs);
    node.Optional("wilds", flora.wilds);
    node.Optional("density", flora.density);
    // The spacing is divided by the root of this, so zero or less has no meaning. At 4 the spacing
    // halves, which makes four times the spots to try.
    if (flora.density <= 0 || flora.density > 4) node["density"].Fail("expected a density above 0, up to 4");
}

}  // namespace

static void Read(const ContentNode& node, LandPlan::Blob& blob) {
    node.Required("at", blob.at);
    blob.size = ReadSize(node["size"]);
    // OutlineOf also smooths the edge as this grows: 0 gives a roughness of 0.12, 0.25 gives 0.07
    // and 0.5 gives 0.02.
    blob.square = Clamp01(node.Or("square", blob.square));
    // A patch of dirt without a colour takes the palette's.
    node.Optional("color", blob.color);
}

static void Read(const ContentNode& node, LandPlan::Route& route) {
    route.through = ReadPoints(node["through"], 2);
    node.Optional("width", route.width);
    node.Optional("ruts", route.ruts);
}

// Each pair of neighbouring points becomes a stretch with its own obstacle, so three points make
// two.
static void Read(const ContentNode& node, LandPlan::Fence& fence) {
    fence.through = ReadPoints(node["through"], 2);
    node.Optional("style", fence.style);
}

// The scale also multiplies the radius that keeps walkers off.
static void Read(const ContentNode& node, LandPlan::Placed& placed) {
    node.Required("prop", placed.prop);
    node.Required("at", placed.at);
    node.Optional("yaw", placed.yaw);
    node.Optional("scale", placed.scale);
}

static void Read(const ContentNode& node, LandPlan::Height& height) {
    node.Optional("form", height.form);
    node.Required("at", height.at);
    height.size = ReadSize(node["size"]);
    node.Optional("height", height.height);
}

// The order of reading matters for the climate and the palette, but not for the lists at the end:
// Landscaper lays those out in its own order.
void Read(const ContentNode& node, LandPlan& plan) {
    ApplyClimate(node.Or("climate", Climate::Scrub), plan);
    node.Optional("seed", plan.seed);
    if (const auto palette = node.Find("palette")) ReadPalette(*palette, plan.palette);
    if (const auto light = node.Find("light")) ReadLight(*light, plan.light);
    if (const auto flora = node.Find("flora")) ReadFlora(*flora, plan.flora);
    // Comes after the palette's keys, so that a land with its own ground colour gets a background
    // to match.
    plan.light.background = plan.palette.ground;
    // The corners may run either way round, as RaiseRim finds the outward side from the sign of
    // the area.
    plan.walkable = ReadPoints(node["walkable"], 3);
    // An empty list here leaves the land without a rim, whatever the climate set.
    node.Optional("rim", plan.rim);
    node.Optional("lawns", plan.lawns);
    node.Optional("dirt", plan.dirt);
    node.Optional("ponds", plan.ponds);
    node.Optional("paths", plan.paths);
    node.Optional("creeks", plan.creeks);
    node.Optional("rails", plan.rails);
    node.Optional("fences", plan.fences);
    node.Optional("props", plan.props);
    node.Optional("heights", plan.heights);
}

}  // namespace scenes
