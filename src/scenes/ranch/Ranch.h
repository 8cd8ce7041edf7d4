#pragma once

#include <string>
#include <vector>

#include "core/tuning/Tuning.h"
#include "engine/content/Content.h"

namespace scenes {

class Ranch;

/// A prefab that a ranch's layout can name. `self` already stands where the layout put it, its front towards -z;
/// `thing` is its entry, from which it reads whatever else it needs. It only assembles: the save is for its
/// components to read once they are created.
using RanchPrefab = void (*)(GameObject& self, const ContentNode& thing, Ranch& ranch);
using PrefabCatalogue = OrderedMap<std::string, RanchPrefab>;

/// A rectangle of ground in some object's own space.
struct Footprint {
    Handle<GameObject> origin;
    Vec3 center = kZero;
    Vec2 size{1};
    bool keepsGrass = false;
};

/// A ranch while it is being assembled from its layout, the files of `content/ranches/<name>/things/`: what its prefabs
/// use to find each other and to declare what the whole ranch must honour. Each file is a list of entries such as
///
///     - {prefab: MilkingHouse, id: milk1, at: [4, 9], yaw: 90, key: Lactation House Upgrade}
///
/// where `id` (for others to refer to) and `yaw` may be left out. Entries may come in any order: one that is referred
/// to is assembled first, which also makes parts come before their owners.
class Ranch {
public:
    Ranch(std::string name, GameObject& root, const PrefabCatalogue& prefabs);

    /// The name of its content folder and of its scene.
    const std::string& Name() const { return _name; }
    GameObject& Root() const { return _root; }
    /// Another file of the ranch's folder, such as "quests.yaml".
    ContentNode File(const std::string& fileName) const;

    /// Its price list, unlock list and the settings of its buildings.
    const TuningAssets& Assets() const { return Shared<Tuning>().Ranch(_name); }

    /// Assembles every thing of the layout.
    void AssembleThings();

    /// The thing that the layout refers to here.
    GameObject& Thing(const ContentNode& id);
    /// The first `T` on or under that thing.
    template <class T>
    T& Get(const ContentNode& id) {
        if (T* found = Thing(id).FindInChildren<T>()) return *found;
        FailWrongKind(id, typeid(T));
    }
    /// None when `thing` has no such key.
    template <class T>
    T* GetOptional(const ContentNode& thing, std::string_view key) {
        return thing.Has(key) ? &Get<T>(thing[key]) : nullptr;
    }
    /// For a list of ids under `key`; empty when `thing` has no such key.
    template <class T>
    std::vector<Handle<T>> GetAll(const ContentNode& thing, std::string_view key) {
        std::vector<Handle<T>> all;
        for (const ContentNode& id : thing.Items(key)) all.emplace_back(Get<T>(id));
        return all;
    }
    /// For wiring that runs in a circle or spans the ranch: runs when every thing stands and none is created yet.
    void Afterwards(Action wiring) { _wiring.push_back(std::move(wiring)); }

    /// Keeps the land's tufts and pebbles off this ground.
    void Clear(GameObject& origin, Vec2 size, Vec3 center = kZero) { _clearings.push_back({origin, center, size}); }
    /// Keeps only what blocks the way off it, as in a yard.
    void KeepOpen(GameObject& origin, Vec2 size, Vec3 center = kZero) {
        _clearings.push_back({origin, center, size, true});
    }
    const std::vector<Footprint>& Clearings() const { return _clearings; }

    /// Adds a point that somebody has to walk to. A test checks that it can be reached.
    GameObject& AddWalkPoint(GameObject& parent, std::string name, Vec3 localPosition, float yaw = 0);
    void MustBeReachable(GameObject& point) { _walkPoints.emplace_back(point); }
    const std::vector<Handle<GameObject>>& WalkPoints() const { return _walkPoints; }

    /// Returns `id` after checking that nothing else of this `kind` ("pile", "yard") is saved under it.
    std::string ClaimSaveId(const ContentNode& thing, std::string_view kind, std::string id);

private:
    struct Entry {
        ContentNode thing;
        std::string id;
        GameObject* object = nullptr;
        bool whole = false;
    };

    void Assemble(Entry& entry);
    [[noreturn]] static void FailWrongKind(const ContentNode& id, const std::type_info& wanted);

    std::string _name;
    GameObject& _root;
    const PrefabCatalogue& _prefabs;
    std::vector<Entry> _entries;
    std::vector<Action> _wiring;
    std::vector<Footprint> _clearings;
    std::vector<Handle<GameObject>> _walkPoints;
    OrderedSet<std::string> _saveIds;
};

/// What the assembly of the loaded ranch declared, kept on its root for the checks that need it running.
class RanchSurvey final : public Component {
public:
    explicit RanchSurvey(const Ranch& ranch) : walkPoints(ranch.WalkPoints()) {}

    const std::vector<Handle<GameObject>> walkPoints;
};

}  // namespace scenes
