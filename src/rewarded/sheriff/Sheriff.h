#pragma once

#include "ads/offers/RewardedSettings.h"
#include "ads/offers/UiRvManager.h"
#include "level/lasso/BaseCatcher.h"
#include "units/trader/AgentMovement.h"

namespace engine {
class Collider;
class NavAgent;
class NavObstacle;
class ParticleEffect;
}  // namespace engine

namespace level {
class ICatchable;
class LassoUnstickTrigger;
}  // namespace level

namespace units {
class BanditsSpawner;
}

namespace ads {
class ActiveRvView;
class PlayerStayingTrigger;
class RvInteractionView;
}  // namespace ads

namespace rewarded {

/// One appearance of the sheriff: how many bandits must have been jailed since the last, and when and how long he
/// is offered, in seconds of the advert clock.
struct SheriffAppearanceSettings {
    int MinimumCaughtPrisoners = 0;
    float MinimumTimeBeforeShow = 60;
    float ShowDuration = 60;
};

struct SheriffSettings {
    ads::RewardedOfferSettings offer;
    float CaughtBanditsMoveToPrisonSpeed = 45;
    float BanditsSpawnSpeedMultiplier = 1.1f;                ///< Bandits come so much faster while he is hired.
    float BanditsDelayAfterActivation = 1;                   ///< Seconds to the next wave once he is hired.
    std::vector<SheriffAppearanceSettings> appearances{{}};  ///< At least one; the last repeats.

    int MaxIndex() const { return Count(appearances) - 1; }
    const SheriffAppearanceSettings& GetSettingsByIndex(int index) const;
};

/// The sheriff's settings, which the publisher retunes from afar: how much faster bandits come, how soon the next
/// wave, how long he is hired for and how long each appearance waits.
class SheriffLoadable final : public ads::LoadableConfig {
public:
    explicit SheriffLoadable(SheriffSettings settings) : _data(std::move(settings)) {}

    const SheriffSettings& Data() const { return _data; }
    void Load(const std::string& json) override;

private:
    SheriffSettings _data;
};

/// His lasso: he throws it only at a bandit who runs off with loot, and hands whoever he catches on to the prison.
class SheriffCatcher final : public level::BaseCatcher {
public:
    struct Setup {
        BaseCatcher::Setup base;
        Handle<GameObject> body;  ///< What turns to face the target.
        Handle<level::LassoUnstickTrigger> prison;
    };

    explicit SheriffCatcher(Setup setup)
        : BaseCatcher(std::move(setup.base)), _body(std::move(setup.body)), _prison(std::move(setup.prison)) {}

    void SetSettings(const SheriffSettings& settings) { _settings = &settings; }

    bool IsPlayer() const override { return false; }
    bool IsRunning() const override { return false; }
    bool IsMounted() const override { return false; }
    float GetSpeed() const override { return _settings ? _settings->CaughtBanditsMoveToPrisonSpeed : 45; }

private:
    void OnCreated() override;
    void OnFrame() override;

    bool CanStartCatching(const level::ICatchable& catchable) const override;
    GameObject& GetTransform() const override { return *_body; }

    Handle<GameObject> _body;
    Handle<level::LassoUnstickTrigger> _prison;
    const SheriffSettings* _settings = nullptr;
    bool _handOver = false;  ///< He has caught someone since the last frame.
};

/// Walks the sheriff round his patrol, point after point, until he is called back.
class SheriffWalker final : public Component {
public:
    struct Setup {
        std::vector<Handle<GameObject>> path;  ///< At least one.
        Handle<NavAgent> agent;
        Handle<GameObject> figure;  ///< What shrinks away.
    };

    explicit SheriffWalker(Setup setup) : _setup(std::move(setup)), _movement(_setup.agent, *this) {}

    void StartPatrolling();
    /// Shrinks away, and then stands at his post again.
    void Hide(Action onComplete);
    void Show();

private:
    void OnCreated() override;

    void MoveToNextPoint();

    Setup _setup;
    units::AgentMovement _movement;
    int _next = 0;
    Vec3 _startPosition = kZero;
    Quat _startRotation = kNoRotation;
};

/// The sheriff, hired for a video once enough bandits have been jailed since he was last about: he patrols the ranch
/// with his lasso and takes whoever runs off with loot to the prison, and meanwhile the bandits come a little faster.
/// When his time is up he finishes the catch in hand.
class Sheriff final : public ads::UiRv {
public:
    struct Setup {
        const SheriffSettings* settings = nullptr;  ///< Outlives the ranch.
        Handle<SheriffCatcher> catcher;
        Handle<SheriffWalker> walker;
        Handle<NavObstacle> obstacle;  ///< At his post.
        Handle<GameObject> stand;
        Handle<GameObject> figure;      ///< He himself, who pops in and out.
        Handle<ParticleEffect> effect;  ///< While he is offered.
        Handle<Collider> collider;
        Handle<ads::PlayerStayingTrigger> staying;  ///< On the collider's object.
        Handle<ads::RvInteractionView> banner;
        Handle<units::BanditsSpawner> banditsSpawner;
        Handle<ParticleEffect> activeEffect;  ///< Optional; while he is hired.
    };

    explicit Sheriff(Setup setup) : _setup(std::move(setup)) {}

    RewardedType Type() const override { return RewardedType::Sheriff; }
    float ActiveTimeLeft() const override;
    void ShowActiveView() override;
    void HideActiveView() override;

    bool IsShowing() const;
    bool IsEnabled() const;
    /// Bandits whose jailing he counts towards his next appearance.
    int TrackedCount() const { return Count(_trackedCatchables); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    const SheriffAppearanceSettings& Step() const;
    void TrackCatchables();
    void OnPrisoned(level::ICatchable& bandit);
    void Untrack(level::ICatchable& bandit);
    bool CaughtEnoughPrisoners() const;
    bool CanShow() const;
    bool CanHide() const;
    void Show();
    void Hide(bool updateSaveData, float duration);
    void UpdateSaveData();
    void SwitchSpot(bool on);
    void OpenOffer();
    void EnableCatcher();

    Setup _setup;
    std::vector<Handle<level::ICatchable>> _trackedCatchables;
    Handle<ads::ActiveRvView> _activeView;
    bool _started = false;
};

}  // namespace rewarded
