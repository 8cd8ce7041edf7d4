/*
 * Turns messages into gRPC-Web frames, and an HTTPS answer back into one message with its
 * trailers. ReadReply rules out failures from the outside in: the transport, a status among the
 * headers, the HTTP status and content type, then the body's frames and the status in the
 * trailers. Whatever is not a successful call with a message leaves it as an RpcException, so
 * callers need no second look at the status.
 */
#include "social/wire/GrpcWeb.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/crypto/Ciphers.h"
#include "platform/network/HttpsClient.h"

namespace social {

std::optional<std::string> FindBinary(const Metadata& metadata, std::string_view key) {
    // Base64 has no comma, so cutting at the first one keeps the first value of a list. Without a
    // comma, find gives npos and substr keeps the whole text.
    const std::optional<std::string> values = metadata.Find(key);
    return values ? platform::FromBase64(values->substr(0, values->find(','))) : std::nullopt;
}

std::string TraceIdOf(const Metadata& trailers) {
    constexpr std::size_t kMaxLength = 128;
    std::string id = trailers.Find("trace-id").value_or("").substr(0, kMaxLength);
    std::erase_if(id, [](unsigned char letter) { return !std::isprint(letter); });
    return id;
}

namespace grpc_web {
namespace {

using platform::HttpsResponse;

constexpr int kHttpOk = 200;
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kPrefixBytes = 1 + kLengthBytes;

struct Body {
    std::optional<std::string> message;
    std::optional<Metadata> trailers;
};

StatusCode StatusOf(HttpsResponse::Failure failure) {
    switch (failure) {
        case HttpsResponse::Failure::TimedOut: return StatusCode::DeadlineExceeded;
        case HttpsResponse::Failure::Cancelled: return StatusCode::Cancelled;
        case HttpsResponse::Failure::TooLarge: return StatusCode::ResourceExhausted;
        default: return StatusCode::Unavailable;
    }
}

/// What the protocol makes of an answer that came from something in front of the server.
StatusCode StatusOfHttp(int status) {
    switch (status) {
        case 400: return StatusCode::Internal;
        case 401: return StatusCode::Unauthenticated;
        case 403: return StatusCode::PermissionDenied;
        case 404: return StatusCode::Unimplemented;
        case 429:
        case 502:
        case 503:
        case 504: return StatusCode::Unavailable;
        default: return StatusCode::Unknown;
    }
}

bool IsBinaryGrpc(const HttpsResponse& response) {
    std::string type = response.headers.Find("content-type").value_or("");
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // "application/grpc-web+proto" is cut to "application/grpc-web" and accepted, while the base64
    // kind, "application/grpc-web-text", stays whole and is refused.
    const std::string_view base = std::string_view(type).substr(0, type.find_first_of("+; "));
    return base == kContentType || base == "application/grpc";
}

/// Throws when the trailers report a failure; false when they report nothing.
bool CheckStatus(const Metadata& trailers) {
    const std::optional<std::string> text = trailers.Find("grpc-status");
    if (!text) return false;
    unsigned number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // The text must be a number from start to end and within the enum: "5" gives NotFound, while
    // "17", "5x" and an empty value give Unknown, which is thrown as a failure too.
    const bool isKnown = error == std::errc() && stop == end && number <= unsigned(StatusCode::Unauthenticated);
    const StatusCode status = isKnown ? StatusCode(number) : StatusCode::Unknown;
    if (status != StatusCode::OK) throw RpcException(status, "The server refused the call", trailers);
    return true;
}

[[noreturn]] void FailMalformed(std::string_view fault) {
    throw RpcException(StatusCode::Internal, fmt::format("The answer is malformed: {}", fault));
}

/// Cuts the first frame off `bytes` and answers its payload.
std::string_view TakePayload(std::string_view& bytes) {
    if (bytes.size() < kPrefixBytes) FailMalformed("it ends inside a frame's prefix");
    std::size_t length = 0;
    // Big-endian: 00 00 01 02 gives 1 << 8 | 2 = 258.
    for (const unsigned char byte : bytes.substr(1, kLengthBytes)) length = length << 8 | byte;
    // Comes before the check for a cut-off frame, so an oversized length is reported as such even
    // if the bytes are missing.
    if (length > kMaxMessageBytes) throw RpcException(StatusCode::ResourceExhausted, "A frame is too large");
    if (bytes.size() < kPrefixBytes + length) FailMalformed("it ends inside a frame");
    const std::string_view payload = bytes.substr(kPrefixBytes, length);
    // Moves the caller's view on to the next frame, which is what ends the loop in ReadBody.
    bytes.remove_prefix(kPrefixBytes + length);
    return payload;
}

// Accepts at most one message frame and one trailers frame, the trailers last. An empty body
// passes with both fields unset and is judged by ReadReply; a message of length zero still sets
// the optional.
Body ReadBody(std::string_view bytes) {
    Body body;
    while (!bytes.empty()) {
        if (body.trailers) FailMalformed("it goes on after the trailers");
        const auto kind = FrameKind(bytes.front());
        if (kind == FrameKind::Trailers) {
            body.trailers.emplace().AddLines(TakePayload(bytes));
        } else if (kind != FrameKind::Message) {
            FailMalformed("a frame is compressed or of no known kind");
        } else if (body.message) {
            FailMalformed("it holds more than one message");
        } else {
            body.message = TakePayload(bytes);
        }
    }
    return body;
}

}  // namespace

std::string Frame(FrameKind kind, std::string_view payload) {
    std::string frame(1, char(kind));
    // Highest byte first, as TakePayload reads it: a payload of 258 bytes gets 00 00 01 02 after
    // the kind.
    for (std::size_t byte = kLengthBytes; byte-- > 0;) frame += char(payload.size() >> (8 * byte));
    return frame.append(payload);
}

RpcReply<std::string> ReadReply(const HttpsResponse& response) {
    if (response.failure != HttpsResponse::Failure::None) {
        throw RpcException(StatusOf(response.failure), response.failureText);
    }
    // A server that has no message to send may put its trailers among the headers.
    CheckStatus(response.headers);
    // Comes after the check of the headers, because a grpc-status found there says more than what
    // the HTTP status can be mapped to.
    if (response.status != kHttpOk || !IsBinaryGrpc(response)) {
        throw RpcException(StatusOfHttp(response.status),
                           fmt::format("The answer is not gRPC-Web (HTTP status {})", response.status),
                           response.headers);
    }

    Body body = ReadBody(response.body);
    // Without a trailers frame the headers take its place, so a grpc-status of 0 sent there is
    // enough.
    Metadata trailers = body.trailers.value_or(response.headers);
    if (!CheckStatus(trailers)) FailMalformed("it reports no status");
    if (!body.message) FailMalformed("it holds no message");
    return {std::move(*body.message), std::move(trailers)};
}

}  // namespace grpc_web
}  // namespace social
