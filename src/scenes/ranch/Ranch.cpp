/*
 * Turns the layout files of one ranch into game objects. The constructor only reads the entries;
 * AssembleThings then builds them through their prefabs, and when a prefab asks for another thing
 * by id, Thing builds that one first, by recursion. Wiring queued on the way runs once every thing
 * stands.
 */
#include "scenes/ranch/Ranch.h"

#include <fmt/format.h>

#include "engine/base/TypeName.h"

namespace scenes {

Ranch::Ranch(std::string name, GameObject& root, const PrefabCatalogue& prefabs)
    : _name(std::move(name)), _root(root), _prefabs(prefabs) {
    OrderedSet<std::string> ids;
    Content& content = Shared<Content>();
    for (const std::string& file : content.List(fmt::format("ranches/{}/things", _name))) {
        for (const ContentNode& thing : content.Load(file).Items()) {
            const std::string id = thing.Or("id", "");
            if (!id.empty() && !ids.Add(id)) thing.Fail(fmt::format("another thing already has the id \"{}\"", id));
            _entries.push_back({thing, id});
        }
    }
}

ContentNode Ranch::File(const std::string& fileName) const {
    return Shared<Content>().Load(fmt::format("ranches/{}/{}", _name, fileName));
}

void Ranch::AssembleThings() {
    for (Entry& entry : _entries) {
        if (!entry.object) Assemble(entry);
    }
    while (!_wiring.empty()) {
        // Taking the queue out first lets a wire call Afterwards while this loop runs: the
        // addition lands in the emptied queue and gets the next round.
        for (const Action& wire : std::exchange(_wiring, {})) wire();
    }
    for (const Entry& entry : _entries) entry.thing.RejectUnreadKeys();
}

GameObject& Ranch::Thing(const ContentNode& id) {
    const std::string wanted = id.As<std::string>();
    for (Entry& entry : _entries) {
        if (entry.id != wanted) continue;
        if (!entry.object) Assemble(entry);
        // An object that is not yet whole has its prefab still running further up the stack: if a
        // needs b and b needs a, the second request for a ends here.
        if (!entry.whole) id.Fail(fmt::format("\"{}\" needs this thing in turn", wanted));
        return *entry.object;
    }
    id.Fail(fmt::format("no thing has the id \"{}\"", wanted));
}

GameObject& Ranch::AddWalkPoint(GameObject& parent, std::string name, Vec3 localPosition, float yaw) {
    GameObject& point = parent.AddChild(std::move(name), localPosition, Yaw(yaw));
    MustBeReachable(point);
    return point;
}

std::string Ranch::ClaimSaveId(const ContentNode& thing, std::string_view kind, std::string id) {
    // The kind is part of the key, so a pile and a yard may share an id.
    if (!_saveIds.Add(fmt::format("{} {}", kind, id))) {
        thing.Fail(fmt::format("another {} is already saved as \"{}\"", kind, id));
    }
    return id;
}

void Ranch::Assemble(Entry& entry) {
    const ContentNode& thing = entry.thing;
    const std::string kind = thing["prefab"].As<std::string>();
    const RanchPrefab* prefab = _prefabs.Find(kind);
    if (!prefab) thing["prefab"].Fail(fmt::format("there is no prefab \"{}\"", kind));

    // Set before the prefab runs, so that a request for this thing from within its own assembly
    // fails in Thing instead of assembling it again without end.
    entry.object =
        &_root.AddChild(entry.id.empty() ? kind : entry.id, thing.Or("at", kZero), Yaw(thing.Or("yaw", 0.f)));
    (*prefab)(*entry.object, thing, *this);
    entry.whole = true;
}

void Ranch::FailWrongKind(const ContentNode& id, const std::type_info& wanted) {
    id.Fail(fmt::format("expected the id of a thing with a {}", TypeName(wanted)));
}

}  // namespace scenes
