/*
 * Sends framed unary calls over HTTPS and holds the channel that they go through. Send turns the
 * deadline into a time-out, builds the request and leaves the answer to ReadReply. OxbrinClient
 * swaps the channel when the endpoint changes and closes the old one first, so whoever still holds
 * that one gets Unavailable for later calls.
 */
#include "social/wire/OxbrinClient.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/WallClock.h"
#include "platform/network/HttpsClient.h"

namespace social {
namespace {

using std::chrono::milliseconds;

/// Room for the headers and the trailers beside the largest message.
constexpr std::size_t kMaxResponseBytes = grpc_web::kMaxMessageBytes + (64 << 10);
/// The protocol allows a time-out of eight digits.
constexpr milliseconds kLongestTimeout(99'999'999);

}  // namespace

GrpcChannel::GrpcChannel(std::string endpoint, const std::filesystem::path& caFile) : _endpoint(std::move(endpoint)) {
    if (!platform::HttpsClient::IsHttpsUrl(_endpoint)) {
        throw std::invalid_argument("The backend's endpoint is not an https address");
    }
    while (_endpoint.ends_with('/')) _endpoint.pop_back();
    _https = std::make_unique<platform::HttpsClient>(caFile);
}

// Defined here because the header only declares HttpsClient, and unique_ptr needs the whole type
// to delete it.
GrpcChannel::~GrpcChannel() = default;

void GrpcChannel::Close() {
    _https.reset();
}

Task<RpcReply<std::string>> GrpcChannel::Send(std::string_view service, std::string_view method, std::string message,
                                              CallOptions options) {
    if (!_https) throw RpcException(StatusCode::Unavailable, "The channel is closed");
    // A deadline 2.5 s away gives 2500 and the header "2500m", where m stands for milliseconds;
    // one two days away is cut to 99,999,999 ms, some 27.8 hours.
    const milliseconds timeout = std::min(options.deadline - Shared<platform::WallClock>().UtcNow(), kLongestTimeout);
    if (timeout <= milliseconds::zero()) throw RpcException(StatusCode::DeadlineExceeded, "The deadline has passed");

    platform::HttpsRequest request{.url = fmt::format("{}/{}/{}", _endpoint, service, method),
                                   .headers = std::move(options.headers),
                                   .body = grpc_web::Frame(grpc_web::FrameKind::Message, message),
                                   .timeout = timeout,
                                   .maxResponseBytes = kMaxResponseBytes};
    request.headers.Add("content-type", std::string(grpc_web::kContentType));
    request.headers.Add("accept", std::string(grpc_web::kContentType));
    request.headers.Add("x-grpc-web", "1");
    request.headers.Add("grpc-accept-encoding", "identity");
    request.headers.Add("grpc-timeout", fmt::format("{}m", timeout.count()));

    const platform::HttpsResponse response = co_await _https->Post(std::move(request), options.cancellation);
    co_return grpc_web::ReadReply(response);
}

void OxbrinClient::GetOrCreateChannel(const std::string& endPoint, const std::filesystem::path& caFile) {
    // The text is compared as given, before the constructor strips its slashes. After Shutdown the
    // channel is null, so the same endpoint gets a new one.
    if (_channel && _endPoint == endPoint) return;
    Shutdown();
    _endPoint = endPoint;
    _channel = std::make_shared<GrpcChannel>(endPoint, caFile);
}

void OxbrinClient::Shutdown() {
    // The field is emptied before Close runs, and a second Shutdown finds nothing to do.
    if (const auto channel = std::exchange(_channel, nullptr)) channel->Close();
}

}  // namespace social
