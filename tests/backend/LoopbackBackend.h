#pragma once

#include <condition_variable>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "backend/PlayerStore.h"
#include "engine/scene/Handle.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace backend {

enum class Fault {
    None,
    Stall,           ///< Holds the call until `Heal`, then answers it.
    Dribble,         ///< Answers properly, one byte to a chunk.
    CutConnection,   ///< Hangs up in the middle of the body, without having handled the call.
    Unavailable,     ///< A trailers-only failure whose message quotes the caller's credentials.
    HtmlPage,        ///< A gateway's error page.
    MalformedFrame,  ///< A frame that is shorter than it claims.
    OversizedFrame,  ///< A frame that claims two gigabytes.
    Flood,           ///< A body that never ends.
    GarbageMessage,  ///< A sound frame around bytes that are no message.
    EmptyMessage,    ///< Success, with no field set and no token.
};

/// A player backend on this machine, speaking gRPC-Web over HTTPS with a certificate made on the spot. It lives
/// apart from any engine, so a game can be restarted against it. Let it outlive the engine, whose connections it waits
/// for.
class LoopbackBackend final : public engine::Tracked {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    /// Keeps its certificate in `folder`. Its clock starts at the real time and stands still until it follows one.
    explicit LoopbackBackend(const std::filesystem::path& folder, const std::string& certifiedHost = "IP:127.0.0.1");
    ~LoopbackBackend() override;

    std::string Endpoint() const;
    std::filesystem::path CaFile() const { return _folder / "certificate.pem"; }
    /// Writes the file that `--backend` takes, with verbose logs on, and answers its path.
    std::filesystem::path WriteBackendFile() const;
    /// From now on the server's clock is set to the running engine's wall clock every frame.
    void FollowEngineClock();

    /// The store, with the server held off for as long as this lives: `server.Store()->players.size()`.
    struct LockedStore {
        PlayerStore* operator->() const { return store; }

        std::unique_lock<std::mutex> lock;
        PlayerStore* store;
    };
    LockedStore Store() { return {std::unique_lock(_mutex), &_store}; }

    /// Spoils the next calls of one method, or of all; it replaces the fault set before.
    void Inject(Fault fault, std::string method = {}, int times = kAlways);
    void Heal() { Inject(Fault::None); }

    /// How many calls have arrived whose method begins like this.
    int CallCount(std::string_view methodPrefix);

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    Fault TakeFault(const std::string& method);

    std::filesystem::path _folder;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _listener;

    std::mutex _mutex;
    std::condition_variable _faultChanged;
    PlayerStore _store;
    std::vector<std::string> _calls;
    Fault _fault = Fault::None;
    std::string _faultyMethod;
    int _faultsLeft = 0;
};

}  // namespace backend
