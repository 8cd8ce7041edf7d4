#include "engine/scene/Scenes.h"

#include <stdexcept>

#include "engine/base/Memory.h"
#include "engine/content/Content.h"
#include "engine/model/ModelCache.h"
#include "engine/scene/World.h"

namespace engine {

Scenes::Scenes() : _persistent(Engine::Current().World().AddRoot("persistent")) {}

void Scenes::Register(std::string name, Prefab build) {
    _registered.push_back({std::move(name), std::move(build)});
}

bool Scenes::IsRegistered(std::string_view name) const {
    return std::any_of(_registered.begin(), _registered.end(), [&](const Entry& entry) { return entry.name == name; });
}

void Scenes::Load(std::string_view name) {
    _requests.push_back({Request::Kind::Replace, IndexOf(name)});
}

void Scenes::Load(int buildIndex) {
    Load(_registered.at(buildIndex).name);
}

void Scenes::LoadAdditive(std::string_view name) {
    _requests.push_back({Request::Kind::Add, IndexOf(name)});
}

void Scenes::Unload(std::string_view name) {
    if (IsRegistered(name)) _requests.push_back({Request::Kind::Unload, IndexOf(name)});
}

void Scenes::SetActive(std::string_view name) {
    GameObject* root = FindRoot(name);
    if (!root || _active == root) return;
    _active = root;
    Guarded([&] { OnActiveSceneChanged.Invoke(); });
}

std::string Scenes::ActiveName() const {
    return _active ? _active->Name() : "";
}

int Scenes::ActiveIndex() const {
    return _active ? IndexOf(_active->Name()) : -1;
}

GameObject& Scenes::ActiveRoot() {
    return _building ? *_building : _active ? *_active : *_persistent;
}

void Scenes::KeepAcrossScenes(GameObject& object) {
    object.SetParent(_persistent.Get());
}

GameObject* Scenes::FindRoot(std::string_view name) const {
    for (GameObject* root : Roots()) {
        if (root->Name() == name) return root;
    }
    return nullptr;
}

const std::vector<GameObject*>& Scenes::Roots() const {
    return Engine::Current().World().Roots();
}

void Scenes::Flush() {
    // What a new scene asks for while it is created waits until it has had a frame.
    for (const Request& request : std::exchange(_requests, {})) Carry(request);
}

int Scenes::IndexOf(std::string_view name) const {
    for (int index = 0; index < Count(_registered); ++index) {
        if (_registered[index].name == name) return index;
    }
    throw std::invalid_argument("No scene is named \"" + std::string(name) + "\"");
}

void Scenes::Carry(const Request& request) {
    World& world = Engine::Current().World();
    const Entry entry = _registered[request.index];
    for (GameObject* root : Roots()) {
        const bool replaced = request.kind == Request::Kind::Replace && _persistent != root;
        if (replaced || root->Name() == entry.name) root->Destroy();
    }
    world.RunDestruction();

    if (request.kind != Request::Kind::Unload) {
        Content& content = Shared<Content>();
        content.BeginScene();
        ModelCache::Instance().BeginScene();
        GameObject& root = world.AddRoot(entry.name);
        _building = root;
        // A scene that cannot be built is no callback's mishap: the failure goes to whoever runs the game.
        world.Assemble([&] { entry.build(root); });
        _building = nullptr;
        // What the scene left behind used and this one has not asked for goes.
        content.LetGoOfUnused();
        ModelCache::Instance().LetGoOfUnused();
    }
    // The scene that went and the building of the new one leave much of the heap free in pieces.
    ReturnFreeMemory();
    if (!_active && _persistent != Roots().back()) SetActive(Roots().back()->Name());
}

}  // namespace engine
