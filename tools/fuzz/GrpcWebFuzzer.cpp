// An answer from the backend, or from whatever stands in front of it. The first byte picks the HTTP status, the text
// up to the first empty line holds the headers, and the rest is the body. A refusal's trailers are read as the
// service layer reads them.

#include <array>

#include "fuzz/FuzzServices.h"
#include "platform/network/HttpsClient.h"
#include "social/proto/shared.pb.h"
#include "social/wire/GrpcWeb.h"

namespace {

constexpr std::array kStatuses{200, 200, 200, 200, 400, 401, 403, 404, 429, 500, 502, 503};

platform::HttpsResponse ResponseOf(std::string_view input) {
    platform::HttpsResponse response;
    if (input.empty()) return response;
    const auto choice = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    response.status = kStatuses[choice % kStatuses.size()];
    if (choice >= 0xf0) response.failure = platform::HttpsResponse::Failure::Network;

    const std::size_t headersEnd = input.find("\n\n");
    response.headers.AddLines(input.substr(0, headersEnd));
    if (headersEnd != std::string_view::npos) response.body = input.substr(headersEnd + 2);
    return response;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Services services;
    try {
        const social::RpcReply<std::string> reply = social::grpc_web::ReadReply(ResponseOf(fuzz::AsText(data, size)));
        (void)social::TraceIdOf(reply.trailers);
    } catch (const social::RpcException& refusal) {
        (void)social::TraceIdOf(refusal.Trailers());
        v1::AuthenticationError error;
        const std::optional<std::string> bytes = social::FindBinary(refusal.Trailers(), error.GetTypeName() + "-bin");
        if (bytes) (void)error.ParseFromString(*bytes);
    }
    return 0;
}
