#pragma once

#include "core/Game.h"

namespace meta {

/// Makes the HUD's button on its object open the map. It shows once a second ranch has been reached, and gives way to
/// the upgrades menu, painting, the skins house and a ride on a trolley.
class MapOpenButton final : public Component {
    void OnCreated() override;
};

}  // namespace meta
