#pragma once

#include <stdexcept>

#include "platform/network/HttpHeaders.h"
#include "social/Social.h"

namespace platform {
struct HttpsResponse;
}

namespace social {

NAMED_ENUM(StatusCode, OK, Cancelled, Unknown, InvalidArgument, DeadlineExceeded, NotFound, AlreadyExists,
           PermissionDenied, ResourceExhausted, FailedPrecondition, Aborted, OutOfRange, Unimplemented, Internal,
           Unavailable, DataLoss, Unauthenticated);

/// The headers or trailers of a call.
using Metadata = platform::HttpHeaders;

/// The bytes of a trailer whose key ends in "-bin".
std::optional<std::string> FindBinary(const Metadata& metadata, std::string_view key);
/// What the backend's operators need to find a call; empty when it sent none.
std::string TraceIdOf(const Metadata& trailers);

/// A call that failed. The server's own wording stays in the trailers, because it may quote a credential.
class RpcException : public std::runtime_error {
public:
    RpcException(StatusCode status, const std::string& text, Metadata trailers = {})
        : runtime_error(text), _status(status), _trailers(std::move(trailers)) {}

    StatusCode Status() const { return _status; }
    const Metadata& Trailers() const { return _trailers; }

private:
    StatusCode _status;
    Metadata _trailers;
};

template <class Response>
struct RpcReply {
    Response response;
    Metadata trailers;
};

/// The binary gRPC-Web format of unary calls.
namespace grpc_web {

inline constexpr std::string_view kContentType = "application/grpc-web";
inline constexpr std::size_t kMaxMessageBytes = 4 << 20;

enum class FrameKind : unsigned char { Message = 0x00, Trailers = 0x80 };

std::string Frame(FrameKind kind, std::string_view payload);
/// The one message of a successful call. Throws `RpcException` for every other answer.
RpcReply<std::string> ReadReply(const platform::HttpsResponse& response);

}  // namespace grpc_web
}  // namespace social
