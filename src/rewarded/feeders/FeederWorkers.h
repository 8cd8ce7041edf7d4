#pragma once

#include "ads/offers/DefaultRvWorkerSpot.h"
#include "level/carrying/IConsumer.h"
#include "level/workers/BaseWorker.h"
#include "rewarded/feeders/IFeederWorker.h"
#include "rewarded/hands/SpotHand.h"

namespace animals {
class AnimalFoodGenerator;
class IFeeder;
}  // namespace animals

namespace level {
class BackpackController;
class FactoryTake;
class Warehouse;
}  // namespace level

namespace rewarded {

// clang-format off
NAMED_ENUM(FeederWorkerType, None = 0, Hay = 1, Corn = 2, Fish = 4);
// clang-format on

/// A hired feeder: which one, when the food gauge warns, and how his hire is shown.
struct FeederSettings {
    ads::DefaultRvSettings rv;
    FeederWorkerType Type = FeederWorkerType::None;
    float ExclamationFoodPercent = 0.33f;  ///< A trough below this makes the food gauge warn.
    float MoveSpeed = 5;
    float CameraShowWorkerBeforeOfferDuration = 2;
    float CameraShowFoodBeforeOfferDuration = 2;
    float CameraShowPlayerBeforeOfferDuration = 2;
    float CameraShowWorkDuration = 5;  ///< The close-up of him as he sets to work.
    int Capacity = 1;                  ///< The stack of a hand who carries one.

    /// Throws for a type that is none of the three.
    RewardedType RewardedTypeByFeederType() const;
};

/// The feeders' settings, one for each kind, which the publisher retunes from afar: the gauge's warning, how long a
/// hire lasts and how long each appearance waits. A kind that the text lacks keeps its values, and so do those
/// after it.
class AllFeedersLoadable final : public ads::LoadableConfig {
public:
    explicit AllFeedersLoadable(std::vector<FeederSettings> data) : _data(std::move(data)) {}

    /// None for a kind that the game does not ship.
    const FeederSettings* Find(FeederWorkerType type) const;
    void Load(const std::string& json) override;

private:
    std::vector<FeederSettings> _data;
};

/// The troughs that a feeder serves in turn. Each search goes round them once at most, and skips those that do not
/// stand on the ranch now, so that one built later joins in.
class FeederRound {
public:
    explicit FeederRound(std::vector<Handle<animals::IFeeder>> feeders) : _feeders(std::move(feeders)) {}

    /// The next one that stands, or none when none does.
    animals::IFeeder* Next();
    bool AnyActive() const;

private:
    std::vector<Handle<animals::IFeeder>> _feeders;
    int _next = 0;
};

/// What every hired feeder shares: how he comes and goes at his spot, his round of the troughs and the one that he
/// is on his way to, which lets him fill it while he is registered with it.
class FeederHand : public ads::IRvWorker, public IFeederWorker {
public:
    struct Setup {
        SpotHand::Setup hand;
        Handle<engine::Collider> collider;
        std::vector<Handle<animals::IFeeder>> feeders;  ///< In the order of his round.
    };

    void Show() override { _hand.Show(); }

    engine::Collider& Collider() const override { return *_collider; }
    void Construct(const FeederSettings& settings) override { _settings = &settings; }
    bool AnyFeederIsActive() const override { return _round.AnyActive(); }

    animals::IFeeder* CurrentFeeder() const { return _currentFeeder.Get(); }

protected:
    explicit FeederHand(Setup setup)
        : _hand(std::move(setup.hand)), _collider(std::move(setup.collider)), _round(std::move(setup.feeders)) {}

    /// Registers with the next trough that stands, which he is then on his way to; none when none stands.
    animals::IFeeder* JoinNextFeeder();
    void LeaveFeeder();

    SpotHand _hand;
    const FeederSettings* _settings = nullptr;

private:
    Handle<engine::Collider> _collider;
    FeederRound _round;
    Handle<animals::IFeeder> _currentFeeder;
};

/// The hay hand, hired for a video: he fetches an armful at the hay shed and carries it to the next trough, round
/// and round. When his time is up he finishes the armful he carries. One that no trough takes within a while he
/// lets go of, so that a hire always ends.
class HayFeeder final : public level::BaseWorker, public FeederHand {
public:
    enum class State { None, Disabled, Idle, MovingToFeeder, MovingToFoodGenerator };

    /// Seconds that he carries an armful that no trough takes before he lets go of it.
    static constexpr float kHoldLimit = 30;

    struct Setup {
        BaseWorker::Setup base;
        FeederHand::Setup feeder;
        Handle<animals::AnimalFoodGenerator> foodGenerator;
    };

    explicit HayFeeder(Setup setup)
        : BaseWorker(std::move(setup.base)),
          FeederHand(std::move(setup.feeder)),
          _foodGenerator(std::move(setup.foodGenerator)) {}

    /// Only at his own hay shed.
    bool CanInteract(const GameObject& with) const override;

    void Init() override;
    void Enable() override;
    void Disable(GameObject& parent, float duration) override;

    bool IsHolding() const override { return BaseWorker::IsHolding(); }
    bool CanTake() const override { return false; }
    level::IInteractor* Interactor() override { return this; }
    level::IConsumer* Consumer() override { return nullptr; }

    State CurrentState() const { return _state; }

private:
    void OnFrame() override;
    void OnDestroyed() override;

    void GoToSource();
    void SetFeederActive(bool active);

    Handle<animals::AnimalFoodGenerator> _foodGenerator;
    State _state = State::Disabled;
    double _loadedAt = -1;  ///< When he got the armful he carries.
};

/// A hand who carries food on a stack: she fills it at her source and carries it to the next feeder that takes it,
/// round and round. When her time is up she empties the stack she carries; one that no feeder takes within a while
/// she lets go of, so that a hire always ends.
class StackFeeder : public Component, public level::IConsumer, public FeederHand {
public:
    enum class State { None, Disabled, Idle, MovingToFeeder, MovingToSource };

    /// Seconds that she carries a load that no feeder takes before she lets go of it.
    static constexpr float kHoldLimit = 30;

    struct Setup {
        FeederHand::Setup feeder;  ///< Troughs first, then bird feeders.
        Handle<level::BackpackController> backpack;
    };

    level::BackpackController& Backpack() const override { return *_backpack; }

    void Init() override;
    void Enable() override;
    void Disable(GameObject& parent, float duration) override;

    bool IsHolding() const override { return false; }
    bool CanTake() const override;
    level::IInteractor* Interactor() override { return nullptr; }
    level::IConsumer* Consumer() override { return this; }

    State CurrentState() const { return _state; }

protected:
    explicit StackFeeder(Setup setup) : FeederHand(std::move(setup.feeder)), _backpack(std::move(setup.backpack)) {}

    /// Where she fills her stack.
    virtual Vec3 Source() const = 0;
    /// As she sets off for it.
    virtual void OnGoingToSource() {}
    /// On her way there, and there, while her stack has room.
    virtual void WaitForLoad() = 0;
    /// As she sets off with a full stack.
    virtual void OnLoaded() {}

    /// Standing at the source, as near as the walkable ground lets her.
    bool AtSource() const;

    bool _itemsRequested = false;  ///< What she was given there is on its way onto her stack.

private:
    void OnFrame() override;

    void GoToSource();

    Handle<level::BackpackController> _backpack;
    State _state = State::Disabled;
    double _loadedAt = -1;  ///< When she last set off with a load.
};

/// The corn hand, hired for a video: she is given a stack of corn at the fields' harvest point for the birds' feeders.
class CornFeeder final : public StackFeeder {
public:
    struct Setup {
        StackFeeder::Setup base;
        Handle<GameObject> harvestPoint;
    };

    explicit CornFeeder(Setup setup)
        : StackFeeder(std::move(setup.base)), _harvestPoint(std::move(setup.harvestPoint)) {}

private:
    Vec3 Source() const override;
    void WaitForLoad() override;

    Handle<GameObject> _harvestPoint;
};

/// The fish hand, hired for a video: she loads her stack from the fish tank, which gives her what it holds, and is
/// given fresh fish there only while it is empty, for the troughs that take fish.
class FishFeeder final : public StackFeeder {
public:
    struct Setup {
        StackFeeder::Setup base;
        Handle<level::Warehouse> fishWarehouse;
        Handle<level::FactoryTake> fishWarehouseTake;  ///< Where she stands to load up.
    };

    explicit FishFeeder(Setup setup)
        : StackFeeder(std::move(setup.base)),
          _warehouse(std::move(setup.fishWarehouse)),
          _take(std::move(setup.fishWarehouseTake)) {}

private:
    Vec3 Source() const override;
    void OnGoingToSource() override;
    void WaitForLoad() override;
    void OnLoaded() override;
    void LeaveTake();

    Handle<level::Warehouse> _warehouse;
    Handle<level::FactoryTake> _take;
};

/// The ranch's spot of its hired feeder. He is offered while some trough that he serves stands, and his hire ends
/// only once he carries nothing. As he sets to work the camera shows him, in its turn of the popup queue.
class FeederSpot final : public ads::DefaultRvWorkerSpot {
public:
    struct Setup {
        DefaultRvWorkerSpot::Setup spot;
        const FeederSettings* settings = nullptr;  ///< Outlives the ranch.
    };

    explicit FeederSpot(Setup setup) : DefaultRvWorkerSpot(setup.spot), _setup(std::move(setup)) {}

    RewardedType Type() const override { return _setup.settings->RewardedTypeByFeederType(); }
    const FeederSettings& FeederSettingsOf() const { return *_setup.settings; }

private:
    const ads::DefaultRvSettings& Settings() const override { return _setup.settings->rv; }
    core::DefaultRvSaveData& GetSaveData() const override;
    void ConstructWorker(ads::IRvWorker* worker) override;
    bool GetShowExtraConditions() const override;
    bool GetHideFromActiveExtraCondition() const override;
    void OnWorkerEnabled() override;
    void AfterStart() override;

    Setup _setup;
    IFeederWorker* _worker = nullptr;
};

}  // namespace rewarded
