/*
 * Fills the prompt's settings from the content file on construction: the two progress keys are
 * required, the numbers may be left out, and keys that nothing reads are rejected.
 */
#include "meta/review/ReviewSettings.h"

#include "core/Game.h"
#include "engine/content/Content.h"

namespace meta {

ReviewSettings::ReviewSettings() {
    const engine::ContentNode file = Shared<engine::Content>().Load("review.yaml");
    file.Required("interstitialsLockStep", InterstitialsLockStep);
    file.Required("reviewStep", ReviewStep);
    file.Optional("closeButtonShowDelay", CloseButtonShowDelay);
    file.Optional("defaultRate", DefaultRate);
    file.Optional("minimumRateToProceed", MinimumRateToProceed);
    file.Optional("showCooldown", ShowCooldown);
    file.Optional("minimumShowDelayOnSessionStart", MinimumShowDelayOnSessionStart);
    file.Optional("timeBeforeReviewToLockInterstitials", TimeBeforeReviewToLockInterstitials);
    file.Optional("unlockInterstitialsDelay", UnlockInterstitialsDelay);
    // Has to stay last, as a key read after it would still count as unread.
    file.RejectUnreadKeys();
}

}  // namespace meta
