/*
 * Plays three equal tweens that end at the tag's resting place.
 */
#include "level/plates/TagShake.h"

namespace level {
namespace {

constexpr Vec3 kReach{0.25f, 0, -0.25f};
constexpr float kDuration = 0.15f;

}  // namespace

void TagShake::Play(GameObject& tag) {
    // Read only at rest: a position taken in mid-shake would make the tag drift with repeated
    // plays.
    if (!_shake.IsActive()) _rest = tag.LocalPosition();
    const auto leg = [&](Vec3 offset) { return tag.LocalMoveTo(_rest + offset, kDuration / 3).SetEase(Ease::Linear); };
    _shake.Kill();
    _shake = Sequence(tag).Append(leg(kReach)).Append(leg(-kReach)).Append(leg(kZero));
}

}  // namespace level
