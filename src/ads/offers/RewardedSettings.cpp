/*
 * Loads the table of enabled placements, and answers checks that rest on remote values or on saved
 * progress.
 */
#include "ads/offers/RewardedSettings.h"

#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/content/Content.h"

namespace ads {

RewardedConfig::RewardedConfig() {
    const ContentNode file = Shared<Content>().Load("rewarded.yaml");
    file.Optional("enabled", _enabled);
    file.Required("placements", _data);
    file.RejectUnreadKeys();
}

bool RewardedConfig::Enabled() const {
    // The remote switch is read either way, but counts only when the file sets none; a false in
    // the file wins.
    return _enabled.value_or(Ruvel::EnableRv());
}

std::string LoadableConfig::TextOrRemote(const std::string& json, std::string (*remote)()) {
    const bool blank = json.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    return blank ? remote() : json;
}

bool ProgressWithLevel::IsReached() const {
    return SaveFile::Instance().GetProgress(ProgressStep) >= Level;
}

}  // namespace ads
