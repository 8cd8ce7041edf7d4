#include "scenes/level/GroundCards.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "level/visuals/PlainSight.h"
#include "level/zones/NearMiss.h"
#include "scenes/player/PlayerPrefabs.h"

namespace scenes {
namespace {

/// Tall enough for a rider.
constexpr float kHeight = 2;
/// At the height of a walker's middle, where its width is all there.
constexpr float kSpotHeight = 0.6f;
/// How far the hero's triggers stand out beyond what is drawn, so that his body touches them just when his reach does.
constexpr float kHeroMargin = kHeroReach - kHeroBodyRadius;

constexpr LayerMask kHero = MaskOf(layer::kPlayer);

}  // namespace

void AddGroundTrigger(GameObject& owner, Vec2 size, LayerMask mask, Vec3 at) {
    // What the hero is to step on, the HUD must not hide.
    owner.Add<level::PlainSight>({.size = {size.x, 0, size.y}, .at = at});
    const Vec3 middle = at + kUp * (kHeight / 2);
    if (const LayerMask hero = mask & kHero) {
        owner.Add<level::GroundCard>({.size = size, .at = at});
        // Grown round by his margin, as his ring is round.
        const Vec3 grown{size.x + 2 * kHeroMargin, kHeight, size.y + 2 * kHeroMargin};
        owner.Add<Collider>({.shape = Shape::RoundedBox(grown, kHeroMargin, middle), .mask = hero});
    }
    if (const LayerMask others = mask & ~kHero) {
        owner.Add<Collider>({.shape = Shape::Box({size.x, kHeight, size.y}, middle), .mask = others});
    }
}

void AddCardTrigger(GameObject& owner, float size, LayerMask mask, Vec3 at) {
    AddGroundTrigger(owner, Vec2(size), mask, at);
}

Collider& AddSpotTrigger(GameObject& spot, float radius) {
    spot.Add<level::GroundCard>({.size = Vec2(2 * radius), .round = true});
    return spot.Add<Collider>({.shape = Shape::Sphere(radius + kHeroMargin, kUp * kSpotHeight), .mask = kHero});
}

}  // namespace scenes
