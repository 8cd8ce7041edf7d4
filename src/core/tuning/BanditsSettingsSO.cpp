/*
 * Reads the bandit waves and checks them, and lets the balance table set one reward for every
 * bandit in all of them.
 */
#include "core/tuning/BanditsSettingsSO.h"

#include "core/tuning/AssetTools.h"

namespace core {

bool BanditsSettingsSO::LoadPricesFromBalanceTable(int reward, bool isTest) {
    // In a test the rewards stay as they are, and only the result tells whether one differs.
    Overwriter overwriter(isTest);
    for (BanditsWave& wave : Waves) {
        for (BanditInfo& bandit : wave.Bandits) overwriter.Set(bandit.Reward, reward);
    }
    return overwriter.Changed();
}

static void Read(const ContentNode& node, BanditInfo& bandit) {
    node.Required("type", bandit.Type);
    node.Optional("amount", bandit.Amount);
    node.Optional("level", bandit.Level);
    node.Optional("reward", bandit.Reward);
    node.Optional("template", bandit.Template);
}

static void Read(const ContentNode& node, BanditsWave& wave) {
    node.Required("delay", wave.DelayToWave);
    RequiredTable(node, "bandits", wave.Bandits);
}

void Read(const ContentNode& node, BanditsSettingsSO& bandits) {
    node.Optional("startFromLoad", bandits.StartWavesFromLoad);
    node.Optional("spawnRate", bandits.SpawnRate);
    RequiredTable(node, "waves", bandits.Waves);
    node.Required("repeatWaves", bandits.RepeatWavesRange);

    const auto [first, end] = bandits.RepeatWavesRange;
    // Needs the waves to be read already. `end` may equal the count but `first` may not: with 5
    // waves, 3 to 5 passes and 5 to 5 fails.
    if (first < 0 || first >= Count(bandits.Waves) || end > Count(bandits.Waves)) {
        node["repeatWaves"].Fail("expected a range within the waves, counted from 0");
    }
}

}  // namespace core
