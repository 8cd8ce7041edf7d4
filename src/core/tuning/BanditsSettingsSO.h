#pragma once

#include "core/common/Ranges.h"
#include "engine/base/NamedEnum.h"

namespace core {

NAMED_ENUM(BanditType, ResourceThief, AnimalThief);

struct BanditInfo {
    BanditType Type{};
    int Amount = 1;        ///< Items that a thief of goods makes off with.
    int Level = 0;         ///< Index into the bandit's table of speeds.
    int Reward = 50;       ///< Nuggets for jailing him.
    std::string Template;  ///< Names a prefab; empty for his type's usual one.
};

struct BanditsWave {
    float DelayToWave = 0;  ///< Seconds.
    std::vector<BanditInfo> Bandits;
};

struct BanditsSettingsSO {
    static constexpr std::string_view kSection = "bandits";

    bool StartWavesFromLoad = false;
    std::vector<BanditsWave> Waves;
    FloatRange SpawnRate{0.5f, 1};  ///< Seconds between two bandits of a wave.
    IntRange RepeatWavesRange;      ///< The waves that come again after the last.

    bool LoadPricesFromBalanceTable(int reward, bool isTest);
};

void Read(const ContentNode& node, BanditsSettingsSO& bandits);

}  // namespace core
