#pragma once

#include <functional>

#include "platform/DateTime.h"
#include "social/common/ErrorRegistry.h"
#include "social/login/ILoginService.h"
#include "social/wire/OxbrinClient.h"

namespace v1 {
class PlayerAccount;
}

namespace social {

template <class Response>
struct CheckedReply {
    std::optional<Response> response;  ///< None exactly when the registry holds an error.
    ErrorRegistry errors;
};

/// What surrounds a backend call: its deadline, its log lines, and the turning of its failure into a result.
class OxbrinUtils {
public:
    static constexpr float kDefaultRequestTimeout = 10;

    static const ErrorType GenericRcpExceptionError;
    static const ErrorType ExceptionError;

    /// Makes a call with these headers and the default time-out. A failure is logged and answered as none.
    template <class Request, class Response>
    static Task<std::optional<RpcReply<Response>>> DoRequest(GrpcChannel& channel,
                                                             rpc::Method<Request, Response> method,
                                                             const Request& request, Metadata headers,
                                                             CancellationToken cancellation) {
        CallOptions options{std::move(headers), GetRequestTimeout(kDefaultRequestTimeout), std::move(cancellation)};
        return Logged(CallName(method.name), channel.Call(method, request, std::move(options)));
    }

    /// Makes a call as the logged player. A failure is not logged but answered as one error.
    template <class Request, class Response>
    static Task<CheckedReply<Response>> DoRequestV2(GrpcChannel& channel, rpc::Method<Request, Response> method,
                                                    Request request, const ILoginService& loginService,
                                                    float timeoutSeconds, CancellationToken cancellation) {
        const std::string name = CallName(method.name);
        CheckedReply<Response> result{std::nullopt, ErrorRegistry("Request " + name)};
        const PlayerPtr player = loginService.LoggedPlayer();
        if (!player) {
            RegisterNotLogged(name, result.errors);
            co_return result;
        }
        try {
            LogStart(name + " " + TextOf(request));
            const CallOptions options{player->AccessToken().BearerTokenMetadata(), GetRequestTimeout(timeoutSeconds),
                                      cancellation};
            RpcReply<Response> reply = co_await channel.Call(method, request, options);
            LogCompletion(name, reply.trailers, TextOf(reply.response));
            result.response = std::move(reply.response);
        } catch (const std::exception& failure) {
            RegisterFailure(name, failure, result.errors);
        }
        co_return result;
    }

    /// The deadline of a call that may take this long.
    static platform::DateTime GetRequestTimeout(float seconds);

    /// A default account, and an error line, for none.
    static PlayerAccount CreatePlayerAccount(const v1::PlayerAccount* serverAccount);

    /// Looks at the condition every frame and says whether it came to hold in time. `name` is for the warning.
    static Task<bool> WaitOperationFinishes(std::function<bool()> condition, int seconds, std::string_view name,
                                            CancellationToken cancellation);

private:
    template <class Response>
    static Task<std::optional<RpcReply<Response>>> Logged(std::string name, Task<RpcReply<Response>> call) {
        try {
            LogStart(name);
            RpcReply<Response> reply = co_await std::move(call);
            LogCompletion(name, reply.trailers, TextOf(reply.response));
            co_return reply;
        } catch (const std::exception& failure) {
            LogFailure(name, failure);
            co_return std::nullopt;
        }
    }

    /// Leaves out the fields, many of which are credentials.
    template <class Message>
    static std::string TextOf(const Message& message) {
        return message.GetTypeName() + " (" + std::to_string(message.ByteSizeLong()) + " bytes)";
    }

    static std::string CallName(std::string_view method) { return std::string(method) + "Async"; }
    static void LogStart(const std::string& call);
    static void LogCompletion(const std::string& name, const Metadata& trailers, const std::string& response);
    static void LogFailure(const std::string& name, const std::exception& failure);
    static void RegisterNotLogged(const std::string& name, ErrorRegistry& errors);
    static void RegisterFailure(const std::string& name, const std::exception& failure, ErrorRegistry& errors);
};

}  // namespace social
