/*
 * Records where the object has been, once a late frame, dropping marks older than the lifetime and
 * adding one only after 0.08 units of movement.
 */
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

constexpr float kMarkSpacing = 0.08f;

}  // namespace

void TrailRenderer::OnEnabled() {
    Drawable::OnEnabled();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.time > _setup.lifetime; });
    if (_marks.empty() || Distance(_marks.back().position, Position()) >= kMarkSpacing) {
        _marks.push_back({Position(), now});
    }
}

}  // namespace engine
