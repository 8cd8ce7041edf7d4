#pragma once

#include "core/Game.h"

namespace engine {
class AudioSource;
}

namespace meta {

/// The background music and its switch in the settings. The source starts by itself; this keeps it in line with the
/// saved switch.
class Music final : public Component {
public:
    struct Setup {
        Handle<AudioSource> audioSource;
    };

    explicit Music(Setup setup) : _setup(std::move(setup)) {}

    static bool Enabled();
    /// Fades out and pauses the music that is playing, or resumes and fades it in.
    static void SetEnabled(bool enabled);
    /// The settings window's toggle: flips the switch and reports it. The window then draws `Enabled()`.
    static void OnMusicSettingButtonClicked();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void Fade(bool in);

    Setup _setup;
    float _volume = 1;  ///< At full strength.
    Tween _fade;
};

}  // namespace meta
