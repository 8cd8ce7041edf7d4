#include "scenes/level/Effects.h"

namespace scenes {

ParticleEffect::Setup BuildCelebration() {
    const Emitter dust{.colors = {Rgb(0xFFF3DA), Rgb(0xF4DDB0)},
                       .burst = 22,
                       .offset = {0, 0.3f, 0},
                       .area = {1, 0, 1},
                       .cone = {80, 90},
                       .speed = {6, 9},
                       .drag = 3.5f,
                       .size = {0.9f, 1.4f},
                       .growth = 1.6f};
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

}  // namespace scenes
