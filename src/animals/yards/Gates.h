#pragma once

#include "core/Game.h"

namespace engine {
class NavObstacle;
}
namespace level {
class SimpleProgressCaller;
}
namespace progression {
class TutorialStepController;
}

namespace animals {

class AnimalsManager;

/// Tells gates that the player has come to one of their sides.
class GateTrigger final : public Component {
public:
    Event<> OnEnter;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The gates of a horse yard. They swing open for the rider who leads horses out to the buyer. When he comes back
/// alone they close behind him and he gets off his horse.
class Gates final : public Component {
public:
    struct Setup {
        Handle<GateTrigger> insideTrigger;
        Handle<GateTrigger> outsideTrigger;
        Handle<AnimalsManager> horsesManager;
        Handle<GameObject> left;  ///< The leaves, as they stand when closed.
        Handle<GameObject> right;
        Handle<NavObstacle> obstacle;
        float openAngle = 100;
        float openDuration = 0.15f;

        // Optional
        Handle<progression::TutorialStepController> tutorialOnClose;
        Handle<level::SimpleProgressCaller> onCloseProgress;
        /// A player who quits on the way home finds himself back already, if this key has reached its level.
        std::string progressToCheckOnLoad;
        int progressToCheckOnLoadLevel = 2;
    };
    explicit Gates(Setup setup) : _setup(std::move(setup)) {}

    bool IsOpen() const;
    void Open(bool open);
    /// Opens them for good.
    void ForceOpen();

private:
    void OnCreated() override;
    void OnFirstFrame() override { StartRoutine(CheckProgressOnLoad()); }

    void OnEnterInside();
    void OnEnterOutside();
    void WelcomeHome();
    void CloseByUnmount(bool mounted);
    Routine CheckProgressOnLoad();

    Setup _setup;
    bool _wasOutside = false;
    bool _forceOpened = false;
};

}  // namespace animals
