#pragma once

#include "core/widgets/TargetInfo.h"
#include "engine/ui/Rect.h"
#include "level/lasso/ICatchable.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace level {

class LassoCatcher;

/// Markers along the border of the screen: one for each bandit out of sight and, once none is left, an arrow to where
/// the captives are handed in.
class CatchablePointerUI final : public Component {
public:
    struct Setup {
        Prefab targetTemplate;
        Handle<GameObject> releasePointer;  ///< It turns towards its target.
        Handle<GameObject> releaseIcons;    ///< All that shows of it.
        Handle<LassoCatcher> catcher;
        Vec2 screenOffset{0};  ///< The margin, in canvas units.
        float pointerSpeed = 8;
        Handle<CanvasGroup> canvasGroup;
    };

    explicit CatchablePointerUI(Setup setup) : _setup(std::move(setup)) {}

    /// A ranch without bandits has none.
    void SetReleaseTransform(GameObject& place) { _releaseTransform = place; }
    /// None while that catchable has no marker.
    GameObject* PointerOf(const ICatchable& catchable) const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    TargetInfo& RecordOf(ICatchable& catchable);
    void RemovePointer(ICatchable& catchable);
    /// `taken` holds the pixels of the markers placed before it in this frame, and gets its own.
    void Place(TargetInfo& info, Vec3 target, std::vector<Rect>& taken) const;
    Vec2 BorderPoint(Vec3 viewport) const;
    /// The nearest point along the border to `point` where a marker of `size` pixels leaves every plate, zone and
    /// queue in view and every marker in `taken` clear.
    Vec2 ClearOfGround(Vec2 point, Vec2 size, const Camera& camera, const std::vector<Rect>& taken) const;

    Setup _setup;
    Handle<GameObject> _releaseTransform;
    TargetInfo _releaseTransformInfo;
    OrderedMap<Handle<ICatchable>, TargetInfo> _targets;
    float _delayBeforeShow = 0;
    bool _hasTargets = false;
};

/// The panel that shows, while the lasso is out, how many captives it already holds.
class LassoUI final : public Component {
public:
    struct Setup {
        std::vector<Handle<GameObject>> crosses;
        Handle<LassoCatcher> lassoCatcher;
        Handle<CanvasGroup> canvas;
    };

    explicit LassoUI(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnCatchingChange(bool catching);
    void RefreshCrosses();

    Setup _setup;
};

}  // namespace level
