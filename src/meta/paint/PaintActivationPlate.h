#pragma once

#include "core/Game.h"

namespace level {
class ActivationPlate;
}

namespace meta {

class PaintableObject;

/// The plate before a paintable thing, on the object where quests about painting point: standing still on it until its
/// bar is full starts painting mode. It is on the ranch once its progress key has been reached, or always when it names
/// none.
class PaintActivationPlate final : public Component {
public:
    struct Setup {
        Handle<level::ActivationPlate> triggerFill;  ///< On a child.
        Handle<PaintableObject> paintableObject;
        std::string progressToShow;
        std::string pointedBy;  ///< A key for which quests point here; may be empty.
    };

    explicit PaintActivationPlate(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    bool IsUnlocked() const;
    void AppearIfUnlocked();
    void OnActivated();

    Setup _setup;
};

}  // namespace meta
