/*
 * Describes the level's particle effects as plain data: the functions that return a setup start
 * nothing, and a caller passes the result on to be played or attached. Effects with a burst
 * release a fixed number of particles at once, while those with a rate keep emitting and are
 * marked as loops.
 */
#include "scenes/level/Effects.h"

#include "art/Palette.h"
#include "level/visuals/BoostEffect.h"

namespace scenes {

// The two emitters go off together, 22 particles of dust and 36 of confetti.
ParticleEffect::Setup BuildCelebration() {
    // A cone of 80 to 90 sends the dust out almost flat, which makes the ring; the high drag soon
    // stops it.
    const Emitter dust{.colors = {Rgb(0xFFF3DA), Rgb(0xF4DDB0)},
                       .burst = 22,
                       .offset = {0, 0.3f, 0},
                       .area = {1, 0, 1},
                       .cone = {80, 90},
                       .speed = {6, 9},
                       .drag = 3.5f,
                       .size = {0.9f, 1.4f},
                       .growth = 1.6f};
    // Starts 2 up and flies steeply, then gravity brings it down. No other effect here sets
    // gravity.
    const Emitter confetti{.shape = ParticleShape::Confetti,
                           .colors = {Rgb(0xFFD23F), Rgb(0xEE4B3C), Rgb(0x3FB8E8), Rgb(0x7CD04A)},
                           .burst = 36,
                           .lifetime = {1.1f, 1.6f},
                           .offset = {0, 2, 0},
                           .cone = {5, 40},
                           .speed = {8, 13},
                           .gravity = 9,
                           .drag = 2,
                           .size = {0.22f, 0.34f},
                           .spin = {200, 520}};
    return {.emitters = {dust, confetti}};
}

// Starts spread through a volume rather than on the ground, and the wide cone with strong drag
// keeps it a cloud around that place.
ParticleEffect::Setup DustPuff() {
    return {.emitters = {{.colors = {Rgb(0xF4DDB0), Rgb(0xE2C48E)},
                          .burst = 18,
                          .lifetime = {0.6f, 0.9f},
                          .offset = {0, 0.6f, 0},
                          .area = {0.5f, 0.8f, 0.5f},
                          .cone = {20, 100},
                          .speed = {2, 4},
                          .drag = 4,
                          .size = {0.7f, 1.1f},
                          .growth = 1.8f}}};
}

// Only four short-lived particles, so items landing in quick succession do not bury the stack in
// sparkles.
ParticleEffect::Setup TakeSparkle() {
    return {.emitters = {{.shape = ParticleShape::Sparkle,
                          .colors = {kWhite, Rgb(0xFFEE9A)},
                          .burst = 4,
                          .lifetime = {0.25f, 0.4f},
                          .cone = {50, 110},
                          .speed = {2, 3},
                          .drag = 3,
                          .size = {0.25f, 0.4f}}}};
}

ParticleEffect::Setup ChimneySmoke() {
    // At 4 a second, living 1.5 to 2 seconds, about 6 to 8 puffs are in the air at once.
    const Emitter puffs{.rate = 4, .lifetime = {1.5f, 2}, .cone = {0, 12}, .speed = {0.9f, 1.3f}, .growth = 2.6f};
    return {.emitters = {puffs}, .loops = true};
}

ParticleEffect::Setup LocomotiveSteam() {
    // 14 a second for 1 to 1.5 seconds keeps about 14 to 21 puffs alive, hence the thicker plume.
    const Emitter puffs{.rate = 14, .lifetime = {1, 1.5f}, .speed = {1.6f, 2.4f}, .size = {0.6f, 0.9f}, .growth = 2.4f};
    return {.emitters = {puffs}, .loops = true};
}

ParticleEffect::Setup BoostSparkles() {
    // The narrow cone makes the sparkles rise nearly straight from a wide, shallow box.
    const Emitter sparkles{.shape = ParticleShape::Sparkle,
                           .colors = {art::kGold, art::kCream},
                           .rate = 16,
                           .offset = kUp,
                           .area = {2, 0.6f, 1.5f},
                           .cone = {0, 6},
                           .speed = {1.5f, 2.5f}};
    return {.emitters = {sparkles}, .loops = true};
}

// The controlling component goes on the effect's own object, not on `parent`.
void AddBoostEffect(GameObject& parent) {
    AddEffect(parent, BoostSparkles()).Object().Add<level::BoostEffect>();
}

}  // namespace scenes
