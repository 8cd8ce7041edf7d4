#pragma once

#include <functional>

#include "engine/scene/Event.h"
#include "social/Social.h"
#include "social/session/ZelvoPlayer.h"

namespace social {

/// Why a login completed. `Recovered` is a stored session; `AlreadyLogged` is told to whoever subscribes late.
NAMED_ENUM(LoginReason, None, NewLogin, Recovered, TokenRefreshed, AlreadyLogged);
/// Who asked for a login.
NAMED_ENUM(LoginSource, None, AutoTriggered, ManuallyTriggered);

/// Raised after every completed login or link.
class LoggedInEvent final : public engine::Event<LoginReason, PlayerPtr> {
public:
    LoggedInEvent() = default;
    /// While `loggedPlayer` answers one, each new handler is called at once with `AlreadyLogged`.
    explicit LoggedInEvent(std::function<PlayerPtr()> loggedPlayer) : _loggedPlayer(std::move(loggedPlayer)) {}

    template <class T, class F>
    void Subscribe(T* target, F handler) {
        Event::Subscribe(target, handler);
        const PlayerPtr player = _loggedPlayer ? _loggedPlayer() : nullptr;
        if (!player) return;
        Event alone;
        alone.Subscribe(target, handler);
        alone.Invoke(LoginReason::AlreadyLogged, player);
    }

private:
    std::function<PlayerPtr()> _loggedPlayer;
};

/// Who is logged in, for those who need no more of the login than that.
class ILoginService {
public:
    virtual ~ILoginService() = default;

    /// None unless a player has a valid session.
    virtual PlayerPtr LoggedPlayer() const = 0;
    bool IsLogged() const { return LoggedPlayer() != nullptr; }
    /// Whether to wait for a login before reading the above.
    virtual bool IsLoginInProcess() const = 0;

    virtual LoggedInEvent& LoggedIn() = 0;
    virtual engine::Event<>& LoggedOut() = 0;
};

}  // namespace social
