#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {

enum class ResourceType : int;
struct MarketSettingsSO;

/// The price sign for one kind of goods at the market. It reads the price when its stall first shows, so that it
/// follows the balance table, and stays away if the market does not buy that kind.
class ResourceTableInfoUI final : public Component {
public:
    struct Setup {
        const MarketSettingsSO* marketSettings = nullptr;
        ResourceType resourceType{};
        Handle<Text> cost;
        Handle<Image> icon;  ///< Left out where a picture of the goods stands beside it.
    };

    explicit ResourceTableInfoUI(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFirstFrame() override;

    Setup _setup;
};

}  // namespace core
