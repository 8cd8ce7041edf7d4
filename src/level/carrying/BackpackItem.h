#pragma once

#include <memory>

#include "core/Game.h"

namespace core {
enum class ResourceType : int;
}

namespace level {

class BackpackController;
class SimpleProgressCaller;
class Warehouse;
struct HarvestListSO;

/// One thing that can be carried: a churn of milk, a plank, a turkey. It flies into and out of stacks, hops onto piles
/// and can be picked up from the ground. Counts, saves and events change when a move starts, not when it ends.
/// Its object stands at its middle, and its first child holds the model.
class BackpackItem : public Component {
public:
    /// Picking it up takes two touches of its trigger volume: the first knocks it loose, a later one collects it.
    struct GroundSetup {
        bool onlyPlayerCanTake = true;
        bool onlyWorkersCanTake = false;
        LayerMask layers = kAllLayers;  ///< Of the other carriers that may take it.
        float jumpStrength = 2;
        float jumpDuration = 0.4f;
        float delayToTake = 0.4f;
        float radius = 1;
        std::shared_ptr<HarvestListSO> harvestList;
    };
    struct Setup {
        ResourceType type{};
        Vec3 size{0, 0.5f, 0};        ///< The height and depth that it takes up in a stack.
        Vec3 customRot = kZero;       ///< Its turn in a stack, in degrees.
        bool isBuildingItem = false;  ///< Putting down the last of these is announced.
        std::string progressOnTake;   ///< Raised when the player takes it.
        std::vector<Handle<SimpleProgressCaller>> onAddToPlayerProgresses;
        GroundSetup ground;
    };
    /// How a flight out of a stack ends.
    struct Landing {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        bool destroyAtFinish = false;
        bool disableAtFinish = false;
        bool scaleDown = false;
        Action onFinish;
    };

    explicit BackpackItem(Setup setup) : _setup(std::move(setup)) {}

    /// Makes it another kind of goods, at full size again.
    void Init(ResourceType type);
    ResourceType Type() const { return _setup.type; }
    Vec3 Size() const { return _setup.size; }
    Vec3 CustomRot() const { return _setup.customRot; }
    GameObject& Child() const { return *Object().Children().at(0); }
    virtual void HideModel(bool hide);

    /// A bird is never saved with the stack, and runs off when it is released; a zero point lets it choose where to.
    virtual bool IsBird() const { return false; }
    virtual void Release(Vec3 /*dropPoint*/) {}
    /// A bird that goes on sale gives up its own record in the save.
    virtual void RemoveData() {}

    // Stacks

    virtual void Add(BackpackController& backpack);
    /// The caller then closes the gap with `RemoveSpaces`.
    void Remove(BackpackController& backpack, Landing landing);
    void RemoveAndDestroy(BackpackController& backpack);
    /// Out of one stack and into another from where it stands: both counts change at once, and it flies over.
    void MoveToStack(BackpackController& from, BackpackController& to);
    /// Whether the saved stack counts it.
    bool Saved() const { return _saved; }
    void MarkAsSaved() { _saved = true; }

    Event<ResourceType> OnAdded;    ///< It has landed in a stack.
    Event<ResourceType> OnRemoved;  ///< It has finished leaving one.

    // Moves outside a stack. Each replaces the move under way.

    Sequence JumpDropTo(Vec3 position, Quat rotation, float jumpTime, Action onComplete = {});
    void MoveToLastWarehouse(Vec3 position, Quat rotation, float jumpTime, bool disableAtFinish);
    /// Back to the pile it was taken from; without one it is destroyed.
    void ReturnToLastWarehouse();
    void AddMoveTween(Tween tween, bool setMoving);
    void KillMovement();
    bool Moving() const { return _moveRoutine.IsRunning() || (_tweenIsMove && _moveTween.IsActive()); }

    Handle<Warehouse> LastWarehouse;

    // On the ground

    void SetCanTakeFromGround();
    bool CanTakeFromGround() const { return _canTakeFromGround; }
    /// The first touch knocks it loose without a jump.
    void SetSkipAnimatedDrop() { _skipAnimatedDrop = true; }
    void MarkAsOnlyPlayerCanTakeFromGround() { _setup.ground.onlyPlayerCanTake = true; }
    bool OnlyPlayerCanTakeFromGround() const { return _setup.ground.onlyPlayerCanTake; }
    void RemoveFromHarvest();
    void OnAnimatedDropEnded();

    /// Each is raised once: at the first touch, when it is knocked loose, and when a stack picks it up.
    Event<> OnTakenFromGround;
    Event<BackpackItem&> OnDropped;
    Event<> OnPickedUp;

protected:
    void OnCreated() override;
    void OnDestroyed() override { RemoveFromHarvest(); }
    void OnTriggerStay(Collider& other) override;

    /// Runs a flight of a subclass's own as the move under way.
    void StartFlight(Routine flight);
    /// Flights call it as they land, so that whoever they then tell finds the item at rest.
    void EndFlight() { _moveRoutine = {}; }

private:
    friend class BackpackController;

    void Save(BackpackController& backpack);
    void LeaveStack(BackpackController& backpack);
    void RestInSlot(BackpackController& backpack);
    void SlideTo(Vec3 slot, float seconds);
    Routine MoveToBackPack(Handle<BackpackController> backpack);
    Routine MoveFromBackPack(Curve arc, float moveTime, Landing landing);

    BackpackController* GroundCarrier(const GameObject& toucher) const;
    void KnockLoose(bool byPlayer);
    Routine AnimateDrop();

    Setup _setup;
    Vec3 _startScale = kOne;  ///< Of the model.
    RoutineHandle _moveRoutine;
    Tween _moveTween;
    bool _tweenIsMove = false;
    bool _saved = false;

    enum class Drop { NotYet, Running, Ended } _drop = Drop::NotYet;
    bool _canTakeFromGround = false;
    bool _skipAnimatedDrop = false;
};

/// Makes an item from its template, loose in the scene.
BackpackItem& MakeItem(const Prefab& itemTemplate, Vec3 position, Quat rotation = kNoRotation);
/// The same from the catalogue of goods; throws for a kind that has no template.
BackpackItem& MakeItem(ResourceType type, Vec3 position, Quat rotation = kNoRotation);

}  // namespace level
