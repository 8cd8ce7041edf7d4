/*
 * Plays the scale tweens with which objects pop in and out. The pop functions work out a peak and
 * a resting scale, and `Play` chains the two tweens and stores the sequence in a shared
 * `PopMemory`. That memory lets a later call kill the earlier pop. It also keeps the scale an
 * object had at first sight, so it must be asked before anything shrinks the object.
 */
#include "core/pops/Pops.h"

#include <unordered_map>

namespace core {
namespace {

constexpr float kPopDownSwellShare = 0.25f;

bool IsZero(Vec3 scale) {
    return glm::dot(scale, scale) < 1e-10f;
}

/// The normal size and the latest pop of every object that has popped.
class PopMemory {
public:
    struct Entry {
        Lifetime owner;
        Vec3 initialScale;
        Tween pop;
    };

    // A new object can get a destroyed one's address, so an entry whose owner is dead is
    // overwritten, not returned.
    Entry& Of(const GameObject& object) {
        const auto found = _entries.find(&object);
        if (found != _entries.end() && found->second.owner.IsAlive()) return found->second;

        if (_entries.size() >= _sweepSize) ForgetDestroyed();
        const Vec3 scale = object.LocalScale();
        return _entries[&object] = {object.Life(), IsZero(scale) ? kOne : scale, {}};
    }

private:
    static constexpr std::size_t kSweepSlack = 256;

    void ForgetDestroyed() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.owner.IsAlive(); });
        // Letting the map double between sweeps keeps them rare: 300 survivors put the next one at
        // 856 entries.
        _sweepSize = 2 * _entries.size() + kSweepSlack;
    }

    std::unordered_map<const GameObject*, Entry> _entries;
    std::size_t _sweepSize = kSweepSlack;
};

struct Stage {
    Vec3 scale;
    float duration;
};

Sequence Play(GameObject& object, Stage peak, Action onPeak, Stage rest, bool kill) {
    Tween& remembered = Shared<PopMemory>().Of(object).pop;
    // Without `kill` the older pop runs on but is forgotten, so a later kill reaches only the
    // newest.
    if (kill) remembered.Kill();

    const Sequence pop(object);
    remembered = pop;
    pop.Append(object.ScaleTo(peak.scale, peak.duration).SetEase(Ease::OutQuad));
    if (onPeak) pop.AppendCallback(std::move(onPeak));
    return pop.Append(object.ScaleTo(rest.scale, rest.duration).SetEase(Ease::InQuad));
}

}  // namespace

Sequence DoPopUp(GameObject& object, PopUpOptions options) {
    // The argument of `value_or` is evaluated even when a target is given, so the normal scale is
    // recorded before `fromZero` wipes it.
    Vec3 target = options.target.value_or(GetSetInitialScale(object));
    if (IsZero(target)) target = object.LocalScale();
    if (options.fromZero) object.SetLocalScale(kZero);

    // With the defaults and a target of 1, it grows to 1.1 in 0.225 s and settles on 1 in 0.075 s.
    return Play(object, {target * options.percent, options.duration * options.startShare}, std::move(options.onPopped),
                {target, options.duration * options.endShare}, options.kill);
}

Sequence DoPulse(GameObject& object, PopUpOptions options) {
    options.fromZero = false;
    return DoPopUp(object, std::move(options));
}

Sequence DoPopDown(GameObject& object, PopDownOptions options) {
    const Vec3 start = IsZero(options.startScale) ? object.LocalScale() : options.startScale;
    const float swell = options.duration * kPopDownSwellShare;
    return Play(object, {start * options.percent, swell}, std::move(options.onPopped),
                {Vec3(options.endScale), options.duration - swell}, options.kill);
}

void PopDownAtOnce(GameObject& object) {
    // `Of` may be seeing the object for the first time; after the next line it would find zero and
    // remember 1 instead of the real size.
    Shared<PopMemory>().Of(object).pop.Kill();
    object.SetLocalScale(kZero);
}

Vec3 GetSetInitialScale(const GameObject& object) {
    return Shared<PopMemory>().Of(object).initialScale;
}

}  // namespace core
