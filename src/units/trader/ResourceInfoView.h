#pragma once

#include "core/Game.h"
#include "core/kinds/ResourceType.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace units {

/// A row of a panel that says how many of something: an icon and a number.
class ResourceInfoView final : public Component {
public:
    struct Setup {
        Handle<Image> icon;
        Handle<Text> amount;
    };

    explicit ResourceInfoView(Setup setup) : _setup(std::move(setup)) {}

    void Init(core::ResourceType resourceType, Sprite icon, int amount);
    core::ResourceType ResourceType() const { return _resourceType; }
    void SetIcon(Sprite icon);
    void SetAmount(int amount);

    void Show();
    void Hide();
    bool Visible() const { return _visible; }

private:
    Setup _setup;
    core::ResourceType _resourceType{};
    bool _visible = false;
};

}  // namespace units
