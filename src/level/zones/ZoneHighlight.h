#pragma once

#include "core/Game.h"
#include "engine/base/Color.h"

namespace engine {
class Image;
}

namespace level {

/// Lights a zone's marking up while the player is on it. Its object has the trigger.
class ZoneHighlight final : public Component {
public:
    struct Setup {
        Handle<Image> ground;
        Color idle;
        Color active;
    };

    explicit ZoneHighlight(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnDisabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Setup _setup;
};

}  // namespace level
