#pragma once

#include <filesystem>

#include "platform/DateTime.h"
#include "social/wire/GrpcWeb.h"
#include "social/wire/RpcMethods.h"

namespace platform {
class HttpsClient;
}

namespace social {

struct CallOptions {
    Metadata headers;
    platform::DateTime deadline;  ///< UTC.
    CancellationToken cancellation;
};

/// Carries unary calls to one server as gRPC-Web over HTTPS. Calls may overlap; none waits on the main thread.
class GrpcChannel {
public:
    /// Throws `std::invalid_argument` unless the endpoint is an https address.
    GrpcChannel(std::string endpoint, const std::filesystem::path& caFile);
    ~GrpcChannel();

    /// The task throws `RpcException` for every failure, a passed deadline and cancellation included.
    template <class Request, class Response>
    Task<RpcReply<Response>> Call(rpc::Method<Request, Response> method, const Request& request, CallOptions options) {
        return Parse<Response>(Send(method.service, method.name, request.SerializeAsString(), std::move(options)));
    }

    /// Cancels the calls under way and refuses later ones.
    void Close();

private:
    template <class Response>
    static Task<RpcReply<Response>> Parse(Task<RpcReply<std::string>> call) {
        const RpcReply<std::string> raw = co_await std::move(call);
        RpcReply<Response> reply;
        reply.trailers = raw.trailers;
        if (!reply.response.ParseFromString(raw.response)) {
            throw RpcException(StatusCode::Internal, "The answer's message cannot be read", raw.trailers);
        }
        co_return reply;
    }

    Task<RpcReply<std::string>> Send(std::string_view service, std::string_view method, std::string message,
                                     CallOptions options);

    std::string _endpoint;
    std::unique_ptr<platform::HttpsClient> _https;
};

/// Owns the one channel to the player backend.
class OxbrinClient {
public:
    /// Keeps the channel if it leads to this endpoint. Nothing connects before the first call. `caFile` replaces the
    /// system's trusted authorities, unless it is empty.
    void GetOrCreateChannel(const std::string& endPoint, const std::filesystem::path& caFile = {});
    void Shutdown();

    const std::shared_ptr<GrpcChannel>& Channel() const { return _channel; }

private:
    std::string _endPoint;
    std::shared_ptr<GrpcChannel> _channel;
};

}  // namespace social
