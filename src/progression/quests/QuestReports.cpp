/*
 * Reports the start and the completion of quest steps once each, with records in the save, keyed
 * by quest and step name, to remember what has gone out. `ReportStepStart` adds a record;
 * `ReportCompletions` finds or adds one and marks it before sending. Since the records are part of
 * the save, they hold back repeats after it is loaded again.
 */
#include "progression/quests/QuestReports.h"

#include "cloudsync/ZelvoCloudSync.h"
#include "core/analytics/Analytics.h"
#include "core/balance/BalanceTableLoader.h"
#include "core/save/SaveFile.h"
#include "progression/quests/Quest.h"

namespace progression {
namespace {

std::string Underscored(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

std::string MissionId(const Quest& quest, const std::string& stepName) {
    // A quest without sub-steps gives its name alone: `Feed cows` becomes `Feed_cows`, while step
    // `Buy hay` of quest `Farm` becomes `Farm_Buy_hay`.
    return Underscored(stepName == quest.Name() ? stepName : quest.Name() + "_" + stepName);
}

EventParameters Describe(const Quest& quest, const std::string& stepName) {
    EventParameters parameters{{"Name", Underscored(quest.Name())}};
    if (stepName != quest.Name()) {
        parameters["SubName"] = Underscored(stepName);
        parameters["SubIndex"] = std::to_string(quest.GetSubIndex(stepName));
    }
    parameters["Index"] = std::to_string(Shared<QuestListSO>().GetQuestIndex(&quest));
    return parameters;
}

SentQuests* FindRecord(const Quest& quest, const std::string& stepName) {
    for (SentQuests& record : SaveFile::Instance().sentQuestsEvents()) {
        if (record.MainName == quest.Name() && record.SubName == stepName) return &record;
    }
    return nullptr;
}

SentQuests& AddRecord(const Quest& quest, const std::string& stepName) {
    return SaveFile::Instance().sentQuestsEvents().emplace_back(SentQuests{quest.Name(), stepName});
}

void SendCompletion(const Quest& quest, const std::string& stepName) {
    EventParameters parameters = Describe(quest, stepName);
    parameters["DefaultBalance"] = BalanceTableLoader::HasBalanceChanged() ? "False" : "True";
    Analytics::Design("QuestComplete", std::move(parameters));

    auto& publisher = Shared<platform::ZelvoMorsk>();
    const std::string mission = MissionId(quest, stepName);
    // Counted up before the upload below, so the uploaded save holds the new number; starting from
    // 4, this sends `Checkpoint_5`.
    const std::string checkpoint = "Checkpoint_" + std::to_string(++SaveFile::Instance().checkPoint);
    publisher.MissionCompleted(mission, std::to_string(quest.MoneyReward));
    publisher.Checkpoint(checkpoint + "_" + mission);
    publisher.TrackAttributionEvent(checkpoint);

    if (cloudsync::ZelvoCloudSync::IsInitialized()) {
        cloudsync::ZelvoCloudSync::UploadGameStateAsync(SaveFile::Instance().ToCompactJson());
    }
}

}  // namespace

void ReportStepStart(const Quest& quest, const std::string& stepName) {
    if (FindRecord(quest, stepName)) return;

    Analytics::Design("QuestStart", Describe(quest, stepName));
    Shared<platform::ZelvoMorsk>().MissionStarted(MissionId(quest, stepName));
    AddRecord(quest, stepName);
}

void ReportCompletions(const Quest& quest) {
    for (const std::string& stepName : quest.GetCompletedNames()) {
        SentQuests* found = FindRecord(quest, stepName);
        // A step can be met before its start was reported; the record added here then also keeps
        // `ReportStepStart` from reporting it later.
        SentQuests& record = found ? *found : AddRecord(quest, stepName);
        // Marked before sending, so that the state uploaded by `SendCompletion` already has the
        // mark.
        if (!std::exchange(record.IsCompleteSent, true)) SendCompletion(quest, stepName);
    }
}

bool HasUnreportedCompletion(const Quest& quest) {
    const std::vector<std::string> met = quest.GetCompletedNames();
    return std::ranges::any_of(met, [&](const std::string& stepName) {
        const SentQuests* record = FindRecord(quest, stepName);
        // A met step with no record counts as unreported, since `ReportCompletions` would send it.
        return !record || !record->IsCompleteSent;
    });
}

}  // namespace progression
