#pragma once

#include <optional>

#include "core/kinds/ResourceType.h"
#include "level/carrying/BackpackItem.h"
#include "level/carrying/IConsumer.h"

namespace engine {
class ParticleEffect;
}

namespace level {

class SoftbodySetter;

struct BackPackSettingsSO {
    /// The height of a flight: start, apex and end. Each flight puts its own heights into the three keys.
    Curve yCurve{{{0, 0, 0, 4}, {0.55f, 1, 0, 0}, {1, 0, -4, 0}}};
    float moveTime = 0.28f;
    float smoothTime = 3;  ///< Frames by which a swaying item trails the column.
    float rotateSmoothTime = 1;
};

/// The stack of goods on a carrier's back. Items put themselves in and take themselves out; the stack lays them out
/// and says what fits. The player's and a hired hand's are saved item by item, up to the base capacity.
class BackpackController final : public Component {
public:
    struct Setup {
        Handle<GameObject> downPoint;  ///< The middle of the lowest item; its axes orient the stack.
        BackPackSettingsSO settings;
        bool isPlayer = false;
        std::string saveId;           ///< A hired hand's, under which his load is saved.
        std::vector<int> capacities;  ///< The player's, by the count of the upgrade key.
        std::string capacityUpgrade;
        std::vector<ResourceType> buildingItems;  ///< These count against a quota of their own.
        int buildingItemsCapacity = 0;
        std::vector<ResourceType> pickableItems;  ///< These always fit.
        bool checkSpecificItemToAdd = false;      ///< Picks up nothing but `CurrentSpecificItemToAdd`.
        Handle<ParticleEffect> takeEffect;
        Handle<SoftbodySetter> softbody;  ///< Makes the stack sway.
    };

    explicit BackpackController(Setup setup) : _setup(std::move(setup)) {}

    // What it holds

    /// Bottom first.
    const std::vector<Handle<BackpackItem>>& Items() const { return _items; }
    bool CanTake() const { return !_items.empty(); }
    bool CanTake(ResourceType type) const { return FindTopmost(type) != nullptr; }
    BackpackItem* FindTopmost(ResourceType type) const;
    int GetAmount(ResourceType type) const;
    int CountBuildingItems() const;
    bool HaveBuildingItems() const { return CountBuildingItems() > 0; }
    bool HaveBirds() const { return FindLowestBird() != nullptr; }
    bool IsPlayer() const { return _setup.isPlayer; }
    /// Whether what it carries outlasts a restart.
    bool IsSaved() const { return IsPlayer() || !_setup.saveId.empty(); }

    Event<> OnItemAdded;
    Event<ResourceType> OnItemRemoved;

    // What fits. Adding never checks: callers ask first.

    bool CanAdd(int amount = 1) const;
    bool CanAdd(ResourceType type) const;
    bool CanAddDroppedResource(ResourceType type) const;
    bool CanAddDroppedResource(const BackpackItem& item) const;
    int BaseCapacity() const { return _baseCapacity; }
    int Capacity() const { return _baseCapacity + _capacityAddition; }
    /// Can be negative.
    int GetFreeCapacity() const { return Capacity() + CountBuildingItems() - Count(_items); }
    void SetBaseCapacity(int capacity) { _baseCapacity = capacity; }
    /// Works the player's base capacity out anew.
    void OnHeroUpgrade();
    void EnableEndlessCapacity(float dropTakeSpeedMultiplier, int capacityAddition);
    void DisableEndlessCapacity();

    // Changing it

    /// Makes the items at a world position and flies them in, one a frame.
    void AddItems(ResourceType type, int amount, Vec3 position);
    /// Makes the items in their slots, unsaved and unannounced.
    void AddItem(ResourceType type, int amount);
    /// Closes the gaps. Whoever takes an item out calls it right after.
    void RemoveSpaces();
    /// Destroys every item, unannounced.
    void ClearBackpack();
    void ReleaseBirds();
    bool IsReleasingBirds() const { return _releasingBirds; }

    // How it looks

    void EnableBackpack(bool shown) { _setup.downPoint->SetActive(shown); }
    void InitSoftBody();
    Vec3 GetBackpackPosition(int index) const;
    Vec3 GetBackpackLocalPosition(int index) const;
    /// The world height of the top of the highest item that it shows; none while it shows nothing.
    std::optional<float> SeenTop() const;
    void PlayEffect(const BackpackItem& item);
    GameObject& DownPoint() const { return *_setup.downPoint; }
    const BackPackSettingsSO& Settings() const { return _setup.settings; }

    /// What a worker may pick up from the ground, and the one item it is after.
    OrderedSet<ResourceType> AllowedDroppedResourceTypes;
    Handle<BackpackItem> CurrentSpecificItemToAdd;
    /// Zones serve this carrier so many times faster.
    float DropTakeSpeedMultiplier = 1;

private:
    friend class BackpackItem;

    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// Counts an item into the saved load, or out of it.
    void CountSaved(ResourceType type, bool added) const;

    /// The items that have slots of their own; any further ones are hidden on the top slot.
    int LaidOutCount() const { return std::min(Capacity() + _overLimitItems, Count(_items)); }
    BackpackItem* FindLowestBird() const;
    BackpackItem& MakeInSlot(ResourceType type);
    Routine AddItemsRoutine(ResourceType type, int amount, Vec3 position);
    Routine ReleaseBirdsRoutine();

    Setup _setup;
    std::vector<Handle<BackpackItem>> _items;
    int _baseCapacity = 5000;
    int _capacityAddition = 0;
    int _overLimitItems = 0;  ///< Slots above the base capacity that stay laid out after the endless mode.
    bool _endlessCapacityEnabled = false;
    bool _releasingBirds = false;
};

}  // namespace level
