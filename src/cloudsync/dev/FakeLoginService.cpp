#include "cloudsync/dev/FakeLoginService.h"

#include "platform/WallClock.h"

namespace cloudsync {
namespace {

constexpr std::chrono::hours kSessionLength(999);

}  // namespace

FakeLoginService::FakeLoginService() {
    social::OxbrinAccessTokenPayload payload{
        .gameId = "fakeGameId", .iss = "fakeIss", .playerId = "fakePlayerId", .realm = "fakeRealm"};
    payload.SetExpiry(Shared<platform::WallClock>().UtcNow() + kSessionLength);
    _token = social::OxbrinAccessToken("fakeToken", "fakeRefreshToken", payload);
}

void FakeLoginService::Login() {
    _isLogged = true;
    _loggedIn.Invoke(social::LoginReason::NewLogin, LoggedPlayer());
}

void FakeLoginService::Logout() {
    _isLogged = false;
    _loggedOut.Invoke();
}

social::PlayerPtr FakeLoginService::LoggedPlayer() const {
    return _isLogged ? std::make_shared<social::ZelvoPlayer>(_token) : nullptr;
}

}  // namespace cloudsync
