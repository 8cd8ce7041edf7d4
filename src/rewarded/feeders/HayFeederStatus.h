#pragma once

namespace rewarded {

/// Whether the hired hay feeder is at work: `Shared<HayFeederStatus>()`. Quests about feeding then finish themselves.
struct HayFeederStatus {
    bool IsFeederActive = false;
};

}  // namespace rewarded
