/*
 * Collects failures by type, each with its list of occurrences, and turns them into counts and
 * text. Both ways of adding, and `Merge`, end in `RegisterError`, the one place that logs and
 * stores. Counts and reports share the filter `IsOf`, so the total in a report's heading agrees
 * with the types listed below it.
 */
#include "social/common/ErrorRegistry.h"

#include <fmt/format.h>

#include "social/common/SocialLogger.h"

namespace social {
namespace {

constexpr std::string_view kTag = "ErrorRegistry";

// No severity means no filter. The match is exact: asking for Warning leaves out Error.
bool IsOf(const ErrorType& type, std::optional<ErrorLogSeverity> severity) {
    return !severity || type.LogSeverity == *severity;
}

}  // namespace

std::string ErrorType::ToString() const {
    return fmt::format("[{}] Description: {}", Identifier, Description);
}

std::string ErrorDetail::ToString() const {
    return IsEmpty() ? "Caller: " + Caller : fmt::format("Caller: {} Details: {}", Caller, Details);
}

void ErrorRegistry::AddError(const ErrorType& type, std::string caller, RegisterBehaviour behaviour) {
    RegisterError(type, behaviour, {.Caller = std::move(caller)});
}

void ErrorRegistry::AddErrorWithDetails(const ErrorType& type, std::string details, std::string caller,
                                        RegisterBehaviour behaviour) {
    RegisterError(type, behaviour, {.Details = std::move(details), .Caller = std::move(caller)});
}

ErrorRegistry& ErrorRegistry::Merge(const ErrorRegistry& other) {
    const auto errors = other._errors;  // The other registry may be this one.
    for (const auto& [type, details] : errors) {
        // `JustRegister` keeps a merge silent, as the errors may have been logged when first
        // added.
        for (const ErrorDetail& detail : details) RegisterError(type, RegisterBehaviour::JustRegister, detail);
    }
    return *this;
}

int ErrorRegistry::CountErrorsByType(const ErrorType& type) const {
    // `Find` adds no entry. An empty one made by a lookup would turn `HasErrors` true.
    const auto* details = _errors.Find(type);
    return details ? engine::Count(*details) : 0;
}

std::string ErrorRegistry::GetErrorsReport(std::optional<ErrorLogSeverity> severity) const {
    return Report(",", severity);
}

std::string ErrorRegistry::ToString() const {
    return Report("", std::nullopt);
}

void ErrorRegistry::RegisterError(const ErrorType& type, RegisterBehaviour behaviour, ErrorDetail detail) {
    if (behaviour == RegisterBehaviour::RegisterAndLogError) {
        SocialLogger::LogError(
            kTag, detail.IsEmpty() ? type.ToString() : fmt::format("{} {} | ", type.ToString(), detail.ToString()));
    }
    // The detail is moved away here, so the logging has to come first.
    _errors[type].push_back(std::move(detail));
}

// Counts occurrences, not types: one type registered three times gives 3.
int ErrorRegistry::CountOf(std::optional<ErrorLogSeverity> severity) const {
    int count = 0;
    for (const auto& [type, details] : _errors) {
        if (IsOf(type, severity)) count += engine::Count(details);
    }
    return count;
}

// `afterCount` is the only difference between the two public texts: with two errors
// `GetErrorsReport` begins "Errors Found: 2," and `ToString` "Errors Found: 2".
std::string ErrorRegistry::Report(std::string_view afterCount, std::optional<ErrorLogSeverity> severity) const {
    std::string report = fmt::format("Errors Found: {}{} Context: {}. Expand this error to read details.\n",
                                     CountOf(severity), afterCount, _registryContext);
    for (const auto& [type, details] : _errors) {
        if (!IsOf(type, severity)) continue;
        report += fmt::format("  {}, Count: {}\n", type.ToString(), details.size());
        for (const ErrorDetail& detail : details) {
            // Occurrences without details are counted but get no line, so "Count: 3" may be
            // followed by a single one.
            if (!detail.IsEmpty()) report += fmt::format("    {}\n", detail.ToString());
        }
    }
    return report;
}

}  // namespace social
