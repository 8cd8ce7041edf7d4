#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Containers.h"

namespace social {

enum class ErrorLogSeverity { Verbose, Warning, Error };
enum class RegisterBehaviour { JustRegister, RegisterAndLogError };

/// A kind of failure. Two kinds with one identifier are the same kind.
struct ErrorType {
    bool operator==(const ErrorType& other) const { return Identifier == other.Identifier; }
    std::string ToString() const;

    std::string Identifier;
    std::string Description;
    ErrorLogSeverity LogSeverity = ErrorLogSeverity::Error;
};

/// One occurrence of a failure.
struct ErrorDetail {
    bool IsEmpty() const { return Details.empty(); }
    std::string ToString() const;

    std::string Details;
    std::string Caller;  ///< The operation that registered it.
};

/// What went wrong in one operation. The layer hands these back inside its results instead of throwing.
class ErrorRegistry {
public:
    /// `context` names the operation in reports.
    explicit ErrorRegistry(std::string context) : _registryContext(std::move(context)) {}

    void AddError(const ErrorType& type, std::string caller,
                  RegisterBehaviour behaviour = RegisterBehaviour::JustRegister);
    void AddErrorWithDetails(const ErrorType& type, std::string details, std::string caller,
                             RegisterBehaviour behaviour = RegisterBehaviour::JustRegister);
    ErrorRegistry& Merge(const ErrorRegistry& other);
    void Recycle() { _errors.clear(); }

    bool HasErrors() const { return !_errors.empty(); }
    bool HasErrorOfType(const ErrorType& type) const { return _errors.Contains(type); }
    bool HasErrorsOfSeverity(ErrorLogSeverity severity) const { return CountOf(severity) > 0; }
    int CountErrorsByType(const ErrorType& type) const;
    int TotalErrorCount() const { return CountOf(std::nullopt); }

    /// Over every type, or over those of one severity.
    std::string GetErrorsReport(std::optional<ErrorLogSeverity> severity = std::nullopt) const;
    std::string ToString() const;

private:
    void RegisterError(const ErrorType& type, RegisterBehaviour behaviour, ErrorDetail detail);
    int CountOf(std::optional<ErrorLogSeverity> severity) const;
    std::string Report(std::string_view afterCount, std::optional<ErrorLogSeverity> severity) const;

    engine::OrderedMap<ErrorType, std::vector<ErrorDetail>> _errors;
    std::string _registryContext;
};

}  // namespace social
