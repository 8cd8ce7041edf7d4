#pragma once

#include "core/Game.h"

namespace level {

/// Waypoints for somebody to walk along, in order.
class Path final : public Component {
public:
    explicit Path(std::vector<Handle<GameObject>> points) : _points(std::move(points)) {}

    const std::vector<Handle<GameObject>>& Points() const { return _points; }

private:
    std::vector<Handle<GameObject>> _points;
};

}  // namespace level
