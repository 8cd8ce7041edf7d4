#pragma once

#include "core/tuning/TownSettings.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleEffect;
class Text;
}  // namespace engine

namespace level {
class Warehouse;
}

namespace economy {

class BuildingsManager;

/// The train that brings what the town's current stage still needs. It stands at the station until its wagons are
/// empty, and the wait for the next trip starts as it leaves. Nothing of it is saved: after a restart it is due at
/// once.
class Train final : public Component {
public:
    struct Wagon {
        Handle<level::Warehouse> pile;
        Handle<GameObject> zone;  ///< On the platform; there only while this wagon waits to be unloaded.
    };
    struct Setup {
        const TrainSettingsSO* settings = nullptr;
        Handle<GameObject> cars;  ///< What moves.
        std::vector<Wagon> wagons;
        Handle<GameObject> startPoint;
        Handle<GameObject> finishPoint;
        Handle<GameObject> leavePoint;
        std::string speedProgress;  ///< Keys whose counts choose the timer and the load.
        std::string stackProgress;
        Handle<Text> timer;                                       ///< Its parent is the countdown sign.
        OrderedMap<std::string, std::string> itemTakeProgresses;  ///< By building: the key that each item taken raises.
        Handle<GameObject> camera;                                ///< Inactive; it watches the first two arrivals.
        std::string cameraProgress;
        std::vector<Handle<Animator>> animators;
        Handle<ParticleEffect> effect;
        Handle<AudioSource> movingSound;
        Handle<AudioSource> hornSound;
        std::string arrivingLocId;
    };

    explicit Train(Setup setup) : _setup(std::move(setup)) {}

    /// Shows the countdown, or the text `ArrivingTextId` once the train is due.
    const Text* TimerLabel() const { return _setup.timer.Get(); }
    const std::string& ArrivingTextId() const { return _setup.arrivingLocId; }

    void Init(BuildingsManager& manager);
    /// Sets off if it is due, needed, and nothing stands in the way.
    void TryArrive(bool showSign);
    /// For good: the town is complete.
    void Disable();

    /// Destroys up to so many items of its load.
    void RemoveItems(ResourceType type, int amount);
    int GetAmountInWarehouse(ResourceType type) const;
    /// The player still carries materials.
    bool IsBlockedToArrive() const;

    /// A small remainder comes along rather than on a trip of its own.
    static int LoadFor(int need, int stack);
    /// As mm:ss.
    static std::string CountdownText(float seconds);

    Event<> OnTrainArrived;
    Event<> OnTrainLeave;
    Event<> OnOutOfService;
    Event<float> OnTimerUpdated;  ///< Seconds until it is due; negative afterwards.

private:
    enum class State { Away, Called, Leaving };

    void OnCreated() override;
    void OnFrame() override;

    const Wagon* WagonFor(ResourceType type) const;
    GameObject& CountdownSign() const;
    float SecondsLeft() const { return float(_nextArriveTime - Time::Now()); }
    bool FillTrain();
    void Arrive();
    Routine PullIn();
    void OnItemRemoved();
    void Leave();
    /// Backing out runs the wheels the other way.
    void SetOff(bool backing = false);
    void SetGoing(bool going, bool backing = false);
    void ShowCamera(bool shown);
    void UpdateArrivingText();

    Setup _setup;
    Handle<BuildingsManager> _manager;
    State _state = State::Away;
    double _nextArriveTime = 0;
    double _nextTimerUpdate = 0;
    bool _showsArrivingText = false;
    Handle<GameObject> _dropZone;  ///< Of the wagon loaded for this trip.
    RoutineHandle _arrival;
    Tween _move;
};

}  // namespace economy
