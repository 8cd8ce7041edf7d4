#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {

enum class ResourceType : int;
struct MarketSettingsSO;

/// The price sign for one kind of goods at the market. It waits hidden until its stall shows it, and stays away if the
/// market does not buy that kind.
class ResourceTableInfoUI final : public Component {
public:
    struct Setup {
        const MarketSettingsSO* marketSettings = nullptr;
        ResourceType resourceType{};
        Handle<Text> cost;
        Handle<Image> icon;
    };

    explicit ResourceTableInfoUI(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override { Object().SetActive(false); }
    void OnFirstFrame() override;

    Setup _setup;
};

}  // namespace core
