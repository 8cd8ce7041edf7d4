#pragma once

#include "core/Game.h"
#include "core/kinds/ResourceType.h"

namespace units {
class ResourceInfoView;
}

namespace level {

class BackpackController;

/// The panel that counts the player's goods while he carries more of them than his stack shows.
class BackpackView final : public Component {
public:
    struct Setup {
        Handle<BackpackController> backpack;
        Prefab itemViewTemplate;  ///< One row, with a `ResourceInfoView`.
        Handle<GameObject> background;
        Vec3 onMountPosition = kZero;  ///< Local; it makes way for the horse.
        float moveDuration = 0.5f;
    };

    explicit BackpackView(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnItemAdded();
    void OnItemRemoved(ResourceType type);
    void OnMount(bool mounted);
    void UpdateRow(ResourceType type, int amount);
    void UpdateVisibility();

    Setup _setup;
    OrderedMap<ResourceType, Handle<units::ResourceInfoView>> _views;
    Vec3 _defaultPosition = kZero;
    Tween _move;
    bool _visible = false;
};

}  // namespace level
