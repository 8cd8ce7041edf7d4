#include "social/providers/AuthProviderDeviceId.h"

#include <fmt/format.h>

#include "platform/identity/Device.h"
#include "social/common/SocialLogger.h"
#include "social/common/Text.h"

namespace social {
namespace {

void Log(std::string_view message) {
    SocialLogger::Log("AuthProvider-DeviceId", message);
}

}  // namespace

Task<> AuthProviderDeviceId::InitializeAsync(CancellationToken) {
    _deviceId = Shared<platform::Device>().UniqueId();
    Log("Auth provider initialized");
    co_return;
}

Task<bool> AuthProviderDeviceId::LoginInProviderAsync(LoginSource, CancellationToken) {
    co_return true;
}

Task<bool> AuthProviderDeviceId::LogoutFromProviderAsync(CancellationToken) {
    co_return false;
}

SignInTask AuthProviderDeviceId::LoginInOxbrinAsync(IPlayerService& service, bool createAccount,
                                                    CancellationToken cancellation) {
    Log("Login in Oxbrin started");
    auto response = co_await service.AuthenticateDeviceIdAsync(_deviceId, createAccount, cancellation);
    Log(fmt::format("Authentication in Oxbrin finished: {}", response ? FlagText(response->Success()) : ""));
    co_return response;
}

Task<LinkResponse> AuthProviderDeviceId::LinkToOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                                           CancellationToken cancellation) {
    Log("Link account to Oxbrin started");
    LinkResponse response = co_await service.LinkDeviceIdAsync(token, _deviceId, cancellation);
    Log("Linking finished: " + response.ToString());
    co_return response;
}

Task<UnlinkResponse> AuthProviderDeviceId::UnlinkFromOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                                                 CancellationToken cancellation) {
    Log("Unlink account from Oxbrin started");
    UnlinkResponse response = co_await service.UnlinkDeviceIdAsync(token, cancellation);
    Log("Unlink account finished: " + response.ToString());
    co_return response;
}

}  // namespace social
