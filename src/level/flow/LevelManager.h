#pragma once

#include "core/Game.h"

namespace core {
class ILoadable;
struct LevelSettingsSO;
}  // namespace core

namespace level {

/// Opens a ranch's books before anything else on it reads them: selects its record, hands out the starting money and
/// puts the first cow on the first ranch. During play it keeps the play clocks and saves once a minute.
class LevelManager final : public Component {
public:
    struct Setup {
        std::vector<ILoadable*> loadables;
        const LevelSettingsSO* settings = nullptr;
    };

    explicit LevelManager(Setup setup) : _setup(std::move(setup)) {}

private:
    int Rank() const override { return rank::kFirst; }
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { LoadAssets(); }

    void OnAfterLoad();
    void GiveStartingMoney();
    void Load1LevelFirstTime();
    void LoadAssets();
    void EndPlayMinute();

    Setup _setup;
    std::vector<float> _fpsShots;  ///< One a second, since the last full minute of play.
    double _nextFpsShotTime = 0;
};

}  // namespace level
