#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A streak that its object leaves behind as it moves, narrowing and fading towards the tail.
class TrailRenderer final : public Drawable<TrailRenderer> {
public:
    struct Setup {
        Color color = kWhite;
        float width = 0.3f;
        float lifetime = 0.35f;  ///< Seconds.
    };
    struct Mark {
        Vec3 position;
        double time;
    };

    TrailRenderer() = default;
    explicit TrailRenderer(Setup setup) : _setup(setup) {}

    /// Call after a jump that should leave no streak.
    void Clear() { _marks.clear(); }

    const Setup& Style() const { return _setup; }
    /// Where the object has lately been, the oldest first.
    const std::vector<Mark>& Marks() const { return _marks; }

private:
    void OnEnabled() override;
    void OnLateFrame() override;

    Setup _setup;
    std::vector<Mark> _marks;
};

}  // namespace engine
