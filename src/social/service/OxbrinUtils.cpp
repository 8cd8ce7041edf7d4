#include "social/service/OxbrinUtils.h"

#include <fmt/format.h>

#include <map>

#include "engine/scene/Time.h"
#include "engine/tasks/Tasks.h"
#include "platform/WallClock.h"
#include "social/common/SocialLogger.h"
#include "social/proto/player.pb.h"
#include "social/proto/shared.pb.h"
#include "social/service/ServerResponses.h"

namespace social {
namespace {

constexpr std::string_view kTag = "OxbrinService";
constexpr const char* kCaller = "DoRequestV2";

/// The trace id and what went wrong, as both wrappers word them.
std::string Describe(const RpcException& failure) {
    const std::string traceId = TraceIdOf(failure.Trailers());
    if (failure.Status() != StatusCode::Unauthenticated) {
        return fmt::format("Trace Id: {} Status: {} Error:{}", traceId, NameOf(failure.Status()), failure.what());
    }
    v1::AuthenticationError error;
    const std::optional<std::string> bytes = FindBinary(failure.Trailers(), error.GetTypeName() + "-bin");
    const bool isReadable = bytes && error.ParseFromString(*bytes);
    const std::string reason =
        isReadable ? v1::AuthenticationError::UnauthenticatedErrorType_Name(error.type()) : failure.what();
    return fmt::format("Trace Id: {} Error: {}", traceId, reason);
}

}  // namespace

const ErrorType OxbrinUtils::GenericRcpExceptionError{"GenericRcpExceptionError", "RpcException doing the request."};
const ErrorType OxbrinUtils::ExceptionError{"ExceptionError", "Exception doing the request."};

platform::DateTime OxbrinUtils::GetRequestTimeout(float seconds) {
    const auto span = std::chrono::round<platform::DateTime::Duration>(std::chrono::duration<float>(seconds));
    return Shared<platform::WallClock>().UtcNow() + span;
}

PlayerAccount OxbrinUtils::CreatePlayerAccount(const v1::PlayerAccount* serverAccount) {
    PlayerAccount account;
    if (!serverAccount) {
        SocialLogger::LogError(kTag, "Failed to create player account. Server player account is null!");
        return account;
    }
    if (serverAccount->has_createdat()) {
        account.SetCreatedAt(platform::DateTime::FromUnixSeconds(double(serverAccount->createdat().seconds())));
    }
    account.CreateAccountInfo(serverAccount->playerinfo().nickname());

    // A message's map iterates in an order that differs from run to run.
    const std::map<std::string, bool> sorted(serverAccount->credentials().begin(), serverAccount->credentials().end());
    engine::OrderedMap<std::string, bool> linkedByName;
    for (const auto& [name, linked] : sorted) linkedByName[name] = linked;
    account.MergeCredentials(AccountCredential::MapCredentials(linkedByName));
    return account;
}

Task<bool> OxbrinUtils::WaitOperationFinishes(std::function<bool()> condition, int seconds, std::string_view name,
                                              CancellationToken cancellation) {
    const double limit = engine::Time::UnscaledNow() + seconds;
    while (!condition()) {
        if (engine::Time::UnscaledNow() >= limit) {
            SocialLogger::LogWarning(
                kTag, fmt::format("Timeout waiting for operation. Time waiting: {} Method: {}", seconds, name));
            co_return false;
        }
        co_await Shared<engine::Tasks>().Delay(0, cancellation);
    }
    co_return true;
}

void OxbrinUtils::LogStart(const std::string& call) {
    SocialLogger::Log(kTag, "Requesting " + call);
}

void OxbrinUtils::LogCompletion(const std::string& name, const Metadata& trailers, const std::string& response) {
    SocialLogger::Log(
        kTag, fmt::format("Request Completed! {} Trace id: {} Response: {}", name, TraceIdOf(trailers), response));
}

void OxbrinUtils::LogFailure(const std::string& name, const std::exception& failure) {
    const auto* rpc = dynamic_cast<const RpcException*>(&failure);
    if (!rpc) {
        SocialLogger::LogError(kTag, fmt::format("Exception doing request: {} Error: {}", name, failure.what()));
        return;
    }
    const std::string_view kind = rpc->Status() == StatusCode::Unauthenticated ? "Authentication Error" : "Exception";
    SocialLogger::LogError(kTag, fmt::format("RpcException. {} doing the request: {} {}", kind, name, Describe(*rpc)));
}

void OxbrinUtils::RegisterNotLogged(const std::string& name, ErrorRegistry& errors) {
    errors.AddErrorWithDetails(ServerResponse::PlayerNotAuthenticatedError, "Request " + name, kCaller);
}

void OxbrinUtils::RegisterFailure(const std::string& name, const std::exception& failure, ErrorRegistry& errors) {
    const auto* rpc = dynamic_cast<const RpcException*>(&failure);
    if (!rpc) {
        errors.AddErrorWithDetails(ExceptionError, fmt::format("Request: {} Error: {}", name, failure.what()), kCaller);
        return;
    }
    const ErrorType& type = rpc->Status() == StatusCode::Unauthenticated ? ServerResponse::PlayerNotAuthenticatedError
                                                                         : GenericRcpExceptionError;
    errors.AddErrorWithDetails(type, fmt::format("Request: {} {}", name, Describe(*rpc)), kCaller);
}

}  // namespace social
