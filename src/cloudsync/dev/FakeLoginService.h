#pragma once

#include "core/Game.h"
#include "social/login/ILoginService.h"

namespace cloudsync {

/// One fixed session, switched on and off by hand. It starts logged out.
class FakeLoginService final : public social::ILoginService {
public:
    FakeLoginService();

    void Login();
    void Logout();

    social::PlayerPtr LoggedPlayer() const override;
    bool IsLoginInProcess() const override { return false; }
    social::LoggedInEvent& LoggedIn() override { return _loggedIn; }
    Event<>& LoggedOut() override { return _loggedOut; }

private:
    social::OxbrinAccessToken _token;
    social::LoggedInEvent _loggedIn;
    Event<> _loggedOut;
    bool _isLogged = false;
};

}  // namespace cloudsync
