#pragma once

#include "core/save/RanchRecords.h"
#include "economy/pits/PitParts.h"
#include "platform/DateTime.h"

namespace engine {
class ParticleEffect;
}

namespace core {
enum class InventoryItemsFlags : int;
}

namespace level {
class SimpleProgressCaller;
}

namespace economy {

class IDigger;

/// A glinting spot where a player who owns the shovel digs up a few nuggets by standing still. The hole stays for a
/// while and then vanishes, and later the spot is back; both waits follow the wall clock, so they also pass while the
/// game is closed. Its object has the trigger, and is hidden until the shovel is owned.
class Pit final : public Component {
public:
    struct Setup {
        std::string id;  ///< In the ranch's save.
        const PitSettingsSO* settings = nullptr;
        Handle<Animator> animator;
        Handle<ModelRenderer> renderer;
        Material pitStartMaterial;
        Material pitEndMaterial;
        Prefab goldenNuggetTemplate;
        Handle<ParticleEffect> shining;
        Handle<level::SimpleProgressCaller> simpleProgressCaller;
        std::string digQuest;  ///< Quests about this key point here.
    };

    explicit Pit(Setup setup);

    PitState State() const { return _state; }
    bool IsActive() const { return _state == PitState::Active; }
    engine::Bounds Bounds() const;
    PitRewardSpawner& RewardSpawner() { return _rewardSpawner; }

    /// Steps the digger to the rim, facing the middle.
    void AlignDiggerToDigPosition(IDigger& digger) const;
    /// Leaves it dug up, with no reward and no report.
    void ImitateDigging();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void LoadOrCreateData();
    void ChangeState(PitState newState, double overTime = 0);
    double SecondsInState() const;
    void OnItemPicked(InventoryItemsFlags item);
    void Init();
    void Activate();
    void HideWhenDue();
    void SetShining(bool shining);
    void SetDugUpMaterial();

    void StartFirstDigger();
    void StartDigging(IDigger& digger);
    void CancelDigging();
    void ReleaseDigger();
    void OnDiggingCompleted();

    Setup _setup;
    PitAnimator _pitAnimator;
    PitRenderer _pitRenderer;
    PitRewardSpawner _rewardSpawner;
    PitState _state = PitState::Active;
    platform::DateTime _stateActivationTime;  ///< UTC.
    OrderedSet<Handle<IDigger>> _diggersInRange;
    Handle<IDigger> _activeDigger;
    bool _isShining = false;
};

}  // namespace economy
