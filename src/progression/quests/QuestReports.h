#pragma once

#include <string>

// What analytics and the cloud hear of the quest line. Each start and each completion of a step goes out once in the
// life of a save.

namespace progression {

struct Quest;

void ReportStepStart(const Quest& quest, const std::string& stepName);
/// Of every step that is met by now.
void ReportCompletions(const Quest& quest);
/// Whether a step is met by now whose completion has not gone out yet. One that a restart or letting go took back,
/// and that is met again, has.
bool HasUnreportedCompletion(const Quest& quest);

}  // namespace progression
