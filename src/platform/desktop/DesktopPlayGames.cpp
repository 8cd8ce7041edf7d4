/*
 * Answers sign-in and server-code requests inside the call itself, from the public fields; the
 * last sign-in decides whether a code request gets a code or an empty text.
 */
#include "platform/desktop/DesktopPlayGames.h"

#include <fmt/format.h>

#include "engine/scene/Shared.h"
#include "platform/crypto/Ciphers.h"
#include "platform/identity/Device.h"

namespace platform {

void DesktopPlayGames::RequestServerSideAccess(bool /*forceRefresh*/, CodeCallback callback) {
    if (isUnresponsive) return;
    if (!_authenticated) return callback({});
    if (account.empty()) account = ToHex(Sha256("play-games:" + engine::Shared<Device>().UniqueId()));
    // The counter grows before it is used, so codes end in .1, .2 and so on.
    callback(fmt::format("{}.{}", account, ++_codesIssued));
}

void DesktopPlayGames::SignIn(SignInStatus answer, const SignInCallback& callback) {
    if (isUnresponsive) return;
    _authenticated = answer == SignInStatus::Success;
    callback(answer);
}

}  // namespace platform
