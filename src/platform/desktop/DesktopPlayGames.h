#pragma once

#include "platform/identity/PlayGames.h"

namespace platform {

/// Stands in for the service on a desktop: nobody is signed in until they ask to be. Its codes read "ACCOUNT.N" and
/// mean something only to a development backend.
class DesktopPlayGames final : public PlayGames {
public:
    using Service = PlayGames;

    void EnableDebugLogging() override {}
    void Activate() override {}

    bool IsAuthenticated() const override { return _authenticated; }
    void Authenticate(SignInCallback callback) override { SignIn(silentAnswer, callback); }
    void ManuallyAuthenticate(SignInCallback callback) override { SignIn(manualAnswer, callback); }
    void RequestServerSideAccess(bool forceRefresh, CodeCallback callback) override;

    SignInStatus silentAnswer = SignInStatus::Canceled;
    SignInStatus manualAnswer = SignInStatus::Success;
    bool isUnresponsive = false;  ///< Never calls back.
    std::string account;          ///< Empty for one that belongs to this device.

private:
    void SignIn(SignInStatus answer, const SignInCallback& callback);

    bool _authenticated = false;
    int _codesIssued = 0;
};

}  // namespace platform
