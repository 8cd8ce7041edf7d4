/*
 * Runs an HTTPS server on the loopback address that answers gRPC-Web calls from a player store in
 * memory and spoils answers on demand. Serve checks a request's form, records the call under the
 * mutex, and then either misbehaves or lets the store handle it and frames the answer. Tests set
 * faults and reach the store from their own thread through the same mutex. The constructor returns
 * only once the server is running.
 */
#include "backend/LoopbackBackend.h"

#include <fmt/format.h>
#include <httplib.h>

#include "backend/TestCertificate.h"
#include "engine/scene/Engine.h"
#include "platform/Files.h"
#include "platform/WallClock.h"

namespace backend {
namespace {

using namespace std::string_literals;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/grpc-web+proto";
// One byte of flags and four of length stand before each payload.
constexpr std::size_t kPrefixBytes = 5;
constexpr int kUnavailable = 14;

/// A proxy named in the environment must not come between the tests and their server.
[[maybe_unused]] const int kProxyBypassed = setenv("no_proxy", kHost, 1);

// The framing is written out here, not borrowed from the client, so that a fault in it cannot cancel itself out.
std::string Frame(char flags, const std::string& payload) {
    const std::size_t size = payload.size();
    // The length goes out with its highest byte first: 300 bytes give 0, 0, 1, 44.
    return std::string{flags, char(size >> 24), char(size >> 16), char(size >> 8), char(size)} + payload;
}

bool IsWellFormed(const httplib::Request& request) {
    const bool isPing = request.matches[2] == "Ping";
    // The size is tested before the payload is cut out, because substr throws on a body shorter
    // than the prefix. Framing the payload anew and comparing catches a wrong length, a set flag
    // and a second frame in one go.
    return request.matches[1] == (isPing ? "OxbrinService" : "PlayerService") &&
           request.get_header_value("content-type") == "application/grpc-web" && request.has_header("grpc-timeout") &&
           request.body.size() >= kPrefixBytes && request.body == Frame(0, request.body.substr(kPrefixBytes));
}

void Write(PlayerStore::Answer answer, httplib::Response& response) {
    answer.trailers.Add("Grpc-Status", std::to_string(answer.status));
    // A failure has no body: its status and trailers travel as HTTP headers. A success carries
    // them in a second frame, marked by the high bit of its flags.
    if (answer.status != 0) {
        for (const auto& [name, value] : answer.trailers) response.set_header(name, value);
        response.set_content("", kContentType);
        return;
    }
    std::string trailers;
    for (const auto& [name, value] : answer.trailers) trailers.append(name).append(":").append(value).append("\r\n");
    response.set_content(Frame(0, answer.message) + Frame('\x80', trailers), kContentType);
}

void Dribble(httplib::Response& response) {
    // Write has already named the content type, and setting the provider names it again.
    response.headers.erase("Content-Type");
    const std::string body = std::exchange(response.body, {});
    // The provider runs after the handler has returned, so it keeps its own copy of the body.
    response.set_chunked_content_provider(kContentType, [body](std::size_t offset, httplib::DataSink& sink) {
        if (offset < body.size()) return sink.write(&body[offset], 1);
        sink.done();
        return true;
    });
}

// The response has promised 100 bytes; two are sent, less than a frame's prefix, and false then
// breaks off the transfer.
bool WriteAndHangUp(std::size_t, std::size_t, httplib::DataSink& sink) {
    sink.write("\0\0", 2);  // NOLINT(bugprone-string-literal-with-embedded-nul): two zero bytes, on purpose
    return false;
}

// Nothing here calls done, so the body goes on until a write fails, as when the client hangs up.
bool WriteForEver(std::size_t, httplib::DataSink& sink) {
    const std::string filler(64 << 10, '\0');
    return sink.write(filler.data(), filler.size());
}

void Misbehave(Fault fault, const PlayerStore::Call& call, httplib::Response& response) {
    switch (fault) {
        case Fault::CutConnection: return response.set_content_provider(100, kContentType, WriteAndHangUp);
        case Fault::Unavailable:
            return Write({.status = kUnavailable, .trailers = {{"grpc-message", "Not now, " + call.authorization}}},
                         response);
        case Fault::HtmlPage:
            response.status = 502;
            return response.set_content("<html><body>Bad Gateway</body></html>", "text/html");
        // The prefix claims 0x20, that is 32 bytes, but five follow. The s suffix keeps the zero
        // bytes, at which a plain C string would end.
        case Fault::MalformedFrame: return response.set_content("\0\0\0\0\x20short"s, kContentType);
        case Fault::OversizedFrame: return response.set_content("\0\x7f\xff\xff\xff"s, kContentType);
        case Fault::Flood: return response.set_chunked_content_provider(kContentType, WriteForEver);
        case Fault::GarbageMessage: return Write({.message = "\xff\xff\xff"}, response);
        // From Serve only EmptyMessage gets here, as None, Stall and Dribble are dealt with there.
        default: return Write({}, response);
    }
}

}  // namespace

LoopbackBackend::LoopbackBackend(const std::filesystem::path& folder, const std::string& certifiedHost)
    : _folder(folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path keyFile = folder / "key.pem";
    // The server loads both files when it is constructed, so they must be written first.
    WriteTestCertificate(certifiedHost, CaFile(), keyFile);
    _store.now = platform::SystemClock().UtcNow();

    _server = std::make_unique<httplib::SSLServer>(CaFile().c_str(), keyFile.c_str());
    _server->set_tcp_nodelay(true);
    // For /v1.PlayerService/SetPlayerState the two groups are PlayerService and SetPlayerState.
    _server->Post(R"(/v1\.(\w+)/(\w+))", [this](const auto& request, auto& response) { Serve(request, response); });
    _port = _server->bind_to_any_port(kHost);
    if (_port < 0) throw std::runtime_error("The loopback server has no port");
    _listener = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not yet running would ignore the order to stop.
    while (!_server->is_running()) std::this_thread::yield();
}

LoopbackBackend::~LoopbackBackend() {
    // A stalled call still waits on a thread of the server, and the join below would wait for it
    // in turn.
    Heal();
    _server->stop();
    _listener.join();
}

std::string LoopbackBackend::Endpoint() const {
    return fmt::format("https://{}:{}", kHost, _port);
}

std::filesystem::path LoopbackBackend::WriteBackendFile() const {
    const std::filesystem::path file = _folder / "backend.json";
    platform::WriteFileAtomically(
        file, fmt::format(R"({{"endpoint": "{}", "client_id": "{}", "game_secret": "{}", "realm": "{}", )"
                          R"("verbose": true, "ca_file": "{}"}})",
                          Endpoint(), PlayerStore::kClientId, PlayerStore::kGameSecret, PlayerStore::kRealm,
                          CaFile().filename().string()));
    return file;
}

void LoopbackBackend::FollowEngineClock() {
    // The locked store is a temporary that holds the mutex to the end of the statement, so no call
    // is handled while the clock changes.
    const auto follow = [this] { Store()->now = engine::Shared<platform::WallClock>().UtcNow(); };
    follow();
    engine::Engine::Current().At(engine::Phase::Input).Subscribe(this, follow);
}

void LoopbackBackend::Inject(Fault fault, std::string method, int times) {
    const std::lock_guard lock(_mutex);
    _fault = fault;
    _faultyMethod = std::move(method);
    _faultsLeft = times;
    // Stalled calls wake and look at the new fault; another Stall keeps them waiting.
    _faultChanged.notify_all();
}

// Spoiled calls count as well, but not malformed requests, which are turned away before they are
// recorded. An empty prefix counts every recorded call.
int LoopbackBackend::CallCount(std::string_view methodPrefix) {
    const std::lock_guard lock(_mutex);
    return int(std::count_if(_calls.begin(), _calls.end(),
                             [&](const auto& method) { return method.starts_with(methodPrefix); }));
}

void LoopbackBackend::Serve(const httplib::Request& request, httplib::Response& response) {
    if (!IsWellFormed(request)) {
        response.status = 400;
        return;
    }
    const PlayerStore::Call call{request.matches[2], request.get_header_value("authorization"),
                                 request.body.substr(kPrefixBytes)};
    std::unique_lock lock(_mutex);
    _calls.push_back(call.method);
    const std::string traceId = fmt::format("trace-{}", _calls.size());

    const Fault fault = TakeFault(call.method);
    if (fault == Fault::Stall) {
        // Waiting gives up the mutex, so other calls and Inject can go on meanwhile. Afterwards
        // the call is handled as usual.
        _faultChanged.wait(lock, [this] { return _fault != Fault::Stall; });
    } else if (fault != Fault::None && fault != Fault::Dribble) {
        // A call spoiled here never reaches the store, so it changes no player.
        return Misbehave(fault, call, response);
    }

    PlayerStore::Answer answer = _store.Handle(call);
    answer.trailers.Add("trace-id", traceId);
    Write(std::move(answer), response);
    if (fault == Fault::Dribble) Dribble(response);
}

// Needs the mutex held. Calls of other methods do not use up the count: with SetPlayerState and 2
// times, the first two such calls are spoiled and the third goes through.
Fault LoopbackBackend::TakeFault(const std::string& method) {
    if (_faultsLeft == 0 || (!_faultyMethod.empty() && _faultyMethod != method)) return Fault::None;
    --_faultsLeft;
    return _fault;
}

}  // namespace backend
