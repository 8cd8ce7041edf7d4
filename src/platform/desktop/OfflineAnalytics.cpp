/*
 * Records what the game reports to its analytics services, so that it can be looked up later by
 * name or by kind. Each service adds to its own SentReports, which keeps a limited number of the
 * latest.
 */
#include "platform/desktop/OfflineAnalytics.h"

namespace platform {
namespace {

constexpr std::size_t kKeptReports = 1000;

// The member pointer selects the text to compare, so one loop serves both Named and OfKind. The
// result holds copies, which stay valid when old reports are dropped.
std::vector<SentReport> Matching(const std::deque<SentReport>& reports, std::string SentReport::*field,
                                 std::string_view wanted) {
    std::vector<SentReport> found;
    for (const SentReport& report : reports) {
        if (report.*field == wanted) found.push_back(report);
    }
    return found;
}

}  // namespace

void SentReports::Add(SentReport report) {
    // Making room before adding keeps the size at 1000 or less: report 1001 pushes out the first.
    if (_reports.size() == kKeptReports) _reports.pop_front();
    _reports.push_back(std::move(report));
}

std::vector<SentReport> SentReports::Named(std::string_view name) const {
    return Matching(_reports, &SentReport::name, name);
}

std::vector<SentReport> SentReports::OfKind(std::string_view kind) const {
    return Matching(_reports, &SentReport::kind, kind);
}

void OfflinePublisher::SetInitialized(bool initialized) {
    // Only a change from false to true raises the event, and the new state is stored first, so a
    // listener already sees the service as ready. A new object starts out ready, so it must be set
    // to false before true has any effect.
    const bool wasInitialized = std::exchange(_initialized, initialized);
    if (initialized && !wasInitialized) OnInitialized.Invoke();
}

void OfflinePublisher::SetManifestValue(std::string_view section, std::string_view key, std::string value) {
    _manifest[{std::string(section), std::string(key)}] = std::move(value);
}

std::optional<std::string> OfflinePublisher::ManifestValue(std::string_view section, std::string_view key) const {
    const std::string* value = _manifest.Find({std::string(section), std::string(key)});
    return value ? std::optional(*value) : std::nullopt;
}

void OfflinePublisher::Deliver(std::string kind, std::string name, EventParameters parameters) {
    sent.Add({std::move(kind), std::move(name), std::move(parameters)});
}

void OfflineCustomAnalytics::CustomEvent(const std::string& name, const EventParameters& parameters) {
    sent.Add({"CustomEvent", name, parameters});
}

void OfflineProgressionAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& stage) {
    // The stage serves as the report's name and the status as a parameter, so Named(stage) finds
    // the reports of that stage whatever their status.
    sent.Add({"ProgressionEvent", stage, {{"status", engine::NameOf(status)}}});
}

void OfflineProgressionAnalytics::DesignEvent(const std::string& name) {
    sent.Add({"DesignEvent", name, {}});
}

}  // namespace platform
