#include "rewarded/boots/AllGoldenBootsLoadable.h"

#include "core/json/JsonBinding.h"
#include "core/remote/Ruvel.h"

namespace rewarded {
namespace {

struct GoldenBootsSettingsDto {
    float Multiplier = 2;
    float Duration = 60;
    JSON_MEMBERS(Multiplier, Duration);
};

struct BootsAppearanceDto {
    float ShowDelay = 60;
    float ShowDuration = 60;  ///< Read but not taken: a pair stays as long as its ranch says.
    JSON_MEMBERS(ShowDelay, ShowDuration);
};

struct GoldenBootsPickUpDto {
    std::vector<BootsAppearanceDto> Appearances;
    JSON_MEMBERS(Appearances);
};

/// A text without "Settings" gives the boots their plain speed and time.
struct AllGoldenBootsDto {
    GoldenBootsSettingsDto Settings;
    OrderedMap<int, std::vector<GoldenBootsPickUpDto>> PickUpSettingsByLevel;
    JSON_MEMBERS(Settings, PickUpSettingsByLevel);
};

/// False when the text gives more appearances than the pair has, after taking those it has.
bool LoadFromDto(std::vector<BootsAppearance>& appearances, const GoldenBootsPickUpDto& dto) {
    for (int j = 0; j < Count(dto.Appearances); ++j) {
        if (j >= Count(appearances)) return false;
        appearances[j].showDelay = dto.Appearances[j].ShowDelay;
    }
    return true;
}

}  // namespace

void AllGoldenBootsLoadable::Load(const std::string& json) {
    std::optional<AllGoldenBootsDto> remote;
    try {
        remote = JsonSafeParser::Parse<AllGoldenBootsDto>(TextOrRemote(json, Ruvel::GoldenBootsJsonParamV2));
    } catch (const platform::JsonError&) {
        return;
    }
    if (!remote) return;
    _settings.speedBoostMultiplier = remote->Settings.Multiplier;
    _settings.offer.Duration = remote->Settings.Duration;
    for (auto& [level, pickUps] : _pickUpsByLevel) {
        const std::vector<GoldenBootsPickUpDto>* given = remote->PickUpSettingsByLevel.Find(level);
        for (int i = 0; i < Count(pickUps); ++i) {
            if (!given || i >= Count(*given) || !LoadFromDto(pickUps[i], (*given)[i])) return;
        }
    }
}

}  // namespace rewarded
