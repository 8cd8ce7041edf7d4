#pragma once

#include <string>

#include "core/events/BaseEventSO.h"

// Every channel of the game. Each exists once: `Shared<ProgressEvent>().Invoke(key)`.

namespace animals {
class BaseAnimal;
class BaseBird;
}  // namespace animals

namespace progression {
struct Quest;
struct QuestData;
}  // namespace progression

namespace meta {
class PaintableObject;
}

namespace core {

enum class AnimalType : int;
enum class ResourceType : int;
struct XpItem;

// Progress, tutorial and quests

/// The name of the progress key that gameplay has just reported.
struct ProgressEvent : BaseEventSO<const std::string&> {};
/// The key of the tutorial step whose action the player did.
struct TutorialProgressEvent : BaseEventSO<const std::string&> {};
/// The name of the new current step; empty when the tutorial is over.
struct TutorialStepChangedEvent : BaseEventSO<const std::string&> {};
/// The name of the waiting step that may now begin.
struct TutorialStepManualActivateEvent : BaseEventSO<const std::string&> {};
struct UpdateTutorialCounterEvent : BaseEventSO<> {};
struct QuestStartEventSO : BaseEventSO<> {};
/// Both are none when the quest line is finished.
struct QuestUpdatedEventSO : BaseEventSO<const progression::Quest*, const progression::QuestData*> {};
/// The name of the current quest.
struct OnQuestManTalkedEvent : BaseEventSO<const std::string&> {};

// Experience and upgrades

/// Raised after the XP has been added to the save.
struct OnXpEarnedEvent : BaseEventSO<> {};
/// What the reached level gives; none past the end of the list.
struct OnXpLevelUpEvent : BaseEventSO<const XpItem*> {};
struct HeroUpgradeEvent : BaseEventSO<> {};
struct WorkersUpgradeEvent : BaseEventSO<> {};
/// Whether the change is a temporary boost: true both when it starts and when it ends.
struct ProductionUpgradeEvent : BaseEventSO<bool> {};

// The ranch

/// True when the animal becomes busy, false when it is free again.
struct AnimalBusyEvent : BaseEventSO<animals::BaseAnimal&, bool> {};
struct OnAnimalDisappearEvent : BaseEventSO<animals::BaseAnimal&> {};
struct OnBirdDisappearEvent : BaseEventSO<animals::BaseBird&> {};
/// Whether the gates are open.
struct GatesStateChangedEvent : BaseEventSO<bool> {};
/// Whether the player is now on horseback.
struct PlayerMountEvent : BaseEventSO<bool> {};
/// The player has let go of the animal that he led, which is back where it can be taken again, and is now as a restart
/// leaves him: on foot, with nothing in his hands.
struct PlayerLetGoEvent : BaseEventSO<> {};
/// The player's stack holds no building material any more.
struct OnBuildingItemsDroppedEvent : BaseEventSO<> {};
struct OnBuildingReceiptUpdatedEvent : BaseEventSO<> {};

// Where the player's attention is. The flags are true on entering and false on leaving.

struct PlayerStartedUpgradeEvent : BaseEventSO<> {};
struct PlayerStoppedUpgradeEvent : BaseEventSO<> {};
struct OnPaintingChangedEvent : BaseEventSO<bool> {};
struct PaintableSelectEvent : BaseEventSO<meta::PaintableObject&> {};
struct PlayerExitedPaintModeEvent : BaseEventSO<> {};
struct OnSkinsHouseChangingEvent : BaseEventSO<bool> {};
struct PlayerEnteredSkinHouseEvent : BaseEventSO<> {};
struct PlayerExitedSkinHouseEvent : BaseEventSO<> {};
struct MapVisibilityChangedEvent : BaseEventSO<bool> {};
struct PlayerEnteredMapEvent : BaseEventSO<> {};
struct PlayerExitedMapEvent : BaseEventSO<> {};
/// Whether the player sits in a trolley, riding in to a ranch or out of it.
struct PlayerTrolleyRideEvent : BaseEventSO<bool> {};
struct DioramasVisibilityChangedEvent : BaseEventSO<bool> {};
struct PlayerOpenedDioramasEvent : BaseEventSO<> {};
struct PlayerClosedDioramasEvent : BaseEventSO<> {};

// Counters: what was done and how often, for the daily missions. There is one channel for each action.

/// What went in and what it is to become.
struct ResourcePair {
    ResourceType Type1{};
    ResourceType Type2{};

    bool operator==(const ResourcePair&) const = default;
};

struct IntEvent : BaseEventSO<int> {};
struct MoneyEarnedEvent : IntEvent {};
struct NuggetsEarnedEvent : IntEvent {};
struct AnimalsFedEvent : IntEvent {};
struct BanditCaughtEvent : IntEvent {};
struct PitDugEvent : IntEvent {};

struct ResourceTypeIntEvent : BaseEventSO<ResourceType, int> {};
struct FieldPlowedEvent : ResourceTypeIntEvent {};
struct CellSowedEvent : ResourceTypeIntEvent {};
struct OreExtractedEvent : ResourceTypeIntEvent {};
struct BirdCaughtEvent : ResourceTypeIntEvent {};
struct StallStockedEvent : ResourceTypeIntEvent {};
struct GoodsProducedEvent : ResourceTypeIntEvent {};

struct ResourcePairIntEvent : BaseEventSO<ResourcePair, int> {};
struct ConverterFedEvent : ResourcePairIntEvent {};
struct IncubatorFedEvent : ResourcePairIntEvent {};

struct AnimalTypeIntEvent : BaseEventSO<AnimalType, int> {};
struct LactationHouseEnteredEvent : AnimalTypeIntEvent {};
struct ShearingHouseEnteredEvent : AnimalTypeIntEvent {};
struct DeathHouseEnteredEvent : AnimalTypeIntEvent {};
struct NurseryEnteredEvent : AnimalTypeIntEvent {};
struct AnimalSoldEvent : AnimalTypeIntEvent {};

}  // namespace core
