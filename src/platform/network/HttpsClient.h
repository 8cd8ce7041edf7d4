#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/network/HttpHeaders.h"

namespace platform {

struct HttpsRequest {
    std::string url;
    HttpHeaders headers;
    std::string body;
    std::chrono::milliseconds timeout;  ///< Real time for the whole exchange, connecting included.
    std::size_t maxResponseBytes;
};

struct HttpsResponse {
    enum class Failure { None, TimedOut, Cancelled, TooLarge, Network };

    Failure failure = Failure::None;
    std::string failureText;  ///< Never quotes the request or the answer.
    int status = 0;
    HttpHeaders headers;
    std::string body;
};

/// Sends requests side by side on a thread of its own and keeps connections open between them. It speaks HTTPS only,
/// follows no redirect, and always verifies the server's certificate chain and host name.
class HttpsClient {
public:
    /// `caFile` replaces the system's trusted authorities, unless it is empty.
    explicit HttpsClient(const std::filesystem::path& caFile);
    /// Requests under way end as cancelled.
    ~HttpsClient();

    static bool IsHttpsUrl(const std::string& url);

    engine::Task<HttpsResponse> Post(HttpsRequest request, engine::CancellationToken cancellation);

private:
    class Transfer;
    class Loop;

    std::shared_ptr<Loop> _loop;
};

}  // namespace platform
