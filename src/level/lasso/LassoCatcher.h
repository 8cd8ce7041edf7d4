#pragma once

#include "engine/scene/Hold.h"
#include "level/lasso/BaseCatcher.h"

namespace level {

/// The player's lasso, on foot or from the saddle. It shows its reach on the ground, and he cannot move while the loop
/// is in the air.
class LassoCatcher final : public BaseCatcher {
public:
    struct Setup {
        BaseCatcher::Setup base;
        Handle<GameObject> canvas;
    };

    explicit LassoCatcher(Setup setup) : BaseCatcher(std::move(setup.base)), _canvas(std::move(setup.canvas)) {}

    bool IsPlayer() const override { return true; }
    bool IsRunning() const override;
    bool IsMounted() const override;
    float GetSpeed() const override;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    void StartCatching() override;
    void StopCatching() override;
    GameObject& GetTransform() const override;
    void AfterLassoThrown() override { HoldJoystick(true); }
    void AfterRelease() override;

    void HoldJoystick(bool held);

    Handle<GameObject> _canvas;
    Hold _steering;
};

}  // namespace level
