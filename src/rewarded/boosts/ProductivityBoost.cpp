/*
 * Keeps a timed production bonus inside the saved `overallBoost`: the reward adds its percentage
 * when it starts, subtracts that same amount when it stops, and raises `ProductionUpgradeEvent`
 * after either change. The loadable overwrites its per-level settings from JSON, and a text that
 * fails to parse leaves them as they were.
 */
#include "rewarded/boosts/ProductivityBoost.h"

#include "core/events/Channels.h"
#include "core/json/JsonBinding.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"

namespace rewarded {
namespace {

struct ProductivityBoostSettingsDto {
    float PercentBoost = 0;
    float Duration = 0;
    std::vector<ads::AppearanceDto> Appearances;
    JSON_MEMBERS(PercentBoost, Duration, Appearances);
};

void Recompute() {
    Shared<ProductionUpgradeEvent>().Invoke(true);
}

}  // namespace

void ProductivityBoostReward::Activate() {
    // Takes back a running boost first, so a second start with 20 percent leaves 20 in the save,
    // not 40.
    Deactivate();
    _applied = _settings->PercentBoost;
    SaveFile::Instance().overallBoost += _applied;
    Recompute();
}

void ProductivityBoostReward::Deactivate() {
    if (_applied == 0) return;
    // Subtracts the remembered amount, not the current setting, and zeroes it, so a later call
    // returns early.
    SaveFile::Instance().overallBoost -= std::exchange(_applied, 0.f);
    Recompute();
}

void ProductivityBoostLoadable::Load(const std::string& json) {
    std::optional<OrderedMap<int, ProductivityBoostSettingsDto>> remote;
    try {
        remote = JsonSafeParser::Parse<OrderedMap<int, ProductivityBoostSettingsDto>>(
            TextOrRemote(json, Ruvel::ProductivityBoostJsonParamV2));
    } catch (const platform::JsonError&) {
        return;
    }
    if (!remote) return;
    for (auto& [level, settings] : _data) {
        const ProductivityBoostSettingsDto* given = remote->Find(level);
        if (!given) return;
        settings.PercentBoost = given->PercentBoost;
        settings.rv.offer.Duration = given->Duration;
        if (!settings.rv.LoadFromDto(given->Appearances)) return;
    }
}

}  // namespace rewarded
