#pragma once

#include <optional>
#include <vector>

#include "engine/model/Model.h"
#include "engine/render/Drawable.h"

namespace engine {

/// The flat pictures that a particle can be. They face the camera, except for `Ripple`, a ring lying on the ground.
enum class ParticleShape { Puff, Glow, Sparkle, Confetti, Ring, Ripple };

/// One kind of particle within an effect: the smoke of a fire, or its sparks.
struct Emitter {
    /// Each particle takes a value between the two.
    struct Spread {
        float min = 0;
        float max = min;
    };

    ParticleShape shape = ParticleShape::Puff;
    ModelRef model;                     ///< Takes the shape's place: a coin, a heart, a chip of rock.
    std::vector<Color> colors{kWhite};  ///< Each particle takes one. It tints a model.
    int burst = 0;                      ///< Particles at the start.
    float rate = 0;                     ///< Particles a second while the effect runs.
    Spread lifetime{0.6f, 0.9f};        ///< Seconds.
    Vec3 offset = kZero;                ///< Where they appear, in the object's space,
    Vec3 area = kZero;                  ///< within an ellipsoid of these radii.
    Vec3 direction = kUp;               ///< In the object's space.
    Spread cone{0, 30};                 ///< Degrees away from the direction: {90} is a ring, {0, 180} a ball.
    Spread speed{1, 2};
    float gravity = 0;        ///< Units per second squared; below 0 they rise.
    float drag = 0;           ///< How fast the starting speed dies away, per second.
    Spread size{0.3f, 0.5f};  ///< A shape's width, or a model's scale.
    float growth = 1;         ///< The size at the end, as a multiple of that at the start.
    Spread spin{0};           ///< Degrees a second, either way round. Without spin they stay upright.
    bool fades = true;        ///< A shape fades out at the end; otherwise it shrinks away, as models do.
};

/// A particle as it is to be drawn now.
struct Particle {
    const Emitter* emitter;
    Vec3 position;
    Vec3 spinAxis;
    float angle;
    float size;
    Color color;
};

/// Smoke, dust, sparks or confetti. It is only a matter of clocks until someone draws it, and has no say in the game's
/// randomness. Deactivating its object removes every particle.
class ParticleEffect final : public Drawable<ParticleEffect> {
public:
    struct Setup {
        std::vector<Emitter> emitters;
        float duration = 0;  ///< Seconds for which one play emits at the emitters' rates.
        bool loops = false;  ///< Emits until stopped.
        bool playsOnEnable = false;
        bool followsObject = false;   ///< Particles move with the object instead of staying behind.
        bool destroysObject = false;  ///< Once the first play is over.
        bool unscaled = false;        ///< Runs while the time scale is 0.
    };

    explicit ParticleEffect(Setup setup);

    /// Bursts and starts emitting. A loop that is running carries on undisturbed.
    void Play();
    void PlayAt(Vec3 position);
    /// Emits no more; the particles in the air live on.
    void Stop();
    void SetPlaying(bool playing) { playing ? Play() : Stop(); }
    /// Stops and removes every particle.
    void Clear();

    bool IsEmitting() const;
    /// Emitting, or with particles that may still be in the air.
    bool IsPlaying() const;

    /// For the renderer: catches up with the clock and appends the living particles.
    void CollectParticles(std::vector<Particle>& particles);

private:
    /// One play, from its burst to the end of its emitting.
    struct Run {
        double start;
        double end;
        Pose origin;
        std::optional<double> emittedUntil;
    };
    struct Seed {
        int emitter;
        double birth;
        Pose origin;
        std::uint64_t dice;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    double Now() const;
    Pose WorldPose() const;
    void Emit(Run& run, double now);

    Setup _setup;
    float _longestLife = 0;
    std::vector<Run> _runs;
    std::vector<Seed> _seeds;
    Random _random;
};

/// Adds a child that holds an effect.
ParticleEffect& AddEffect(GameObject& parent, ParticleEffect::Setup effect, Vec3 position = kZero);
/// Plays an effect once, on an object of its own that goes away afterwards.
void PlayEffect(ParticleEffect::Setup effect, Vec3 position);

}  // namespace engine
