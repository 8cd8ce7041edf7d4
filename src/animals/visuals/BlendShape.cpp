/*
 * Swaps the renderer to the model of the new form at once and lets a morph from the old one hide
 * the jump.
 */
#include "animals/visuals/BlendShape.h"

#include "engine/render/ModelRenderer.h"

namespace animals {
namespace {

constexpr float kForcedBlendDuration = 0.01f;

}  // namespace

void BlendShape::ChangeFormTo(int form, bool force) {
    if (_blend.IsActive() || form == _targetForm) return;
    const ModelRef& previous = _setup.forms.at(std::exchange(_targetForm, form));
    _setup.renderer->SetModel(_setup.forms.at(form));
    _blend = _setup.renderer->MorphFrom(*previous, force ? kForcedBlendDuration : _setup.defaultBlendDuration);
}

}  // namespace animals
