/*
 * Pairs a source of progress with the bar that draws it. The bar listens to the source from
 * OnEnabled to OnDisabled; without one, Render has to be called directly.
 */
#pragma once

#include "core/Game.h"

namespace engine {
class Image;
}

namespace core {

class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;

    Event<float> ProgressChanged;  ///< 0 to 1.
};

/// A bar that shows itself only while something is under way.
class ProgressView final : public Component {
public:
    struct Setup {
        Handle<IProgressProvider> progressProvider;  ///< Optional.
        Handle<Image> progress;
        // When set, Render changes only the fill and leaves the scale alone.
        bool manualVisibilityControl = false;
    };

    explicit ProgressView(Setup setup) : _setup(std::move(setup)) {}

    void Show(float duration);
    void Hide(float duration);
    void Render(float progress);
    void UpdateVisibility(float progress);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetVisible(bool visible, float duration);

    Setup _setup;
    // The state last asked for, set when the scaling starts and not when it ends.
    bool _visible = false;
};

}  // namespace core
