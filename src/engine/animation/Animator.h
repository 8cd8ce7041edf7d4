#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/AnimatorGraph.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a graph on the objects below its own, which it finds by name when it is created; how they stand then is
/// their rest pose. It writes only what a playing clip moves, on screen or off, with or without a window.
/// While it is disabled or hidden it stands still and keeps its states, parameters and weights.
///
/// A figure may rest unseen: while the main camera cannot show it, it plays on and raises its events, but leaves its
/// parts where they stand until the camera turns to it, a handler hears one of its events, it stops or the game asks
/// for the pose because it follows a part. Then its parts take the pose of the last frame played.
class Animator final : public Component {
public:
    struct Setup {
        AnimatorGraphRef graph;
        bool unscaled = false;     ///< Plays on while the game is paused.
        bool restsUnseen = false;  ///< Whatever else reads where its parts stand asks for the pose first.
    };

    explicit Animator(Setup setup);
    ~Animator() override;

    // Parameters. Any name may be set, also one that the graph does not use.

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }

    // Layers and states. A name that the graph lacks throws.

    float LayerWeight(std::string_view layer) const;
    void SetLayerWeight(std::string_view layer, float weight);
    /// Starts a state on every layer that has it, at a share of its length.
    void Play(std::string_view state, float startAt = 0) { CrossFade(state, 0, startAt); }
    void CrossFade(std::string_view state, float seconds, float startAt = 0);
    /// Whether a layer is in that state or fading into it.
    bool IsPlaying(std::string_view state) const;
    bool HasState(std::string_view state) const;
    bool HasLayer(std::string_view layer) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool RestsUnseen() const { return _setup.restsUnseen; }
    /// Gives parts left standing unseen the pose of the last frame played, and does nothing while they hold it already.
    /// Whatever follows a part of a figure that rests unseen calls it before it reads where the part stands, as a rope
    /// does for the hand that holds it and for the point where it is tied.
    void CatchUp();

    /// Raised each time the playing clip of a layer with some weight passes that moment, however long the frame:
    /// `animator.On("Throw").Subscribe(this, &Lasso::Release)`.
    Event<>& On(std::string_view event);

    /// Plays `seconds` on and poses the parts. The engine does so every frame; 0 shows a change at once.
    void Advance(float seconds);
    /// Finds the parts anew, after the model was exchanged.
    void Rebind();

private:
    friend class Animators;
    struct Playback;
    class Sight;

    int Rank() const override { return rank::kEngine + 1; }  // After the model has made its parts.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Plays on, and poses the parts unless it may rest, none of them can be seen and no handler hears an event.
    /// Without a sight, it always poses them.
    void Play(float seconds, const Sight* sight);
    bool IsSeenBy(const Sight& sight) const;
    /// After the parts were posed; the sight's camera, or the main one without a sight.
    void TurnTowardsCamera(const Sight* sight);
    void RequireState(std::string_view state) const;

    Setup _setup;
    std::unique_ptr<Playback> _playback;
    float _speed = 1;
};

}  // namespace engine
