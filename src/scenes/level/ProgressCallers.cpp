/*
 * Reads progress reports from content and attaches them to objects. A report can be written as a
 * bare key or as a map with details, and the two Read overloads accept both forms. The Add
 * functions look up an optional key in an entry and add a component only if it is there, except
 * for the pile's listener, which is added in any case.
 */
#include "scenes/level/ProgressCallers.h"

#include "level/piles/WarehouseListeners.h"

namespace level {

void Read(const ContentNode& node, SimpleProgressCaller::Setup& caller) {
    // A bare key sets `progress` alone; the other members keep their defaults.
    if (node.IsScalar()) return Read(node, caller.progress);
    node.Required("progress", caller.progress);
    // Each condition goes through the overload below, so a list may mix forms: in `[a, {progress:
    // b, level: 2}]` the first keeps the default level and the second gets 2.
    node.Optional("after", caller.conditions);
    node.Optional("pointsQuests", caller.setTargetTransformOnAwake);
}

void Read(const ContentNode& node, ConditionLevel& condition) {
    if (node.IsScalar()) return Read(node, condition.Condition);
    node.Required("progress", condition.Condition);
    node.Optional("level", condition.Level);
}

}  // namespace level

namespace scenes {

using level::SimpleProgressCaller;

Handle<SimpleProgressCaller> AddProgressCaller(GameObject& object, const ContentNode& thing, std::string_view name) {
    // A missing key is no error: the caller gets an empty handle.
    if (!thing.Has(name)) return nullptr;
    return object.Add<SimpleProgressCaller>(thing[name].As<SimpleProgressCaller::Setup>());
}

Handle<progression::TutorialManualActivator> AddStepActivator(GameObject& object, const ContentNode& thing,
                                                              std::string_view name) {
    if (!thing.Has(name)) return nullptr;
    return object.Add<progression::TutorialManualActivator>({.stepName = thing[name].As<std::string>()});
}

// The two progress callers go on `pointer`, because quests point at the object that carries them,
// yet they listen to `pile`.
void AddPileReports(level::Warehouse& pile, GameObject& pointer, const ContentNode& thing) {
    if (const std::optional<ContentNode> added = thing.Find("progressOnAdd")) {
        pointer.Add<level::WareHouseAddSimpleProgressCaller>(pile, added->As<SimpleProgressCaller::Setup>());
    }
    if (const std::optional<ContentNode> removed = thing.Find("progressOnRemove")) {
        pointer.Add<level::WareHouseRemoveSimpleProgressCaller>(pile, removed->As<SimpleProgressCaller::Setup>());
    }
    // Missing tutorial keys become empty strings here.
    pile.Object().Add<level::WarehouseListener>({.warehouse = pile,
                                                 .tutorialOnAdd = thing.Or("tutorialOnAdd", ""),
                                                 .tutorialOnRemove = thing.Or("tutorialOnRemove", "")});
}

}  // namespace scenes
