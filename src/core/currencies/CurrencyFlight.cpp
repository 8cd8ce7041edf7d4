#include "core/currencies/CurrencyFlight.h"

#include "core/pops/Pops.h"
#include "core/sound/Sounds.h"
#include "engine/ui/UiRect.h"
#include "platform/Haptics.h"

namespace core {
namespace {

constexpr int kMaxSpin = 359;
/// The landing is heard at this share of the flight.
constexpr float kSoundShare = 0.85f;
constexpr float kPitchMod = 30;

Vec3 Scatter(Random& random, const FloatRange& reach) {
    const Vec3 direction = random.InsideUnitSphere();
    return Vec3(direction.x, direction.y, 0) * random.Range(reach.Min, reach.Max);
}

/// A point of a bow that rises to the target's height halfway across and then runs level into it, so that a piece
/// comes in beside its counter rather than over the counters below, and keeps to the top of the screen on the way.
Vec3 Bow(Vec3 from, Vec3 to, float share) {
    const Vec3 bend((from.x + to.x) / 2, to.y, from.z);
    return glm::mix(glm::mix(from, bend, share), glm::mix(bend, to, share), share);
}

}  // namespace

Routine CurrencyFlight::Launch(int count, Landing onLanded) {
    for (int index = 0; index < count; ++index) {
        StartRoutine(FlyPiece(index, onLanded));
        co_await Seconds(Draw(_setup.spawnRate));
    }
    const auto allLanded = [this] { return _inFlight == 0; };
    co_await Until(allLanded);
}

Routine CurrencyFlight::FlyPiece(int index, Landing onLanded) {
    const Handle<GameObject> piece = Instantiate(_setup.piece, Object().Parent());
    ++_inFlight;
    const Vec3 start = CenterOf(*_setup.startPos);
    piece->SetLocalPosition(start + Scatter(_random, _setup.startPosRandomness));

    const Vec3 burstPoint = start + Scatter(_random, _setup.randomStartPointTargetMod);
    const float burstDuration = Draw(_setup.rotationDuration);
    const Tween burst = piece->LocalMoveTo(burstPoint, burstDuration).SetEase(_setup.moveEase);
    const Tween pop = DoPopUp(*piece);
    const Vec3 spin(0, 0, _random.Range(0, kMaxSpin));
    piece->RotateBy(spin, Draw(_setup.rotationSpeed)).SetSpeedBased();
    co_await Seconds(burstDuration);

    const float flightDuration = Draw(_setup.duration);
    burst.Kill();
    const Vec3 from = piece->LocalPosition();
    const Vec3 to = CenterOf(*_setup.target);
    Tween::Progress(*piece, flightDuration, [piece, from, to](float share) {
        piece->SetLocalPosition(Bow(from, to, share));
    }).SetEase(_setup.moveEase);
    const float shrinkDuration = Draw(_setup.scaleDownInModMinus);
    piece->ScaleTo(kZero, shrinkDuration)
        .SetDelay(flightDuration - shrinkDuration)
        .OnStart([pop] { pop.Kill(); })
        .OnComplete([flight = Handle(this), onLanded, piece, index] {
            if (flight) --flight->_inFlight;
            onLanded(index);
            piece->Destroy();
        });
    co_await Seconds(kSoundShare * flightDuration);

    Sounds::Play(SoundType::Take, Sounds::RunPitch(index, kPitchMod));
    Shared<platform::Haptics>().Play();
}

float CurrencyFlight::Draw(const FloatRange& range) {
    return _random.Range(range.Min, range.Max);
}

Vec3 CurrencyFlight::CenterOf(const UiRect& rect) const {
    return Object().Parent()->ToLocal(rect.Object().ToWorld(Vec3(rect.Area().Center(), 0)));
}

}  // namespace core
