/*
 * Flies a note in one of two routines, a fall onto a point or a chase after a moving target. Both
 * wait for the same burst of tweens, pause, and then move the note by hand frame by frame. Whether
 * it is destroyed is read only at the end, so that can be requested at any time before.
 */
#include "level/money/MoneyItem.h"

#include "core/common/Extensions.h"
#include "core/sound/Sounds.h"
#include "level/player/PlayerRefSO.h"
#include "platform/Haptics.h"

namespace level {
namespace {

/// Of a homing note's burst: the tumbling, after which it only tilts.
constexpr float kTumbleShare = 0.75f;

}  // namespace

void MoneyItem::DropTo(Vec3 endPos, Action onComplete) {
    StartFlight(Fall(endPos, std::move(onComplete)));
}

void MoneyItem::MoveTo(Handle<GameObject> target) {
    StartFlight(Home(std::move(target)));
}

// The tap and the sound come as the flight starts, not when the note arrives.
void MoneyItem::FlyToPlayer(float pitch) {
    DestroyOnMoveComplete();
    MoveTo(Shared<PlayerRefSO>().Object());
    Shared<platform::Haptics>().Play();
    Sounds::Play(SoundType::Take, pitch);
}

void MoneyItem::OnCreated() {
    BackpackItem::OnCreated();
    // Flights scale from this size and not the current one, so a note sent off while still swollen
    // does not grow further.
    _initialScale = Object().LocalScale();
}

Sequence MoneyItem::Burst(Vec3 around, float duration, float turnShare, Quat turn) {
    GameObject& note = Object();
    // Drops what an earlier flight left running, so a caller must add its own tweens after this
    // call.
    note.KillTweens();
    const Vec3 spot = around + Rng().Inside(_setup.burstOffset);
    const Vec3 swollen = _initialScale * _setup.burstScaleMod.GetRandom();
    return Sequence(note)
        .Append(note.MoveTo(spot, duration).SetEase(Ease::InOutQuad))
        .Join(note.RotateTo(turn, duration * turnShare).SetEase(Ease::InOutQuad))
        .Join(note.ScaleTo(swollen, duration).SetEase(Ease::InOutSine));
}

Routine MoneyItem::Fall(Vec3 endPos, Action onComplete) {
    const Quat turn = RandomRotation();
    co_await Burst(endPos + kUp * _setup.dropHeightMod, _setup.burstDuration.GetRandom(), 1, turn);
    co_await Seconds(_setup.burstCompleteDelay.GetRandom());

    const Vec3 start = Position();
    Curve heights = _setup.dropCurve;
    // Works on a copy, so the setup keeps its curve. The ends become this fall's heights and the
    // middle key stays as set; the curve needs at least three keys, or `at` throws.
    heights.keys.at(0).value = start.y;
    heights.keys.at(2).value = endPos.y;
    for (float timer = 0; timer < 1;) {
        timer += Time::Delta() / _setup.moveTime;
        Object().SetPosition(WithY(Lerp(start, endPos, timer), heights.Evaluate(timer)));
        co_await NextFrame();
    }
    // The last step can carry the timer past 1, so the note is put exactly on the point.
    Object().SetPositionAndRotation(endPos, kNoRotation);
    EndFlight();
    if (onComplete) onComplete();
    if (_destroyOnMoveComplete) Object().Destroy();
}

Routine MoneyItem::Home(Handle<GameObject> target) {
    const float duration = _setup.burstDuration.GetRandom();
    const float pause = _setup.burstCompleteDelay.GetRandom();
    const Quat turn = RandomRotation();
    Vec3 tilt;
    for (int axis = 0; axis < 3; ++axis) {
        const float angle = _setup.burstRotateOffset.GetRandom();
        tilt[axis] = Rng().Chance(0.5f) ? 2 * angle - 1 : -1;
    }
    const Sequence burst = Burst(target->Position(), duration, kTumbleShare, turn);
    // Begins as the tumble ends and is over before the chase starts. With a burst of 0.4 and a
    // pause of 0.2 it runs from 0.3 to 0.5, and the chase begins at 0.6.
    Object().RotateTo(turn * Euler(tilt), pause).SetEase(Ease::InOutQuad).SetDelay(duration * kTumbleShare);
    co_await burst;
    co_await Seconds(pause);

    const Pose start{Position(), kNoRotation, Object().LocalScale()};
    const float flightTime = _setup.flyInDuration.GetRandom();
    const Vec3 endScale = _initialScale * _setup.targetFlyScaleMod.GetRandom();
    // The target is read anew in each frame, so a moving one is still met. If it disappears the
    // flight stops there, and the note is still destroyed if that was asked for.
    for (float t = 0; t < 1 && target;) {
        t += Time::Delta() / flightTime;
        Object().SetPosition(Lerp(start.position, target->Position() + kUp * _setup.moveTargetYOffset, t));
        Object().SetLocalScale(Lerp(start.scale, endScale, t));
        co_await NextFrame();
    }
    if (_destroyOnMoveComplete) Object().Destroy();
}

}  // namespace level
