#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tweens/Ease.h"

namespace engine {

/// One movement of a model's named parts. Every value is an offset from the part's rest pose, so a clip fits bodies
/// of any build; parts that a model lacks are skipped. Times are shares of the clip, 0..1.
///
///     Clip::Loop(0.6f).Swing("LegL", {30, 0, 0}).Swing("LegR", {30, 0, 0}, 0.5f).Emit("Step", 0.25f)
///     Clip::Once(0.5f).Rotate("ArmR", {{0, kZero}, {0.4f, {-150, 0, 0}}, {1, kZero}}).Emit("Throw", 0.6f)
class Clip {
public:
    struct Key {
        float time = 0;
        Vec3 value = kZero;
        Ease ease = Ease::InOutSine;  ///< Of the way to this key.
    };
    /// In order of time. A loop runs from its last key round to its first; other clips hold their end keys.
    using Keys = std::vector<Key>;

    /// Moves nothing, so the layers below show through.
    Clip() = default;
    static Clip Loop(float seconds) { return {seconds, true}; }
    /// Holds its last pose when it is over.
    static Clip Once(float seconds) { return {seconds, false}; }

    // Keys, or one value held throughout. Everything given for the same part adds up; scales multiply.

    /// Degrees about the part's own axes, as for `Euler`. A positive x tips a part's top forward.
    Clip& Rotate(std::string_view part, Keys degrees);
    Clip& Rotate(std::string_view part, Vec3 degrees) { return Rotate(part, Keys{{0, degrees}}); }
    /// In the space of the part's parent.
    Clip& Move(std::string_view part, Keys offsets);
    Clip& Move(std::string_view part, Vec3 offset) { return Move(part, Keys{{0, offset}}); }
    /// Factors: one is the size at rest.
    Clip& Scale(std::string_view part, Keys factors);
    Clip& Scale(std::string_view part, Vec3 factor) { return Scale(part, Keys{{0, factor}}); }

    // Sine waves: amplitude * sin(2 pi * (cycles * time + phase)).

    Clip& Swing(std::string_view part, Vec3 degrees, float phase = 0, float cycles = 1);
    Clip& Bob(std::string_view part, Vec3 offset, float phase = 0, float cycles = 1);
    /// Grows and shrinks by a share of the part's size.
    Clip& Pulse(std::string_view part, Vec3 share, float phase = 0, float cycles = 1);

    /// Turns evenly by `degrees` in the course of the clip: a wheel, a whirling lasso.
    Clip& Spin(std::string_view part, Vec3 degrees);
    /// Switches the part on or off from `time` onwards.
    Clip& Show(std::string_view part, float time = 0);
    Clip& Hide(std::string_view part, float time = 0);
    /// Raises the animator's event of that name each time the clip passes `time`.
    Clip& Emit(std::string event, float time);

    /// Adds all of another clip, fitted to this one's length: carrying arms on walking legs.
    Clip& With(const Clip& other);
    /// The same movement, slower or faster.
    Clip Lasting(float seconds) const;

    // What the animator reads.

    struct Wave {
        Vec3 amplitude;
        float phase;
        float cycles;
    };
    struct Channel {
        std::vector<Keys> curves;
        std::vector<Wave> waves;

        bool IsEmpty() const { return curves.empty() && waves.empty(); }
    };
    struct Switch {
        float time;
        bool shown;
    };
    struct Track {
        std::string part;
        Channel rotation;
        Channel position;
        Channel scale;
        std::vector<Switch> switches;  ///< In order of time.
    };
    struct Cue {
        std::string event;
        float time;
    };

    float Seconds() const { return _seconds; }
    bool Loops() const { return _loops; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<Cue>& Cues() const { return _cues; }

    Vec3 OffsetAt(const Channel& channel, float time) const;
    Vec3 FactorAt(const Channel& channel, float time) const;

private:
    Clip(float seconds, bool loops);

    Track& TrackOf(std::string_view part);
    Vec3 ValueAt(const Keys& keys, float time) const;

    float _seconds = 1;
    bool _loops = true;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
};

}  // namespace engine
