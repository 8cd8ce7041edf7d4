#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// The pieces of an offer that stands on the ranch.
namespace ads {

class IRvProgressProvider {
public:
    virtual ~IRvProgressProvider() = default;

    Event<float> ProgressChanged;  ///< 0 to 1.
    Event<bool> TargetInRadiusChanged;
};

/// Fills while the player stands in its volume with the joystick at rest, and drains otherwise; a banner can show it.
/// Once it is full and `CanOpenWorldOffer` allows, it tells the offer that he has stopped on it: once for each time he
/// steps on, so that an offer he turned down waits until he steps off and on again.
class PlayerStayingTrigger final : public Component, public IRvProgressProvider {
public:
    struct Setup {
        bool enableFromAwake = true;
        bool canBeMounted = true;         ///< A mounted player counts.
        float minNormalizedProgress = 0;  ///< The floor of the bar, as a share of the full bar.
    };

    explicit PlayerStayingTrigger(Setup setup) : _setup(setup) {}

    /// A full bar takes `progress` seconds of standing still from its floor.
    void SetMaxProgress(float progress);
    /// Forgets him, as when its volume is switched off, which tells nobody that they have left it.
    void ResetProgress();
    void SetProgress(float value);
    /// While disabled the bar stays as it is.
    void Enable();
    void Disable() { _enabled = false; }

    Event<> Stopped;  ///< He has stood still on it until the bar was full, and nothing else holds him.

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetPlayerInRadius(bool inRadius);
    void MoveProgress(float by);

    Setup _setup;
    bool _enabled = false;
    float _maxProgress = 1;
    float _minProgress = 0;
    float _openingProgress = 0;
    float _stepMultiplier = 1;  ///< Of the bar's units a second.
    bool _playerInRadius = false;
    bool _stopped = false;  ///< Since he stepped on.
};

/// The banner over an offer, with its reward. It grows in while the offer stands and the player is in its volume.
class RvInteractionView final : public Component {
public:
    struct Setup {
        Handle<GameObject> bannerParent;
        Handle<Text> reward;
        bool prettify = false;
        Handle<IRvProgressProvider> progressProvider;  ///< Optional, together with the next.
        Handle<Image> progress;
        float maxScale = 1.1f;  ///< While the provider has the player in its own radius.
    };

    explicit RvInteractionView(Setup setup) : _setup(std::move(setup)) {}

    void SetReward(int reward);
    void Show(float duration);
    void Hide(float duration);
    bool CanShow() const { return _playerInRadius && _visible; }

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ScaleBanner(float scale, float duration);

    Setup _setup;
    int _previousReward = 0;
    bool _visible = true;
    bool _playerInRadius = false;
};

/// Whether an offer that the hero stands on may open its popup now: he has stopped on it, the ranch's tutorial, where
/// it has one, is behind him, and no popup, lesson or camera cut has his attention. An offer that turns up under him
/// waits for the same.
bool CanOpenWorldOffer();

/// Plays the three states that every offer's model has.
class DefaultRvAnimator {
public:
    explicit DefaultRvAnimator(Handle<Animator> animator) : _animator(std::move(animator)) {}

    void Reveal();
    void Open();
    void Hide();

private:
    Handle<Animator> _animator;
};

}  // namespace ads
