#pragma once

#include "engine/content/Content.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace level {

class Warehouse;

/// A progress key, or {progress: key, after: [key, {progress: key, level: count}], pointsQuests: false}.
void Read(const ContentNode& node, SimpleProgressCaller::Setup& caller);
void Read(const ContentNode& node, ConditionLevel& condition);

}  // namespace level

namespace scenes {

/// Adds to `object` the caller that the entry describes under `name`; quests about its key point at `object`. None when
/// the entry has no such key, which `level::Call` accepts.
Handle<level::SimpleProgressCaller> AddProgressCaller(GameObject& object, const ContentNode& thing,
                                                      std::string_view name);

/// Adds what lets the waiting tutorial step begin that the entry names under `name`; none when it has no such key.
Handle<progression::TutorialManualActivator> AddStepActivator(GameObject& object, const ContentNode& thing,
                                                              std::string_view name);

/// Has a pile report what carriers bring and take, as far as the entry has `progressOnAdd`, `progressOnRemove`,
/// `tutorialOnAdd` and `tutorialOnRemove`. Quests point at `pointer`, such as the pile's zone.
void AddPileReports(level::Warehouse& pile, GameObject& pointer, const ContentNode& thing);

}  // namespace scenes
