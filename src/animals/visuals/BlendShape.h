#pragma once

#include "core/Game.h"
#include "engine/model/Model.h"

namespace engine {
class ModelRenderer;
}

namespace animals {

/// Grows a model smoothly from one of its forms into another: a fleece filling out, or coming off.
class BlendShape final : public Component {
public:
    struct Setup {
        Handle<ModelRenderer> renderer;  ///< It shows the first form to begin with.
        std::vector<ModelRef> forms;
        float defaultBlendDuration = 1;
    };
    explicit BlendShape(Setup setup) : _setup(std::move(setup)) {}

    /// Ignored while another change runs. A forced change is over in a blink.
    void ChangeFormTo(int form, bool force = false);
    /// The form that it has or is growing into.
    int TargetForm() const { return _targetForm; }

private:
    Setup _setup;
    int _targetForm = 0;
    Tween _blend;
};

}  // namespace animals
