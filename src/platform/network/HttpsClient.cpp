/*
 * Sends HTTPS POST requests through one libcurl multi handle that a single background thread
 * drives. Post wraps a request in a Transfer, hands it to the Loop under a mutex, wakes the thread
 * and awaits the future. The thread then begins the transfer, performs it and ends it, and ending
 * it completes the future. A cancellation only raises an atomic flag and wakes the thread, so the
 * curl handles of a submitted transfer are touched by that thread alone. Failures come back as
 * responses with a Failure set.
 */
#include "platform/network/HttpsClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/tasks/Future.h"

namespace platform {
namespace {

using Failure = HttpsResponse::Failure;

// Only an upper bound: curl_multi_poll returns earlier on socket activity, on curl's own timers
// and on a wakeup.
constexpr int kIdleWaitMilliseconds = 60'000;

HttpsResponse Failed(Failure failure, std::string text) {
    return {.failure = failure, .failureText = std::move(text)};
}

HttpsResponse Cancelled() {
    return Failed(Failure::Cancelled, "The request was cancelled");
}

bool CouldInjectHeaders(const HttpHeaders::Field& field) {
    // The explicit length keeps the zero byte in the set; without it the view would end before
    // that byte.
    constexpr std::string_view kLineEnds("\r\n\0", 3);
    // Name and value are searched as one string, so a value such as "a\r\nX: 1", which would add a
    // second header line, is caught.
    return (field.first + field.second).find_first_of(kLineEnds) != std::string::npos;
}

}  // namespace

/// One request and its answer. Only `abandoned` is touched by the main thread once it has been handed over.
class HttpsClient::Transfer {
public:
    Transfer(HttpsRequest request, const engine::Completion<HttpsResponse>& completion)
        : _request(std::move(request)), _completion(completion) {}

    // Null before Begin and again after End; EndEach takes null as the sign that a transfer is
    // done.
    CURL* Handle() const { return _easy; }

    void Begin(CURLM* multi, const std::string& caFile) {
        _easy = curl_easy_init();
        Secure(caFile);
        Describe();
        curl_multi_add_handle(multi, _easy);
    }

    // The order matters. Outcome reads the status from the easy handle, so it comes before the
    // cleanup; the handle leaves the multi handle before it is freed; and the header list, which
    // curl uses without copying, is freed after the handle. The result is set last, when nothing
    // of curl's is left.
    void End(CURLM* multi, CURLcode code) {
        HttpsResponse response = Outcome(code);
        curl_multi_remove_handle(multi, _easy);
        curl_easy_cleanup(std::exchange(_easy, nullptr));
        curl_slist_free_all(_headerLines);
        _completion.SetResult(std::move(response));
    }

    std::atomic<bool> abandoned = false;

private:
    void Secure(const std::string& caFile) {
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "https");
        // This names the lowest version accepted, so newer ones may still be negotiated.
        curl_easy_setopt(_easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate match the host name.
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (caFile.empty()) return;
        curl_easy_setopt(_easy, CURLOPT_CAINFO, caFile.c_str());
        // Clears any default certificate directory, so that its authorities do not count beside
        // those in the file.
        curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
    }

    void Describe() {
        // Without this, a large body would first wait for the server's permission.
        _headerLines = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : _request.headers) {
            // curl copies each line, so the temporary string may die at once.
            _headerLines = curl_slist_append(_headerLines, std::string(name).append(": ").append(value).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerLines);
        // Makes the request a POST. curl keeps only the pointer, so the body must stay unchanged
        // in _request until End.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
        // With a stated size curl does not look for a terminating zero, so the body may hold zero
        // bytes.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_request.body.size()));
        // Zero would mean no time limit to curl, so a timeout of 0 or less becomes 1 ms.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(_request.timeout.count())));
        // Keeps curl from using signals, which do not suit a process with several threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeaderLine);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBodyBytes);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    }

    // curl passes one complete header line at a time, with an element size of 1, hence the unnamed
    // parameter. Returning fewer bytes than were given makes curl abort the transfer.
    static std::size_t OnHeaderLine(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        if (!self->Admit(count)) return 0;
        const std::string_view line(bytes, count);
        // What came before a status line belonged to a proxy or to an interim answer.
        if (line.starts_with("HTTP/")) self->_response.headers = {};
        self->_response.headers.AddLines(line);
        return count;
    }

    static std::size_t OnBodyBytes(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        if (!self->Admit(count)) return 0;
        self->_response.body.append(bytes, count);
        return count;
    }

    // Header and body bytes share one limit, interim answers included. With a limit of 1000, 300
    // header bytes leave room for 700 of body; one more is refused. The total stays above the
    // limit, which is how Outcome recognises the case.
    bool Admit(std::size_t count) {
        _receivedBytes += count;
        return _receivedBytes <= _request.maxResponseBytes;
    }

    // Size is tested first, because a refused callback reaches here as a write error and would
    // otherwise be reported as Network. A failed response carries no partial headers or body.
    HttpsResponse Outcome(CURLcode code) {
        if (_receivedBytes > _request.maxResponseBytes) return Failed(Failure::TooLarge, "The answer is too large");
        // No curl callback here asks for an abort; the Loop passes this code itself to mark a
        // cancelled transfer.
        if (code == CURLE_ABORTED_BY_CALLBACK) return Cancelled();
        if (code == CURLE_OPERATION_TIMEDOUT) return Failed(Failure::TimedOut, curl_easy_strerror(code));
        if (code != CURLE_OK) return Failed(Failure::Network, curl_easy_strerror(code));

        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = int(status);
        // An HTTP error such as 404 still arrives here with Failure::None; the caller has to look
        // at the status.
        return std::move(_response);
    }

    HttpsRequest _request;
    engine::Completion<HttpsResponse> _completion;
    HttpsResponse _response;
    std::size_t _receivedBytes = 0;
    CURL* _easy = nullptr;
    curl_slist* _headerLines = nullptr;
};

/// The thread that drives every transfer.
class HttpsClient::Loop {
public:
    explicit Loop(std::string caFile) : _caFile(std::move(caFile)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        // Started last, since Run uses the multi handle at once.
        _thread = std::thread(&Loop::Run, this);
    }

    // The flag is set before the wakeup, so the woken thread sees it. The join precedes the
    // cleanup because Run still ends its remaining transfers on the multi handle.
    ~Loop() {
        _stopping = true;
        Wake();
        _thread.join();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Submit(std::shared_ptr<Transfer> transfer) {
        const std::lock_guard lock(_mutex);
        _submitted.push_back(std::move(transfer));
        Wake();
    }

    // May be called from any thread. A wakeup sent while nobody polls is kept and makes the next
    // poll return at once.
    void Wake() { curl_multi_wakeup(_multi); }

private:
    void Run() {
        while (!_stopping) {
            BeginSubmitted();
            // Comes before the perform, so a request cancelled right after its submission ends
            // without any traffic.
            EndAbandoned();
            int running = 0;
            curl_multi_perform(_multi, &running);
            EndFinished();
            curl_multi_poll(_multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
        // Requests submitted since the last pass are taken in too, so that they are ended as
        // cancelled and nobody waits for them forever.
        BeginSubmitted();
        EndEach(CURLE_ABORTED_BY_CALLBACK, [](const Transfer&) { return true; });
    }

    void BeginSubmitted() {
        std::unique_lock lock(_mutex);
        const auto submitted = std::exchange(_submitted, {});
        // The list is swapped out first, so Submit is not held up while the curl handles are set
        // up.
        lock.unlock();
        for (const auto& transfer : submitted) _active.emplace_back(transfer)->Begin(_multi, _caFile);
    }

    void EndAbandoned() {
        EndEach(CURLE_ABORTED_BY_CALLBACK, [](const Transfer& transfer) { return transfer.abandoned.load(); });
    }

    void EndFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            // Removing a handle invalidates its message, so the handle is copied here and the
            // result is passed by value.
            const CURL* finished = message->easy_handle;
            EndEach(message->data.result, [&](const Transfer& transfer) { return transfer.Handle() == finished; });
        }
    }

    // Ends the matching transfers first and erases them afterwards, since erasing inside the loop
    // would invalidate its iterators.
    template <class Predicate>
    void EndEach(CURLcode code, Predicate applies) {
        for (const auto& transfer : _active) {
            if (applies(*transfer)) transfer->End(_multi, code);
        }
        std::erase_if(_active, [](const auto& transfer) { return !transfer->Handle(); });
    }

    const std::string _caFile;
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    // Guarded by _mutex; _active belongs to the loop's thread and needs no lock.
    std::vector<std::shared_ptr<Transfer>> _submitted;
    std::vector<std::shared_ptr<Transfer>> _active;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

HttpsClient::HttpsClient(const std::filesystem::path& caFile) : _loop(std::make_shared<Loop>(caFile.string())) {}

HttpsClient::~HttpsClient() = default;

bool HttpsClient::IsHttpsUrl(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    return url.starts_with("https://") &&
           curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DISALLOW_USER) == CURLUE_OK;
}

engine::Task<HttpsResponse> HttpsClient::Post(HttpsRequest request, engine::CancellationToken cancellation) {
    if (cancellation.IsCancellationRequested()) co_return Cancelled();
    if (std::any_of(request.headers.begin(), request.headers.end(), CouldInjectHeaders)) {
        co_return Failed(Failure::Network, "A request header holds a line break");
    }

    const engine::Completion<HttpsResponse> completion;
    const engine::Future<HttpsResponse> response = completion.GetFuture();
    const auto transfer = std::make_shared<Transfer>(std::move(request), completion);
    _loop->Submit(transfer);
    // The callback holds the Loop weakly, so a registration cannot keep the thread running after
    // the client is gone. The flag goes up before the wakeup, so that the woken pass finds it.
    const auto registration = cancellation.Register([transfer, weakLoop = std::weak_ptr(_loop)] {
        transfer->abandoned = true;
        if (const auto loop = weakLoop.lock()) loop->Wake();
    });
    co_return co_await response;
}

}  // namespace platform
