/*
 * Walks the scene tree once and groups the components by exact runtime type, which lets a lookup
 * test one component per group; also gives short ways to the player and his stack.
 */
#include "playtest/Chores.h"

#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"

namespace tools {

Survey::Survey() {
    for (const GameObject* root : Shared<Scenes>().Roots()) Add(*root);
}

void Survey::Add(const GameObject& object) {
    // Stops here for the whole subtree, so an active child of a hidden parent is left out too.
    if (!object.IsActive()) return;
    for (Component* component : object.Components()) {
        const std::type_info* type = &typeid(*component);
        auto kind = std::find_if(_shown.begin(), _shown.end(), [=](const auto& each) { return each.first == type; });
        if (kind == _shown.end()) kind = _shown.insert(kind, {type, {}});
        kind->second.push_back(component);
    }
    for (const GameObject* child : object.Children()) Add(*child);
}

level::Player& Hero() {
    return Shared<level::PlayerRefSO>().Object()->Get<level::Player>();
}

level::BackpackController& Stack() {
    return Hero().Backpack();
}

}  // namespace tools
