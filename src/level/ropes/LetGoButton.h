#pragma once

#include <functional>

#include "core/Game.h"
#include "engine/ui/Sprite.h"

namespace core {
enum class AnimalType : int;
}
namespace engine {
class Image;
}

namespace level {

class Player;

/// The HUD's way to let go of an animal roped by mistake. It shows her portrait while the player leads her, and a tap
/// sends her back to her place, where she waits to be taken again.
class LetGoButton final : public Component {
public:
    struct Setup {
        Handle<Player> player;
        Handle<Image> portrait;
        std::function<Sprite(AnimalType)> portraitOf;
    };

    explicit LetGoButton(Setup setup) : _setup(std::move(setup)) {}

    void OnClick();

private:
    void OnCreated() override;
    void OnRopeStick(bool sticked);

    Setup _setup;
};

}  // namespace level
