#pragma once

#include "core/tuning/BanditsSettingsSO.h"
#include "units/bandits/Raid.h"

namespace engine {
class VirtualCamera;
}

namespace level {
class SimpleProgressCaller;
}

namespace units {

class Bandit;

/// Sends the ranch's waves of bandits, each after a countdown and once the last one is jailed or gone. A wave is won by
/// jailing anyone; a lost one comes again, and after the last they are drawn at random. The wave and its countdown are
/// saved, the bandits are not.
class BanditsSpawner final : public Component {
public:
    struct Setup {
        const BanditsSettingsSO* banditsSettings = nullptr;
        std::function<void(GameObject& self, const BanditInfo& info)> banditTemplate;
        Bounds spawnArea;
        Bounds exitArea;  ///< All of it must be reachable.
        std::vector<Handle<level::FactoryTake>> resourceContainers;
        std::vector<Handle<animals::AnimalsManager>> animalManagers;
        Handle<VirtualCamera> camera;                       ///< On an inactive object.
        Handle<level::SimpleProgressCaller> onCatchCaller;  ///< Optional. Until its first call waves come at once.
        std::string questNameToRunFirstThieves;
        std::string talkedProgress;  ///< Optional: the key of that talk, in case it comes early or a restart cuts in.
        float firstLoseDelay = 15;
    };

    explicit BanditsSpawner(Setup setup) : _setup(std::move(setup)) {}

    /// Starts the waves after so many seconds, unless they are running.
    void Spawn(float delay);
    /// Countdowns run so many times faster.
    void SetSpawnSpeedMultiplier(float value) { _spawnSpeedMultiplier = value; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void OnQuestManTalked(const std::string& questName);
    void CatchUpOnTalk();
    bool IsBeforeFirstCatch() const;
    Routine Resume();
    Routine RunWaves(float delay);
    Routine RunWave(int index);
    Routine CountDown(float seconds);
    Routine BringIn(const BanditsWave& wave);
    void AddBandit(const BanditInfo& info, std::shared_ptr<Raid> raid, bool shown);

    Setup _setup;
    RoutineHandle _routine;
    float _spawnSpeedMultiplier = 1;
    // Of the present wave.
    int _jailed = 0;
    int _escaped = 0;
};

}  // namespace units
