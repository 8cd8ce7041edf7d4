#pragma once

#include <string>

namespace meta {

/// When the game asks the player for a rating, and what a rating leads to; reached as `Shared<ReviewSettings>()`.
struct ReviewSettings {
    /// Reads `content/review.yaml`.
    ReviewSettings();

    std::string InterstitialsLockStep;               ///< Raising this progress key holds interstitials back.
    std::string ReviewStep;                          ///< Raising this progress key brings the first prompt.
    float CloseButtonShowDelay = 3;                  ///< Real seconds from the prompt to its close button.
    int DefaultRate = 5;                             ///< Stars lit when the prompt opens.
    int MinimumRateToProceed = 4;                    ///< The lowest rating that opens the store's review.
    float ShowCooldown = 900;                        ///< Seconds of total play between prompts.
    float MinimumShowDelayOnSessionStart = 300;      ///< Seconds of a session's play before a timed prompt.
    float TimeBeforeReviewToLockInterstitials = 60;  ///< Interstitials are held back so long before a prompt...
    float UnlockInterstitialsDelay = 60;             ///< ...and so many seconds of game time after it closes.
};

}  // namespace meta
