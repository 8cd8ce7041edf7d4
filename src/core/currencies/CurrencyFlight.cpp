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

Vec3 Scatter(const FloatRange& reach) {
    const Vec3 direction = Rng().InsideUnitSphere();
    return Vec3(direction.x, direction.y, 0) * reach.GetRandom();
}

}  // namespace

Routine CurrencyFlight::Launch(int count, Landing onLanded) {
    for (int index = 0; index < count; ++index) {
        StartRoutine(FlyPiece(index, onLanded));
        co_await Seconds(_setup.spawnRate.GetRandom());
    }
}

Routine CurrencyFlight::FlyPiece(int index, Landing onLanded) {
    const Handle<GameObject> piece = Instantiate(_setup.piece, Object().Parent());
    const Vec3 start = CenterOf(*_setup.startPos);
    piece->SetLocalPosition(start + Scatter(_setup.startPosRandomness));

    const Vec3 burstPoint = start + Scatter(_setup.randomStartPointTargetMod);
    const float burstDuration = _setup.rotationDuration.GetRandom();
    const Tween burst = piece->LocalMoveTo(burstPoint, burstDuration).SetEase(_setup.moveEase);
    const Tween pop = DoPopUp(*piece);
    const Vec3 spin(0, 0, Rng().Range(0, kMaxSpin));
    piece->RotateBy(spin, _setup.rotationSpeed.GetRandom()).SetSpeedBased();
    co_await Seconds(burstDuration);

    const float flightDuration = _setup.duration.GetRandom();
    burst.Kill();
    piece->LocalMoveTo(CenterOf(*_setup.target), flightDuration).SetEase(_setup.moveEase);
    const float shrinkDuration = _setup.scaleDownInModMinus.GetRandom();
    piece->ScaleTo(kZero, shrinkDuration)
        .SetDelay(flightDuration - shrinkDuration)
        .OnStart([pop] { pop.Kill(); })
        .OnComplete([onLanded, piece, index] {
            onLanded(index);
            piece->Destroy();
        });
    co_await Seconds(kSoundShare * flightDuration);

    Sounds::Play(SoundType::Take, Sounds::RunPitch(index, kPitchMod));
    Shared<platform::Haptics>().Play();
}

Vec3 CurrencyFlight::CenterOf(const UiRect& rect) const {
    return Object().Parent()->ToLocal(rect.Object().ToWorld(Vec3(rect.Area().Center(), 0)));
}

}  // namespace core
