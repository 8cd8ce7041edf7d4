#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// The scenes the game knows and those now loaded; reached as `Shared<Scenes>()`. A scene is a prefab built on a root
/// object of its own. Loads and unloads happen at the end of the frame, in the order they were asked for.
class Scenes {
public:
    Scenes();

    /// A scene's build index is its place in the order of registration, from 0.
    void Register(std::string name, Prefab build);
    bool IsRegistered(std::string_view name) const;

    /// Replaces every loaded scene. Like `LoadAdditive`, throws for an unknown scene.
    void Load(std::string_view name);
    void Load(int buildIndex);
    void LoadAdditive(std::string_view name);
    void Unload(std::string_view name);
    bool IsLoaded(std::string_view name) const { return FindRoot(name) != nullptr; }
    /// Whether a load or an unload is still waiting.
    bool IsBusy() const { return !_requests.empty(); }

    /// The active scene receives what is instantiated without a parent. While a scene is being built, that one does.
    void SetActive(std::string_view name);
    std::string ActiveName() const;
    /// -1 when no scene is loaded.
    int ActiveIndex() const;
    GameObject& ActiveRoot();
    Event<> OnActiveSceneChanged;

    /// Moves an object out of its scene, so that it stays until the engine ends.
    void KeepAcrossScenes(GameObject& object);

    GameObject* FindRoot(std::string_view name) const;

    /// The first component of that type in any scene, or none. It searches everything: for tools, tests and one-offs.
    template <class T>
    T* Find() const {
        for (GameObject* root : Roots()) {
            if (T* found = root->FindInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (GameObject* root : Roots()) {
            for (T* found : root->FindAllInChildren<T>()) all.push_back(found);
        }
        return all;
    }
    /// The objects that outlive scenes, then each loaded scene.
    const std::vector<GameObject*>& Roots() const;

    /// Carries out the waiting requests now. The engine calls it at the end of each frame.
    void Flush();

private:
    struct Entry {
        std::string name;
        Prefab build;
    };
    struct Request {
        enum class Kind { Replace, Add, Unload } kind;
        int index;
    };

    int IndexOf(std::string_view name) const;
    void Carry(const Request& request);

    std::vector<Entry> _registered;
    std::vector<Request> _requests;
    Handle<GameObject> _persistent;
    Handle<GameObject> _active;
    Handle<GameObject> _building;
};

}  // namespace engine
