#pragma once

#include "core/Game.h"

namespace core {
struct UnlockListSO;
}

namespace level {

class UpgradePlate;

/// Something on the ranch that is built and then upgraded, counted by one progress key: 0 locked, 1 built, and so on.
/// It shows the parts of itself that go with the count, and has the camera look over when its next step goes on sale
/// and when one is bought. It is complete once it is built and nothing is left to buy. Its own object stays active.
class UpgradeModule final : public Component {
public:
    using Objects = std::vector<Handle<GameObject>>;

    struct Setup {
        std::string progress;
        const UnlockListSO* unlockList = nullptr;
        Objects showOnCondition;  ///< Shown while the next step is on sale.
        Objects hideOnCondition;
        Objects showOnUnlock;             ///< Shown once it is built.
        Objects hideOnUnlock;             ///< Hidden once it is complete.
        Handle<GameObject> questTarget;   ///< Where quests about the key point; this object if none.
        Handle<GameObject> conditionCam;  ///< Inactive objects with a virtual camera; none skips that show.
        Handle<GameObject> buyCam;
        float showConditionDuration = 1;
        float showBuyDuration = 2;
        float delayBeforeCondition = 0;  ///< Waited only when the count is `levelToDelay`.
        int levelToDelay = 0;
    };

    explicit UpgradeModule(Setup setup) : _setup(std::move(setup)) {}

    void SetPlate(UpgradePlate& plate);
    /// None for something that is not bought with money.
    Handle<UpgradePlate> Plate() const { return _upgradePlate; }

    const std::string& Progress() const { return _setup.progress; }
    int GetProgress() const;
    bool HasUnlocked() const { return GetProgress() > 0; }
    /// Whether the next step may be sold. A key without an unlock entry never may.
    bool HasCondition() const;
    bool HaveNextUpgrade() const;

    /// Takes the next step, free of charge.
    void Unlock();

    Event<> OnCondition;  ///< At each refresh that finds the next step on sale.
    Event<> OnUpgraded;   ///< The key has been raised; nothing has been shown or hidden for it yet.
    Event<> OnUnlocked;   ///< Last of all, when the whole ranch knows: the moment for the tutorial and quests.

private:
    void OnCreated() override;

    void OnUpdated();
    void UpdateState(bool hasCondition);
    void ShowComplete();
    void ShowConditionCam();
    void ShowBuyCam();
    void OfferNextStep();
    void BecomeQuestTarget();
    void Enqueue(Routine (UpgradeModule::*show)(Hold));
    Routine ConditionShow(Hold moment);
    Routine BuyShow(Hold moment);

    Setup _setup;
    Handle<UpgradePlate> _upgradePlate;
    bool _awaitsCondition = false;  ///< The next step has yet to be presented.
    bool _unlockedShowed = false;
};

}  // namespace level
