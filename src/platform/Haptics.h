#pragma once

namespace platform {

enum class HapticType { LightImpact, MediumImpact };

/// The taps that the player feels in the hand, behind the one switch of the settings window.
class Haptics {
public:
    virtual ~Haptics() = default;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    void Play(HapticType type = HapticType::LightImpact) {
        if (_enabled) Pulse(type);
    }

private:
    virtual void Pulse(HapticType type) = 0;

    bool _enabled = true;
};

}  // namespace platform
