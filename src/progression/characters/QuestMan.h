#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace core {
class InventoryItem;
class TriggerFillBar;
}  // namespace core

namespace level {
class SimpleProgressCaller;
}

namespace progression {

/// Someone the player talks to by standing in the zone before them. They may hand over a tool.
class QuestMan : public Component {
public:
    struct Setup {
        Handle<TriggerFillBar> triggerFillBar;
        Handle<level::SimpleProgressCaller> onTalkProgress;  ///< With one, there is only one talk.
        Handle<InventoryItem> itemToSpawn;                   ///< On an inactive object.
        std::string progressToShowMan;                       ///< They stay away until this key is raised.
    };

    explicit QuestMan(Setup setup) : _setup(std::move(setup)) {}

protected:
    void OnEnabled() override;

    virtual void OnQuestUpdated();
    virtual void OnInteractionComplete();
    bool HasTalked() const;

private:
    void OnCreated() override;

    void AppearWhenDue();
    void HandOverItem();

    Setup _setup;
};

/// A lost girl. Once spoken to she follows the player, until she has been brought home.
class QuestGirlFollower final : public QuestMan {
public:
    struct Setup {
        QuestMan::Setup base;
        Handle<NavAgent> agent;
        Handle<Animator> animator;
        Handle<GameObject> targetPos;  ///< Her place at home.
        std::string foundProgress;
        float offset = 2;  ///< How far behind she stays.
    };

    explicit QuestGirlFollower(Setup setup) : QuestMan(setup.base), _setup(std::move(setup)) {}

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnQuestUpdated() override;
    void OnInteractionComplete() override;

    bool IsFound() const;
    void Follow();
    Routine GoHome();

    Setup _setup;
    bool _isFollowing = false;
};

}  // namespace progression
