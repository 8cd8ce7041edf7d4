/*
 * Rewrites event names and parameter keys to underscore case and passes them to the SDK;
 * categories and values stay as they are.
 */
#include "social/common/AnalyticsProxy.h"

#include <cctype>

#include "engine/scene/Shared.h"
#include "platform/ZelvoMorsk.h"

namespace social {
namespace {

std::string ToUnderscoreCase(std::string_view name) {
    std::string result;
    unsigned char previous = 0;
    for (const unsigned char letter : name) {
        // A capital after a capital gets no underscore: "loginOK2Go" becomes "login_ok2_go".
        // `previous` starts at 0, so a leading capital gets none either.
        if (std::isupper(letter) && (std::islower(previous) || std::isdigit(previous))) result += '_';
        result += letter == ' ' ? '_' : char(std::tolower(letter));
        previous = letter;
    }
    return result;
}

}  // namespace

void SocialCoreAnalyticsAdapter::TrackEvent(const std::string& name, const std::string& category,
                                            const platform::EventParameters& parameters) {
    platform::EventParameters renamed;
    for (const auto& [key, value] : parameters) renamed[ToUnderscoreCase(key)] = value;
    engine::Shared<platform::ZelvoMorsk>().TrackEvent(ToUnderscoreCase(name), category, std::move(renamed));
}

}  // namespace social
