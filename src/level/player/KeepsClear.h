#pragma once

#include <optional>

#include "core/Game.h"
#include "level/player/Bulk.h"

namespace engine {
class NavAgent;
}

namespace level {

/// Keeps one whom an agent walks along its path, a hired hand or an animal, clear of the bodies that his berth keeps
/// out of, as the hero keeps himself: once the agents have walked, the part of his step that went into a body is taken
/// back, and he slides round her instead. His path knows nothing of bodies, so one held up by them for a while, as
/// between two that stand across a narrow way, walks through them as before until he is clear: nobody's errand waits
/// on a body for longer than that.
class KeepsClear final : public Component {
public:
    struct Setup {
        Handle<NavAgent> agent;
        Berth berth;
    };

    explicit KeepsClear(Setup setup) : _setup(std::move(setup)) {}

    /// Seconds that he is held up by bodies before he walks through them.
    static constexpr float kPatience = 1.5f;
    /// Getting less than this share of the way that his agent walked him is being held up.
    static constexpr float kHeldUp = 0.5f;

private:
    void OnEnabled() override;
    void OnLateFrame() override;

    void KeepClear(const Pose& stood, const Pose& walked);
    Pose Stance() const;

    Setup _setup;
    std::optional<Pose> _stood;  ///< At the end of the last frame, after keeping clear.
    float _heldUpFor = 0;        ///< Seconds.
    bool _isPassing = false;     ///< Through the bodies, having waited on them long enough.
};

}  // namespace level
