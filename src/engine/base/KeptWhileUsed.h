#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A store of what is costly to make and asked for by name, that keeps each thing only while the scenes use it. The
/// scenes tell it as each scene begins to be built and once it has been built (`Scenes`). Then what nobody asked for
/// while this scene or the one before it was built or played, and what `isHeld` does not claim, goes: what only a
/// ranch left behind used, once the loading scene and the next ranch have been built without it. What is asked for
/// again after that is made again.
template <class Value>
class KeptWhileUsed {
public:
    /// None when it is not kept.
    Value* Find(std::string_view name) {
        const auto found = _kept.find(name);
        if (found == _kept.end()) return nullptr;
        found->second.asked = _scene;
        return &found->second.value;
    }
    Value& Add(std::string name, Value value) {
        return _kept.insert_or_assign(std::move(name), Kept{std::move(value), _scene}).first->second.value;
    }

    void BeginScene() { ++_scene; }
    /// `onLetGo` hears of each thing, by name, as it goes.
    template <class IsHeld, class OnLetGo>
    void LetGoOfUnused(const IsHeld& isHeld, const OnLetGo& onLetGo) {
        std::erase_if(_kept, [&](const auto& entry) {
            if (entry.second.asked >= _scene - 1 || isHeld(entry.second.value)) return false;
            onLetGo(entry.first, entry.second.value);
            return true;
        });
    }
    int Size() const { return int(_kept.size()); }

private:
    struct Kept {
        Value value;
        int asked = 0;  ///< The scene that last asked.
    };

    std::map<std::string, Kept, std::less<>> _kept;
    int _scene = 0;
};

}  // namespace engine
