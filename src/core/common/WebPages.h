#pragma once

namespace core {

/// The pages that the game opens in the browser. A release sets them to the publisher's own.
inline constexpr const char* kPrivacyPolicyUrl = "https://dusty-spur.example/privacy";
inline constexpr const char* kTermsOfUseUrl = "https://dusty-spur.example/terms";
inline constexpr const char* kFeedbackSurveyUrl = "https://dusty-spur.example/feedback";

}  // namespace core
