#pragma once

#include "core/pops/Pops.h"

namespace engine {
class CanvasGroup;
}

namespace core {

/// A part of the HUD that fades out while a popup stands open over it, such as the round buttons down the side, so
/// that none of them, nor a badge on one, peeks half covered from behind a window's close button. A popup hides them
/// from touches anyway.
class GivesWayToPopups final : public Component {
public:
    struct Setup {
        Handle<engine::CanvasGroup> group;
    };

    explicit GivesWayToPopups(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void Fade();

    Setup _setup;
};

}  // namespace core
