#pragma once

#include "core/save/SavedState.h"

namespace core {

/// The player's game: loaded from the data folder on first use, changed in place by every feature, and written whole
/// when someone asks. `SaveFile::Instance().goldNuggets` is the player's; `SaveFile::Instance().money()` is the
/// current ranch's.
///
/// "settings.data" is Base64 of indented JSON. A plain "settings.json" beside it is imported once. A file that cannot
/// be read is never overwritten but kept under a new name.
class SaveFile : public SavedState {
public:
    using LevelData = core::LevelData;
    using BirdsData = core::BirdsData;
    using DurationData = core::DurationData;
    using SentQuests = core::SentQuests;

    static constexpr int kGrindLevelIndex = 16;
    /// In the data folder.
    static constexpr const char* kFileName = "settings.data";

    static SaveFile& Instance();

    SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Writes the file, old or new but never half of each. A failure is logged and answers false.
    bool SaveToDefaultPath();
    /// Takes over the members that the text has, and saves. Throws `platform::JsonError`, with nothing changed, when
    /// any of it is unreadable. Every level record is replaced, so no ranch may be loaded.
    bool OverrideFromJson(std::string_view text);
    /// This process found no save, or one that it could not read in full.
    bool StartedFromDefaults() const { return _startedFromDefaults; }

    /// The current ranch. Changing `level` or `isGrindLevel` takes effect with `CreateCachedLevelData`, at the next
    /// level's start.
    LevelData& GetLevelData();
    void CreateCachedLevelData();
    int GetLevelIndex() const { return isGrindLevel ? kGrindLevelIndex : level; }
    /// Counted from 1, except for the grind level.
    std::string GetLevelIndexAnalytics() const;

    /// 0 for a key that was never raised on this ranch.
    int GetProgress(std::string_view key);
    void AddProgress(const std::string& key);

    void AddToPlayer(ResourceType type);
    void RemoveFromPlayer(ResourceType type);
    /// A hired hand's load, by his id.
    void AddToWorker(const std::string& worker, ResourceType type);
    void RemoveFromWorker(const std::string& worker, ResourceType type);
    void AddToWarehouse(const std::string& id);
    void RemoveFromWarehouse(const std::string& id);

    /// Of every ranch, the grind level's too.
    void ClearDailyMissions();
    /// "1" the first time for a key, then "2".
    std::string UpdateAnalyticsCounterAndReturnValue(const std::string& key);

    // The current ranch's members.

    auto& animals() { return GetLevelData().Animals; }
    auto& animalsManagers() { return GetLevelData().AnimalsManagers; }
    auto& feeders() { return GetLevelData().Feeders; }
    auto& animalId() { return GetLevelData().AnimalId; }
    auto& lastLactationDropTime() { return GetLevelData().LastLactationDropTime; }
    auto& lastShearingDropTime() { return GetLevelData().LastShearingDropTime; }
    auto& birds() { return GetLevelData().Birds; }
    auto& birdNests() { return GetLevelData().BirdNests; }
    auto& birdIncubators() { return GetLevelData().BirdIncubators; }
    auto& birdsProducedAmount() { return GetLevelData().birdsProducedAmount; }

    auto& money() { return GetLevelData().Money; }
    auto& moneyStack() { return GetLevelData().MoneyStack; }
    auto& _progress() { return GetLevelData().Progress; }
    auto& isNewLevelLoadingFirstTime() { return GetLevelData().IsLoadingFirstTime; }
    auto& wareHouses() { return GetLevelData().WareHouses; }
    auto& playerBackpack() { return GetLevelData().PlayerBackpack; }
    auto& workerBackpacks() { return GetLevelData().WorkerBackpacks; }
    auto& storageData() { return GetLevelData().StorageData; }
    auto& gardenDatas() { return GetLevelData().Gardens; }
    auto& converters() { return GetLevelData().Converters; }
    auto& _currentOrder() { return GetLevelData().CurrentMarketOrder; }
    auto& marketOrders() { return GetLevelData().MarketOrders; }
    auto& traderData() { return GetLevelData().TraderData; }
    auto& buildingData() { return GetLevelData().BuildingData; }
    auto& _houseParts() { return GetLevelData().HouseParts; }
    auto& trolleyReceipt() { return GetLevelData().TrolleyReceipt; }
    auto& banditsWave() { return GetLevelData().BanditsWave; }
    auto& banditsDelay() { return GetLevelData().BanditsDelay; }
    auto& goldenNuggets() { return GetLevelData().GoldenNuggets; }
    auto& pitsData() { return GetLevelData().PitsData; }
    auto& rocksData() { return GetLevelData().RocksData; }
    auto& torches() { return GetLevelData().Torches; }
    auto& mineOre() { return GetLevelData().MineOre; }

    auto& tutorialStepName() { return GetLevelData().TutorialStepName; }
    auto& tutorialCounter() { return GetLevelData().TutorialCounter; }
    auto& quest() { return GetLevelData().Quest; }
    auto& questIndex() { return GetLevelData().QuestIndex; }
    auto& questPendingRewards() { return GetLevelData().QuestPendingRewards; }
    auto& completedQuests() { return GetLevelData().CompletedQuests; }
    auto& failedQuests() { return GetLevelData().FailedQuests; }
    auto& sentQuestsEvents() { return GetLevelData().SentQuestsEvents; }
    auto& dailyMissionsData() { return GetLevelData().DailyMissionsData; }

    auto& adsTimeOnLevel() { return GetLevelData().AdsTimeOnLevel; }
    auto& defaultRvSaveData() { return GetLevelData().DefaultRvSaveData; }
    auto& openedMoneyChests() { return GetLevelData().OpenedMoneyChests; }
    auto& moneySafeSaveData() { return GetLevelData().MoneySafeSaveData; }
    auto& buyZoneSafesSaveData() { return GetLevelData().BuyZoneSafesSaveData; }
    auto& goldenNuggetsChestSaveData() { return GetLevelData().GoldenNuggetsChestSaveData; }
    auto& constructionResourcesSaveData() { return GetLevelData().ConstructionResourcesSaveData; }
    auto& goldenPitSaveData() { return GetLevelData().GoldenPitSaveData; }
    auto& bootsSaveData() { return GetLevelData().BootsSaveData; }
    auto& sheriffSaveData() { return GetLevelData().SheriffSaveData; }
    auto& marketerSaveData() { return GetLevelData().MarketerSaveData; }
    auto& rvPigSaveData() { return GetLevelData().RvPigSaveData; }
    auto& feederWorkerSaveData() { return GetLevelData().FeederWorkerSaveData; }

    // Not saved.

    float sessionPlayTime = 0;    ///< Unscaled seconds of play in this process.
    int nextSessionShotTime = 5;  ///< The minute of play at which the session's length is next reported.
    float overallBoost = 0;       ///< Percent added to every production boost while a bonus runs.

    /// In the order that the settings window offers them.
    static std::vector<SystemLanguage> AvailableLanguages();

private:
    bool ImportPlainFile();
    bool LoadFromBase64();
    void OnAfterLoad();

    std::shared_ptr<LevelData> _cachedLevelData;
    /// Whether the ranch loaded last is the grind level. A plate that chooses another ranch leaves the record of this
    /// one in use until that one loads, so that what goes on meanwhile is kept where it belongs.
    bool _cachedIsGrindLevel = false;
    bool _startedFromDefaults = false;
    bool _unreadableFileInPlace = false;  ///< It must be moved before anything is written there.
    bool _importedFileInPlace = false;    ///< It goes once its content is safely written.
};

}  // namespace core
