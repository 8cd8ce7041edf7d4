/*
 * Decides where the privacy button leads and whether the terms button shows. `ChangeState` works
 * this out whenever the component is enabled and once more shortly after the first frame. The
 * privacy click then relies on the answer left in `_isGdprUser`.
 */
#include "core/privacy/PrivacyPolicyController.h"

#include "core/common/WebPages.h"
#include "engine/ui/Button.h"
#include "platform/Browser.h"
#include "platform/Preferences.h"
#include "platform/ZelvoMorsk.h"

namespace core {
namespace {

constexpr const char* kRegionKey = "IsGdprProtectedRegion_FirstStartup";
/// The publisher's SDK may learn the region only after the buttons appear.
constexpr float kSecondLookDelay = 0.25f;

}  // namespace

void PrivacyPolicyController::ChangeState() {
    auto& preferences = Shared<platform::Preferences>();
    // A saved value wins; the SDK's answer counts only while none is saved.
    _isGdprUser = preferences.GetInt(kRegionKey, Shared<platform::ZelvoMorsk>().IsGdprProtectedRegion() ? 1 : 0) == 1;
    // Only a yes is saved. A no may just have come too early, and once stored it would make the
    // second look read 0 and ignore the SDK.
    if (_isGdprUser) preferences.SetInt(kRegionKey, 1);
    _setup.termsOfUseButton->Object().SetActive(!_isGdprUser);
}

void PrivacyPolicyController::OpenPrivacyPolicy() {
    if (_isGdprUser) return Shared<platform::ZelvoMorsk>().OpenPrivacySettings();
    Shared<platform::Browser>().Open(kPrivacyPolicyUrl);
}

void PrivacyPolicyController::OnTermsOfUseClick() {
    Shared<platform::Browser>().Open(kTermsOfUseUrl);
}

void PrivacyPolicyController::OnCreated() {
    _setup.button->OnClick.Subscribe(this, &PrivacyPolicyController::OpenPrivacyPolicy);
    _setup.termsOfUseButton->OnClick.Subscribe(this, &PrivacyPolicyController::OnTermsOfUseClick);
}

void PrivacyPolicyController::OnFirstFrame() {
    Tween::DelayedCall(*this, kSecondLookDelay, [this] { ChangeState(); });
}

}  // namespace core
