#pragma once

#include "level/lasso/ICatchable.h"

namespace engine {
class Animator;
}

namespace level {

class LassoCircle;

/// A lasso that works by itself. The loop comes out when a catchable is near; one who stays within reach is aimed at,
/// thrown at when the animator says "Thrown", and then dragged along until he is handed in.
class BaseCatcher : public Component, public ILassoCatcher {
public:
    struct Setup {
        Handle<GameObject> stickPoint;
        Handle<GameObject> holdPoint;
        Prefab lassoTemplate;  ///< Has a `LassoCircle`.
        Handle<GameObject> lassoPos;
        Handle<engine::Animator> animator;
        Handle<GameObject> ropePart;  ///< Shown until the loop is thrown.
        Handle<GameObject> stick;     ///< Shown until the catch is over.
        float activationRange = 10;
        float catchRange = 5;
        float rotateDuration = 0.3f;
        float angle = 180;  ///< The most degrees that a target may be off straight ahead.
        int maxAmount = 3;
    };

    explicit BaseCatcher(Setup setup) : _setup(std::move(setup)) {}

    GameObject& StickPoint() const override { return *_setup.stickPoint; }
    GameObject& HoldPoint() const override { return *_setup.holdPoint; }
    bool HasTarget() const override { return bool(_target); }
    void UnCatch(ICatchable& target) override;

    /// Whether the loop is out.
    bool IsCatching() const { return _isCatching; }
    int CaughtAmount() const;
    int MaxAmount() const { return _setup.maxAmount; }
    bool CanCatch() const { return _canCatch; }
    void SetCanCatch(bool canCatch);
    void PauseCatching(bool paused);
    /// Lets go of everyone he holds, and passes each on.
    void TryRelease(const std::function<void(ICatchable&)>& onUnstick);

    Event<bool> OnCatchingChange;
    Event<> OnCaughtEvent;
    Event<> OnReleaseEvent;

protected:
    void OnCreated() override;
    void OnFrame() override;

    virtual void StartCatching();
    virtual void StopCatching();
    virtual bool CanStartCatching(const ICatchable& /*catchable*/) const { return true; }
    /// What turns to face the target.
    virtual GameObject& GetTransform() const = 0;
    virtual void AfterLassoThrown() {}
    virtual void AfterRelease() {}

    engine::Animator& Animator() const { return *_setup.animator; }

private:
    void UpdateStatus();
    void Aim();
    void ChooseTarget();
    void DropAim();
    bool IsInReach(const ICatchable& catchable) const;
    void Catch();
    void OnThrown();
    void OnCaught(ICatchable& target);

    Setup _setup;
    Handle<LassoCircle> _lasso;
    Handle<ICatchable> _preTarget;  ///< Being aimed at.
    Handle<ICatchable> _target;     ///< Being thrown at.
    OrderedSet<Handle<ICatchable>> _caughtList;
    bool _canCatch = true;
    bool _isCatching = false;
};

}  // namespace level
