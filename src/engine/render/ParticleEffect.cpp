/*
 * Keeps effects as clock readings and random seeds, and works out particles only when they are
 * collected. `Play` records a run; `CollectParticles` has `Emit` turn the time since the last
 * collection into seeds, and `ParticleAt` computes each seed's particle from its age and stored
 * dice. Runs and seeds are dropped once the longest lifetime among the emitters has passed. `Play`
 * stops the previous run before adding one, so only the last run can still be emitting.
 */
#include "engine/render/ParticleEffect.h"

#include <limits>

namespace engine {
namespace {

/// Shares of a particle's life.
constexpr float kSwellsUntil = 0.12f;
constexpr float kVanishesFrom = 0.6f;

float Roll(Random& dice, Emitter::Spread spread) {
    return dice.Range(spread.min, spread.max);
}

Vec3 RollDirection(Random& dice, const Emitter& emitter) {
    const float away = glm::radians(Roll(dice, emitter.cone));
    const float around = dice.Range(0.f, 2 * kPi);
    const Vec3 local(std::sin(away) * std::cos(around), std::sin(away) * std::sin(around), std::cos(away));
    return LookRotation(emitter.direction) * local;
}

/// A particle's whole life follows from its dice, so nothing has to be stepped from frame to frame.
std::optional<Particle> ParticleAt(float age, const Emitter& emitter, const Pose& origin, Random dice) {
    // The dice are a copy started from the same seed at each collection, so the rolls must come in
    // the same order whatever the age, or particles would jump between frames.
    const float lifetime = Roll(dice, emitter.lifetime);
    if (age >= lifetime) return std::nullopt;
    const float life = age / lifetime;

    const Vec3 start = emitter.offset + dice.InsideUnitSphere() * emitter.area;
    const Vec3 direction = RollDirection(dice, emitter);
    // Distance is the integral of a speed that decays exponentially: with drag 2, one second
    // covers about 0.43 of the undragged distance. Zero drag needs its own case to avoid dividing
    // by zero.
    const float coasted = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    const Vec3 local = start + direction * (Roll(dice, emitter.speed) * coasted);
    // Gravity is kept out of the origin's rotation, so particles fall along the world's vertical
    // however the object is turned.
    const Vec3 fall = kUp * (emitter.gravity * age * age / 2);

    Particle particle{.emitter = &emitter};
    particle.position = origin.position + (origin.rotation * local - fall) * origin.scale.x;
    particle.spinAxis = Normalized(dice.InsideUnitSphere());
    const float spin = Roll(dice, emitter.spin);
    particle.angle = (dice.Chance(0.5f) ? spin : -spin) * (age + dice.Value());
    particle.color = emitter.colors.empty() ? kWhite : dice.Pick(emitter.colors);
    particle.size = Roll(dice, emitter.size) * origin.scale.x * Lerp(1.f, emitter.growth, Eased(Ease::OutQuad, life));
    // The size swells from nothing over the first 12% of life. Over the last 40% a fading shape
    // loses opacity, while others, and models even if `fades` is set, shrink: at 0.8 of life half
    // is left.
    particle.size *= Eased(Ease::OutQuad, InverseLerp(0, kSwellsUntil, life));
    (emitter.fades && !emitter.model ? particle.color.a : particle.size) *= 1 - InverseLerp(kVanishesFrom, 1, life);
    return particle;
}

}  // namespace

ParticleEffect::ParticleEffect(Setup setup) : _setup(std::move(setup)) {
    for (const Emitter& emitter : _setup.emitters) _longestLife = std::max(_longestLife, emitter.lifetime.max);
}

void ParticleEffect::Play() {
    if (!IsActiveAndEnabled() || (_setup.loops && IsEmitting())) return;
    Stop();
    const double now = Now();
    // A finished run stays until its last particles must be dead, because a later collection may
    // still owe some of them.
    std::erase_if(_runs, [&](const Run& run) { return run.end + _longestLife <= now; });
    _runs.push_back({now, _setup.loops ? std::numeric_limits<double>::infinity() : now + _setup.duration, WorldPose()});
    if (_setup.destroysObject && !_setup.loops) Object().DestroyAfter(_setup.duration + _longestLife);
}

void ParticleEffect::PlayAt(Vec3 position) {
    Object().SetPosition(position);
    Play();
}

void ParticleEffect::Stop() {
    if (IsEmitting()) _runs.back().end = Now();
}

void ParticleEffect::Clear() {
    _runs.clear();
    _seeds.clear();
}

bool ParticleEffect::IsEmitting() const {
    return !_runs.empty() && Now() < _runs.back().end;
}

bool ParticleEffect::IsPlaying() const {
    return !_runs.empty() && Now() < _runs.back().end + _longestLife;
}

void ParticleEffect::CollectParticles(std::vector<Particle>& particles) {
    if (!IsPlaying()) return;
    const double now = Now();
    for (Run& run : _runs) Emit(run, now);
    std::erase_if(_seeds, [&](const Seed& seed) { return seed.birth + _longestLife <= now; });

    const Pose here = WorldPose();
    for (const Seed& seed : _seeds) {
        const Pose& origin = _setup.followsObject ? here : seed.origin;
        const auto particle = ParticleAt(now - seed.birth, _setup.emitters[seed.emitter], origin, Random(seed.dice));
        if (particle) particles.push_back(*particle);
    }
}

void ParticleEffect::OnEnabled() {
    Drawable::OnEnabled();
    // Neighbouring chimneys must not puff alike.
    _random = Random(Time::Frame() * 7919 + Count(Shared<DrawList<ParticleEffect>>().members));
    if (_setup.playsOnEnable) Play();
}

void ParticleEffect::OnDisabled() {
    Drawable::OnDisabled();
    Clear();
}

double ParticleEffect::Now() const {
    return _setup.unscaled ? Time::UnscaledNow() : Time::Now();
}

Pose ParticleEffect::WorldPose() const {
    return {Position(), Object().Rotation(), Object().WorldScale()};
}

// Emission covers the half-open span from the last collection to now, so no particle is made
// twice: at rate 10, going from 0.25 to 0.52 seconds gives n = 3, 4 and 5, and the next span
// starts at 6. After a long gap the span is cut to the longest lifetime, since older particles
// would be dead already. The burst belongs to the first call only.
void ParticleEffect::Emit(Run& run, double now) {
    const double from = std::max(run.emittedUntil.value_or(run.start), now - _longestLife) - run.start;
    const double until = std::min(now, run.end) - run.start;
    for (int index = 0; index < Count(_setup.emitters); ++index) {
        const Emitter& emitter = _setup.emitters[index];
        const int burst = run.emittedUntil ? 0 : emitter.burst;
        for (int n = 0; n < burst; ++n) _seeds.push_back({index, run.start, run.origin, _random.Bits()});
        for (double n = std::ceil(from * emitter.rate); n < until * emitter.rate; ++n) {
            _seeds.push_back({index, run.start + n / emitter.rate, WorldPose(), _random.Bits()});
        }
    }
    run.emittedUntil = now;
}

ParticleEffect& AddEffect(GameObject& parent, ParticleEffect::Setup effect, Vec3 position) {
    return parent.AddChild("Effect", position).Add<ParticleEffect>(std::move(effect));
}

void PlayEffect(ParticleEffect::Setup effect, Vec3 position) {
    // `Play` does not destroy the object of a loop, so looping has to be off for the object to go
    // away.
    effect.loops = false;
    effect.playsOnEnable = true;
    effect.destroysObject = true;
    Instantiate([&](GameObject& object) { object.Add<ParticleEffect>(std::move(effect)); }, nullptr, position);
}

}  // namespace engine
