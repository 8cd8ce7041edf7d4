#pragma once

#include <string_view>

#include "core/kinds/InventoryItemsFlags.h"
#include "core/kinds/RewardedType.h"
#include "core/kinds/SystemLanguage.h"
#include "core/save/OfferRecords.h"
#include "core/save/PlayerRecords.h"
#include "core/save/RanchRecords.h"

// Everything that the save file holds. Names and order are its format. An empty text is one that is not set.

namespace core {

/// Whole seconds since 1970 by the wall clock.
double UnixSecondsNow();

/// One ranch.
struct LevelData {
    int Money = 0;
    bool IsLoadingFirstTime = true;
    float AdsTimeOnLevel = 0;  ///< The clock that rewarded offers go by.
    SharedRecords<AnimalSaveData> Animals;
    SharedRecords<AnimalsManagerSaveData> AnimalsManagers;
    SharedRecords<FeederSaveData> Feeders;
    std::string TutorialStepName;
    int TutorialCounter = 0;
    std::string Quest;
    int QuestIndex = 0;
    std::vector<int> QuestPendingRewards;
    std::vector<std::string> CompletedQuests;
    std::vector<std::string> FailedQuests;
    int BanditsWave = 0;
    float BanditsDelay = 0;
    OrderedMap<std::string, int> WareHouses;  ///< Items by pile id.
    OrderedMap<std::string, float> LastLactationDropTime;
    OrderedMap<std::string, float> LastShearingDropTime;
    OrderedMap<ResourceType, int> PlayerBackpack;
    int MoneyStack = 0;  ///< Waiting at the market.
    int AnimalId = 0;    ///< The next animal's.
    std::vector<int> HouseParts;
    std::vector<std::string> Torches;
    SharedRecords<GoldenNuggetSaveData> GoldenNuggets;
    SharedRecordsBy<std::string, RockHolderSave> RocksData;
    AllPitsSaveData PitsData;
    std::vector<std::string> OpenedMoneyChests;
    core::ConstructionResourcesSaveData ConstructionResourcesSaveData;
    core::BuyZoneSafesSaveData BuyZoneSafesSaveData;
    core::MoneySafeSaveData MoneySafeSaveData;
    core::MoneySafeSaveData GoldenNuggetsChestSaveData;
    SharedRecordsBy<RewardedType, core::DefaultRvSaveData> DefaultRvSaveData;
    core::GoldenPitSaveData GoldenPitSaveData;
    GoldenBootsSaveData BootsSaveData;
    core::SheriffSaveData SheriffSaveData;
    core::DefaultRvSaveData MarketerSaveData;
    core::DefaultRvSaveData FeederWorkerSaveData;
    TraderSaveData TraderData;
    std::shared_ptr<OrderData> CurrentMarketOrder;  ///< The first market's; may be null.
    SharedRecords<OrderData> MarketOrders;          ///< The other markets'.
    SharedRecords<GardenData> Gardens;
    std::vector<std::string> Converters;    ///< The ids of the factories bought.
    OrderedMap<std::string, int> Progress;  ///< How often each progress key was raised.
    SharedRecords<BirdsData> Birds;
    SharedRecords<DurationData> BirdNests;
    SharedRecords<DurationData> BirdIncubators;
    BuildingSaveData BuildingData;
    std::shared_ptr<TrolleyReceiptSaveData> TrolleyReceipt;  ///< Null until its plate makes it.
    StorageSaveData StorageData;
    double LastOfflineIncomeTime = UnixSecondsNow();
    int OfflineIncomeAmount = 0;
    int birdsProducedAmount = 0;
    std::vector<SentQuests> SentQuestsEvents;
    SharedRecords<DailyMissionSaveData> DailyMissionsData;
    /// What each hired hand was carrying, by his id: goods that have left their pile and not yet arrived.
    OrderedMap<std::string, OrderedMap<ResourceType, int>> WorkerBackpacks;
    SharedRecords<GroundItemSaveData> MineOre;  ///< Lying on the mine's floor.

    JSON_MEMBERS(Money, IsLoadingFirstTime, AdsTimeOnLevel, Animals, AnimalsManagers, Feeders, TutorialStepName,
                 TutorialCounter, Quest, QuestIndex, QuestPendingRewards, CompletedQuests, FailedQuests, BanditsWave,
                 BanditsDelay, WareHouses, LastLactationDropTime, LastShearingDropTime, PlayerBackpack, MoneyStack,
                 AnimalId, HouseParts, Torches, GoldenNuggets, RocksData, PitsData, OpenedMoneyChests,
                 ConstructionResourcesSaveData, BuyZoneSafesSaveData, MoneySafeSaveData, GoldenNuggetsChestSaveData,
                 DefaultRvSaveData, GoldenPitSaveData, BootsSaveData, SheriffSaveData, MarketerSaveData,
                 FeederWorkerSaveData, TraderData, CurrentMarketOrder, MarketOrders, Gardens, Converters, Progress,
                 Birds, BirdNests, BirdIncubators, BuildingData, TrolleyReceipt, StorageData, LastOfflineIncomeTime,
                 OfflineIncomeAmount, birdsProducedAmount, SentQuestsEvents, DailyMissionsData, WorkerBackpacks,
                 MineOre);

    core::RvPigSaveData RvPigSaveData;  ///< Never written to the file.

    void DecreaseLastIncomeIncomeTimeByHour() { LastOfflineIncomeTime -= 3600; }
};

/// The whole game. A copy shares its level records with the original.
struct SavedState {
    int level = 0;                 ///< Index into `levelData`.
    int currentSessionIndex = -1;  ///< 0 in the first session.
    int goldNuggets = 0;
    bool rvTicketsActivated = false;  ///< The counter has been revealed.
    int rvTickets = 0;
    bool sheriffBadgesActivated = false;
    int sheriffBadges = 0;
    XpSaveData xpData;
    core::SettingsSaveData SettingsSaveData;
    InventoryItemsFlags playerItems{};
    InventoryItemsFlags lastUsedItem{};
    int _marketOrderCounter = 0;
    bool _feedbackPassed = false;
    core::ReviewSaveData ReviewSaveData;
    std::string playerSkin;
    std::string horseSkin;
    std::string playerHouseSkin;
    std::string trolleySkin;
    std::string workersSkin;
    std::vector<std::string> boughtSkins;
    int analyticsSkinsOpenCounter = 0;
    OrderedMap<std::string, int> analyticsCounters;
    int checkPoint = 0;
    int farmPlowCarUseAmount = 0;
    float playTimer = 0;  ///< Seconds into the current minute of play.
    int playMinutes = 0;
    float collectingMoneyTimer = 0;  ///< Seconds since money was last spent.
    int spentMoneyIndex = 0;
    int refillIndex = 0;
    int watchedRvIndex = 0;
    int watchedHvaRvIndex = 0;
    int watchedInterIndex = 0;
    core::InAppsSaveData InAppsSaveData;
    core::GoldenBabySaveData GoldenBabySaveData;
    RvTicketsTutorialSaveData TicketsTutorialSaveData;
    int settingsPanelOpenIndex = 0;
    int dailyBannerShownFromStartIndex = 0;
    int dailyClaimIndex = 0;
    int dailyBannerShownIndex = 0;
    int shopScrolledToBottomIndex = 0;
    int newOpenedLevel = -1;  ///< The level that the map has yet to reveal.
    std::vector<int> startedLevels;
    bool loadingFromMap = false;
    bool levelsMapTutorPassed = false;
    std::string initialVersion;  ///< Of the game that began this save.
    std::vector<std::string> dailyRewards;
    std::string _lastDailyRewardDay;  ///< "MM-dd": the day of the last claim of the calendar, as old saves have it.
    std::string lastDailyRewardDate;  ///< "yyyy-MM-dd": the same day with its year; empty in old saves.
    bool showDaily = false;
    bool firstLevelBlocked = false;
    RetentionSaveData retentionSaveData;
    DioramaSaveData dioramaSaveData;
    GeneralDailyMissionsSaveData generalDailyMissionsData;
    LevelData grindLevel;
    bool areAllLevelsPassed = false;
    bool isGrindLevel = false;
    bool abHorsesSwitched = false;
    bool abXpProgression = false;
    SystemLanguage lang = SystemLanguage::Unknown;
    SharedRecords<LevelData> levelData;  ///< Grows as levels are reached.

    JSON_MEMBERS(level, currentSessionIndex, goldNuggets, rvTicketsActivated, rvTickets, sheriffBadgesActivated,
                 sheriffBadges, xpData, SettingsSaveData, playerItems, lastUsedItem, _marketOrderCounter,
                 _feedbackPassed, ReviewSaveData, playerSkin, horseSkin, playerHouseSkin, trolleySkin, workersSkin,
                 boughtSkins, analyticsSkinsOpenCounter, analyticsCounters, checkPoint, farmPlowCarUseAmount, playTimer,
                 playMinutes, collectingMoneyTimer, spentMoneyIndex, refillIndex, watchedRvIndex, watchedHvaRvIndex,
                 watchedInterIndex, InAppsSaveData, GoldenBabySaveData, TicketsTutorialSaveData, settingsPanelOpenIndex,
                 dailyBannerShownFromStartIndex, dailyClaimIndex, dailyBannerShownIndex, shopScrolledToBottomIndex,
                 newOpenedLevel, startedLevels, loadingFromMap, levelsMapTutorPassed, initialVersion, dailyRewards,
                 _lastDailyRewardDay, showDaily, firstLevelBlocked, retentionSaveData, dioramaSaveData,
                 generalDailyMissionsData, grindLevel, areAllLevelsPassed, isGrindLevel, abHorsesSwitched,
                 abXpProgression, lang, levelData, lastDailyRewardDate);

    /// No session has been counted yet.
    bool IsEmptySaveGame() const { return currentSessionIndex < 0; }

    /// On one line, as cloud sync takes it.
    std::string ToCompactJson() const;
    std::string ToIndentedJson() const;
    /// Members that the text lacks keep their values, and those it has too many are ignored. Throws
    /// `platform::JsonError` at the first thing that cannot be read or played, keeping the sound values before it.
    void FillFromJson(std::string_view text);
};

}  // namespace core
