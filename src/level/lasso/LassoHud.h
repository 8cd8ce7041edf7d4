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

/// Markers for the bandits out of sight: along the border of the screen for one out of the frame, and over the spot
/// where he is, pointing at him, for one in the frame whom something built hides, such as a house he is behind. Once
/// none is left, an arrow along the border points to where the captives are handed in.
class CatchablePointerUI final : public Component {
public:
    struct Setup {
        /// A bandit's marker. Its child "Aim", if any, shows only while the marker stands over him, and turns about
        /// the marker's middle to point its top at him.
        Prefab targetTemplate;
        Handle<GameObject> releasePointer;  ///< It turns towards its target.
        Handle<GameObject> releaseIcons;    ///< All that shows of it.
        Handle<LassoCatcher> catcher;
        float aimReach = 0;    ///< From a marker's middle to the tip of its "Aim", in canvas units.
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
    /// The nearest point along the border to `point` where a marker of `size` pixels leaves every plate, zone and
    /// queue in view and every marker in `taken` clear; `point` itself when there is none.
    Vec2 ClearOfGround(Vec2 point, Vec2 size, const Camera& camera, const std::vector<Rect>& taken) const;
    /// Where a marker of `size` pixels stands over the pixel `spot`, where a hidden target is, with the tip of its aim
    /// `reach` pixels below its middle; or else the nearest place on the screen that leaves clear what `ClearOfGround`
    /// does, and the HUD and the hero as well.
    Vec2 OverSpot(Vec2 spot, Vec2 size, float reach, const Camera& camera, const std::vector<Rect>& taken) const;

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
