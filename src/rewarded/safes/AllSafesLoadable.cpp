/*
 * Overlays a remote text on the chest settings that the ranches are built with, matching chests by
 * level number and by place within the level.
 */
#include "rewarded/safes/AllSafesLoadable.h"

#include "core/json/JsonBinding.h"
#include "core/remote/Ruvel.h"

namespace rewarded {
namespace {

/// One chest in the remote text. A chest without a key comes only by the clock.
struct MoneySafeSettingsDto {
    std::string Progress;
    float Cooldown = 60;
    int Reward = 250;
    JSON_MEMBERS(Progress, Cooldown, Reward);
};

using AllSafesDto = OrderedMap<int, std::vector<MoneySafeSettingsDto>>;

void LoadFromDto(MoneySafeSettings& settings, const MoneySafeSettingsDto& dto) {
    settings.progress = dto.Progress;
    settings.timeBeforeHide = dto.Cooldown;
    settings.reward = dto.Reward;
}

}  // namespace

void AllSafesLoadable::Load(const std::string& json) {
    std::optional<AllSafesDto> remote;
    try {
        remote = JsonSafeParser::Parse<AllSafesDto>(TextOrRemote(json, Ruvel::MoneySafeJsonParamV2));
    } catch (const platform::JsonError&) {
        // Nothing has been copied yet at this point, so a malformed text leaves the settings as
        // they were.
        return;
    }
    if (!remote) return;
    for (auto& [level, chests] : _data) {
        const std::vector<MoneySafeSettingsDto>* given = remote->Find(level);
        for (int i = 0; i < Count(chests); ++i) {
            // Leaves both loops: if level 1 has 3 chests and the text gives 2, the third keeps its
            // values and so do the levels after it.
            if (!given || i >= Count(*given)) return;
            LoadFromDto(chests[i], (*given)[i]);
        }
    }
}

}  // namespace rewarded
