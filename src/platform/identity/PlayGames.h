#pragma once

#include <functional>
#include <string>

#include "engine/base/NamedEnum.h"

namespace platform {

NAMED_ENUM(SignInStatus, Success, InternalError, Canceled);

/// The sign-in of Google Play Games. Callbacks run at most once, on the main thread.
class PlayGames {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using CodeCallback = std::function<void(std::string)>;

    virtual ~PlayGames() = default;

    virtual void EnableDebugLogging() = 0;
    virtual void Activate() = 0;

    virtual bool IsAuthenticated() const = 0;
    /// Shows nothing to the player.
    virtual void Authenticate(SignInCallback callback) = 0;
    /// Shows the service's own screens.
    virtual void ManuallyAuthenticate(SignInCallback callback) = 0;
    /// Answers a one-time code with which a server can learn who is signed in; empty on failure.
    virtual void RequestServerSideAccess(bool forceRefresh, CodeCallback callback) = 0;
};

}  // namespace platform
