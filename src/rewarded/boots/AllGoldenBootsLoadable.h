#pragma once

#include "rewarded/boots/GoldenBoots.h"

namespace rewarded {

/// What golden boots do, for every ranch, and when each ranch's pairs come, by level number (from 1) and in the order
/// of the pairs: the settings that the boots are built with. The publisher retunes how much faster and how long they
/// make the hero run, and how long each pair waits before it shows; how long it stays is the ranch's own.
class AllGoldenBootsLoadable final : public ads::LoadableConfig {
public:
    using PickUps = std::vector<std::vector<BootsAppearance>>;

    AllGoldenBootsLoadable(GoldenBootsSettings settings, OrderedMap<int, PickUps> pickUpsByLevel)
        : _settings(std::move(settings)), _pickUpsByLevel(std::move(pickUpsByLevel)) {}

    const GoldenBootsSettings& Settings() const { return _settings; }
    /// Each pair's appearances; none for a level without boots.
    const PickUps* Level(int level) const { return _pickUpsByLevel.Find(level); }

    /// Takes the boots' speed and time, then goes through the levels and their pairs in order and stops at the first
    /// that the text lacks, or that it gives more appearances than the pair has.
    void Load(const std::string& json) override;

private:
    GoldenBootsSettings _settings;
    OrderedMap<int, PickUps> _pickUpsByLevel;
};

}  // namespace rewarded
