#pragma once

#include <cstdint>

#include "units/fishing/FisherSettingsSO.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

namespace core {
enum class SoundType : std::uint64_t;
}

namespace units {

class Fish;
class FishingController;

/// The boxes of water where fish come from.
using FishWaters = std::vector<Handle<Collider>>;

/// Whoever fishes with a rod: he throws the line, a fish swims to the hook and bites, and a reel in time lands it;
/// one too early or too late loses it. The player and the hired fisher differ in how they reel, where their fish go and
/// when they may throw again.
class Fisher : public Component {
public:
    /// `Caught` means that a reel has been asked for.
    enum class RodState { ReadyToThrow, Thrown, Caught };

    struct Setup {
        Handle<GameObject> rod;        ///< At zero scale away from the water.
        Handle<Animator> rodAnimator;  ///< Trigger "FishingThrow", bool "FishingBiting", trigger "FishingMissed".
        Handle<Animator> animator;     ///< His own: the same parameters, and the layer "Fishing".
        Handle<GameObject> hook;       ///< Where the line ends in the water, hidden between casts.
        Handle<GameObject> rodTip;     ///< Where the line leaves the rod.
        Handle<LineRenderer> line;
    };

    explicit Fisher(Setup setup) : _setup(std::move(setup)) {}

    /// Starts him at a spot: he walks to `startPoint`, if there is one, takes his pose and throws.
    void EnterFishingMode(FishingController& controller, Handle<GameObject> startPoint, Prefab fishTemplate,
                          FishWaters fishColliders);
    /// Where he returns to when he stops: the point, or where he stands now without one.
    void SetInitialPoint(Handle<GameObject> point);
    /// Puts the rod down, gives up the cast under way and walks back.
    void StopFishing();

    /// The rod appears in his hands by the water, and goes away from it.
    void OnEnterFishingZone();
    void OnExitFishingZone();
    /// The throw's clip, as the line lands.
    void OnAnimationRodThrowComplete();

    virtual bool IsPlayer() const { return false; }
    /// Asked before each throw.
    virtual bool CanProceedFishing() const { return true; }
    /// Whether he may start at a spot now.
    virtual bool CanFish() const { return true; }

    /// Without misses, a fish on the hook waits for the reel as long as it takes, and is never lost.
    bool CanMiss() const { return _canMiss; }
    void SetCanMiss(bool canMiss) { _canMiss = canMiss; }
    bool IsFishing() const { return _isFishing; }
    bool IsFishBiting() const { return _isFishBiting; }
    /// From the landed line until the next cast.
    bool HasThrown() const { return _hasThrown; }
    RodState GetRodState() const { return _rodState; }
    /// Those of the spot he fishes at.
    const FisherSettingsSO& Settings() const;
    /// Whose pile, tank or stack his fish go to.
    FishingController* Controller() const { return _fishingController.Get(); }

    Event<> OnBiting;
    Event<> OnCaught;

protected:
    virtual void StartFishing();
    /// Where a landed fish goes.
    virtual void HandleCaughtFish(Fish& fish) = 0;
    virtual void OnBeforeMoveToStartPoint(Action onReady) { onReady(); }
    virtual void OnAfterStopFishing() {}
    /// Blends his figure into the fishing pose or out of it.
    virtual Routine ChangeFishingAnimator(bool fishingMode);
    /// Walks there; one who fishes where he stands is there already.
    virtual void MoveToPoint(Vec3 position, Action onArrived);

    /// Asks for the reel.
    void Reel() { _rodState = RodState::Caught; }
    void ExitFishingMode();

    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    void ArriveAtStart(Handle<GameObject> startPoint);
    void ResetAnimators();
    void ThrowRod();
    Routine FishingRoutine();
    Routine Cast();
    Routine Miss();
    Routine Catch();
    void OnFishCaught();
    Routine Stop();
    Routine Turn(Quat rotation, Action onComplete);
    Vec3 RandomWaterPoint() const;
    void ForgetFish();
    void Hear(SoundType sound) const;
    void SetOnBoth(std::string_view parameter, bool value);

    Setup _setup;
    Handle<FishingController> _fishingController;
    Handle<GameObject> _occupiedPoint;
    Prefab _fishTemplate;
    FishWaters _fishColliders;
    Handle<Fish> _currentFish;
    RoutineHandle _fishingRoutine;
    Vec3 _initialPos = kZero;
    Tween _rodPop;
    RodState _rodState = RodState::ReadyToThrow;
    bool _isFishing = false;
    bool _isFishBiting = false;
    bool _hasThrown = false;
    bool _canMiss = true;
};

}  // namespace units
