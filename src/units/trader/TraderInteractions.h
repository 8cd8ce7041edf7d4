#pragma once

#include "core/Game.h"

namespace core {
struct ArrivalData;
struct TraderSettingsSO;
}  // namespace core

namespace level {
class BackpackController;
class BackpackItem;
class SimpleProgressCaller;
}  // namespace level

namespace engine {
class ParticleEffect;
}

namespace units {

class TraderDialogue;
class TraderOrderView;

/// The trader's dealings with the player: his greeting, taking what he wants off the stack of a player who stands still
/// beside him, and paying when he has it all. Its object has the trigger.
class TraderInteractions final : public Component {
public:
    struct Setup {
        const TraderSettingsSO* settings = nullptr;
        Handle<TraderOrderView> orderView;
        Handle<TraderDialogue> dialogue;
        Handle<Collider> collider;
        Handle<level::BackpackController> backpack;  ///< His own.
        Prefab coinTemplate;                         ///< Both are `MoneyItem`s.
        Prefab goldenNuggetTemplate;
        Handle<ParticleEffect> tradeCompletedEffect;
        Handle<level::SimpleProgressCaller> onGiveProgress;  ///< For each order that he pays.
        Handle<level::SimpleProgressCaller> onTakeProgress;  ///< For each item that he takes.
    };

    explicit TraderInteractions(Setup setup) : _setup(std::move(setup)) {}

    /// Opens the trade, after the greeting if that is due.
    void Enable(const ArrivalData& visit);
    void Disable();
    void ClearBackpack();
    /// Whether the saved order wants nothing more.
    bool IsTradeCompleted() const;

    Event<> OrderShown;
    Event<> TradeCompleted;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine EnableTradeAfterDialogue();
    bool ShouldSkipDialogue() const;
    void HandleDialogue();
    Routine HideDialogueAfterDelay();

    void HandleTrading();
    level::BackpackItem* FindWantedItem(const level::BackpackController& backpack) const;
    void TakeFromPlayer(level::BackpackItem& item, level::BackpackController& backpack);
    void CompleteTrade();
    void GiveRewardToPlayer();
    Routine DropRewards();
    Routine DropItemsRoutine(Prefab item, int amount, float timeToDropItem);

    Setup _setup;
    const ArrivalData* _arrivalData = nullptr;
    bool _enabled = false;
    bool _playerInRange = false;
    float _stayingTime = 0;
    int _droppedItemsDuringCurrentInteraction = 0;
    double _lastThrowTime = 0;
};

}  // namespace units
