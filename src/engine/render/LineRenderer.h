#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A round, lit cord through a list of points: a rope, a lasso's loop, a fishing line.
class LineRenderer final : public Drawable<LineRenderer> {
public:
    struct Setup {
        Color color = Rgb(0x8A5426);
        float width = 0.08f;
        bool isLoop = false;
        bool isLocal = false;  ///< The points are in the object's space rather than the world's.
        std::vector<Vec3> points;
    };

    LineRenderer() = default;
    explicit LineRenderer(Setup setup) : _setup(std::move(setup)) {}

    const std::vector<Vec3>& Points() const { return _setup.points; }
    void SetPoints(std::span<const Vec3> points) { _setup.points.assign(points.begin(), points.end()); }
    void Clear() { _setup.points.clear(); }
    void SetColor(Color color) { _setup.color = color; }
    void SetWidth(float width) { _setup.width = width; }

    const Setup& Style() const { return _setup; }

private:
    Setup _setup;
};

}  // namespace engine
