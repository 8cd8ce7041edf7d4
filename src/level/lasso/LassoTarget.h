#pragma once

#include "level/lasso/ICatchable.h"
#include "level/ropes/RopeCurve.h"

namespace engine {
class LineRenderer;
}

namespace core {
class FillBar;
}

namespace level {

class LassoCircle;

/// A catchable's end of the lasso: the bar that fills while he is aimed at, the flight of the loop, and the line by
/// which he is dragged afterwards.
class LassoTarget final : public Component {
public:
    struct Setup {
        Handle<GameObject> point;  ///< Where the line ends on him.
        Handle<LineRenderer> line;
        RopeCurve curve;
        float flexibility = 1;
        float flexibilityFixed = 100;  ///< The line is stiff during the throw...
        float flexibilityChangeDelay = 1;
        float flexibilityChangeSpeed = 1;  ///< ...and then sags within so many seconds.
        float duration = 1;                ///< Of the throw.
        float minLength = 3;
        float lassoCircleMoveSpeed = 10;
        float lassoTargetScale = 0.5f;  ///< The loop tightens to this share.
        Handle<FillBar> fillBar;
        float fillBarDuration = 0.5f;
        float stretchOffsetPercent = 0.95f;  ///< From this share of its length the line is taut.
    };

    explicit LassoTarget(Setup setup) : _setup(std::move(setup)) {}

    void Init(ICatchable& catchable) { _catchable = catchable; }
    GameObject& Point() const { return *_setup.point; }

    // Being aimed at

    bool SomeoneCatchingThis() const { return _someoneCatchingThis; }
    void OnCatchingProcessStarted() { _someoneCatchingThis = true; }
    void OnCatchingProcessEnded() { _someoneCatchingThis = false; }
    /// One frame of aiming; the callback is made in the one that fills the bar.
    void PreCatchProcess(const Action& onComplete);
    void ResetPreCatchProcess();

    // Being caught

    void Catch(ILassoCatcher& catcher, Action onComplete, LassoCircle& lasso);
    bool IsCaught() const { return _isCaught; }
    bool IsStretched() const { return _distance >= _ropeLength * _setup.stretchOffsetPercent; }
    /// What he has to follow, and how fast.
    GameObject& TargetPoint() const { return _catcher->StickPoint(); }
    float GetSpeed() const { return _catcher->GetSpeed(); }
    void Pause(bool paused);
    /// Makes his catcher let go of him.
    void UnCaught();
    /// Drops the line without telling the catcher.
    void Release();

    Event<> OnCaughtStart;
    Event<ILassoCatcher&> OnCaught;
    Event<> OnRelease;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Routine Fly(Handle<LassoCircle> lasso, Action onComplete);

    Setup _setup;
    Handle<ICatchable> _catchable;
    Handle<ILassoCatcher> _catcher;
    std::vector<Vec3> _ropePoints;
    Vec3 _tempTargetPos = kZero;  ///< The line's end while the loop flies.
    float _distance = 0;
    float _ropeLength = 0;
    float _currentFlexibility = 1;
    float _currentFillBarDuration = 0;
    bool _isCaught = false;
    bool _someoneCatchingThis = false;
};

/// Where captives are handed in: it takes the line off one who is dragged into its volume, or off all when the player
/// walks in.
class LassoUnstickTrigger final : public Component {
public:
    Event<ICatchable&> OnUnstick;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace level
