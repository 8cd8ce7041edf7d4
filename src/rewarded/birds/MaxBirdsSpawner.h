#pragma once

#include "ads/offers/RewardedSettings.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Collider;
class NavObstacle;
}  // namespace engine

namespace animals {
class BirdsManager;
}
namespace ads {
class PlayerStayingTrigger;
class RvInteractionView;
}  // namespace ads

namespace rewarded {

struct MaxBirdsSpawnerSettings {
    ads::RewardedOfferSettings offer;
    int MinimalBirdShortage = 2;  ///< Birds short of the yard's room, counting the eggs in the incubators.
};

/// An offer by a bird yard, while it is short of birds, to fill it up with grown birds for a video. Nothing of it is
/// saved: it stands there whenever the yard is short.
class MaxBirdsSpawner final : public Component {
public:
    struct Setup {
        MaxBirdsSpawnerSettings settings;
        Handle<animals::BirdsManager> manager;
        Handle<GameObject> prize;  ///< What pops in and out.
        Handle<Collider> collider;
        Handle<ads::PlayerStayingTrigger> staying;
        Handle<NavObstacle> obstacle;
        Handle<ads::RvInteractionView> view;
        std::string progressToShowSpawner;  ///< Empty for none.
    };

    explicit MaxBirdsSpawner(Setup setup) : _setup(std::move(setup)) {}

    bool IsShown() const { return _visible; }
    const animals::BirdsManager& Yard() const;
    /// The yard's room, less its birds and the eggs hatching for it.
    int SpawnAmount() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool CanSpawnMoreBirds() const { return SpawnAmount() >= _setup.settings.MinimalBirdShortage; }
    bool HasProgressReached() const;
    void Show();
    void Hide();
    void OpenOffer();
    void Spawn();

    Setup _setup;
    bool _visible = true;
    int _spawnAmount = 0;
};

}  // namespace rewarded
