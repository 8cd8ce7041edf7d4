#pragma once

#include "progression/guides/DirectionalArrow.h"
#include "progression/quests/PointerTip.h"

namespace progression {

struct QuestData;

/// Points to the current quest step's place, once the player can afford what is asked there.
class QuestDirectionalArrow final : public DirectionalArrow {
public:
    using DirectionalArrow::DirectionalArrow;

    GameObject* Target() const override;

private:
    void OnCreated() override;

    bool _isInSkinsHouse = false;
};

/// The arrow over a plate whose price a quest asks the player to earn. It steps aside when the player comes close.
class QuestUpgradePlateArrow final : public Component {
public:
    struct Setup {
        std::string progress;  ///< The plate's key.
        Handle<GameObject> bubble;
        float minDistanceToHide = 1;
    };

    explicit QuestUpgradePlateArrow(Setup setup) : _setup(std::move(setup)) {}

    /// Binds the arrow to the next quest about its plate.
    void Set();

private:
    void OnCreated() override;
    void OnFixedStep() override;

    bool ShouldShow() const;

    Setup _setup;
    const QuestData* _questData = nullptr;
    std::string _questName;
    bool _isShown = false;
};

/// The arrow over the place of the current step, unless that is a purchase: plates have their own. Its tip goes where
/// `tips` has it over the place.
class QuestMarker final : public Component {
public:
    struct Setup {
        Handle<GameObject> pointer;
        /// What the pointer hangs from, with its tip at its origin, under the marker, which stands at the place's foot.
        Handle<GameObject> tip;
        PointerTips tips;
    };

    explicit QuestMarker(Setup setup) : _setup(std::move(setup)) {}

    /// Stands the pointer over `place`, as it does each frame over the place of the current step.
    void PointAt(const GameObject& place);

private:
    void OnLateFrame() override;

    Setup _setup;
};

/// Keeps its object at the place of one step, which may be an animal on the move.
class QuestPlaceFollower final : public Component {
public:
    explicit QuestPlaceFollower(const QuestData& step) : _step(step) {}

private:
    void OnLateFrame() override;

    const QuestData& _step;
};

}  // namespace progression
