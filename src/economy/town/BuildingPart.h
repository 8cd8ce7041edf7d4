#pragma once

#include "core/Game.h"

namespace engine {
class ModelRenderer;
}

namespace economy {

/// The piece of a town building that one item pays for: a see-through ghost until then, solid afterwards.
class BuildingPart final : public Component {
public:
    explicit BuildingPart(ModelRenderer& renderer);

    bool HasBuilt() const { return _hasBuilt; }
    void SetAsTransparent();
    void SetAsBuilt();
    void Pop(bool fromZero, float delay = 0);

private:
    Handle<ModelRenderer> _renderer;
    bool _hasBuilt = false;
};

}  // namespace economy
