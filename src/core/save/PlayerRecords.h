#pragma once

#include <string>
#include <vector>

#include "core/json/JsonMembers.h"

// What the save keeps of the player, whichever the ranch. Names and order are the file's format.

namespace core {

/// The hero's experience. Speeds and boosts are bonuses in percent.
struct XpSaveData {
    float XP = 0;
    std::string HeroName = "Greenhorn";
    int Level = 0;
    float PlayerSpeed = 0;
    int PlayerCapacity = 0;
    int PlayerProfit = 0;
    float BoostAnimals = 0;
    float BoostPlants = 0;
    float BoostBirds = 0;
    float WorkersSpeed = 0;

    JSON_MEMBERS(XP, HeroName, Level, PlayerSpeed, PlayerCapacity, PlayerProfit, BoostAnimals, BoostPlants, BoostBirds,
                 WorkersSpeed);
};

struct SettingsSaveData {
    bool MusicEnabled = true;
    bool SoundsEnabled = true;
    bool VibrationsEnabled = true;
    int GraphicsLevel = 0;  ///< 0 eco, 1 normal, 2 high.
    bool HasAutoSetGraphics = false;
    std::vector<float> AverageFPS;  ///< Minute by minute, until the graphics level is chosen.

    JSON_MEMBERS(MusicEnabled, SoundsEnabled, VibrationsEnabled, GraphicsLevel, HasAutoSetGraphics, AverageFPS);
};

struct ReviewSaveData {
    bool Rated = false;
    int ShownCount = 0;
    float NextShowPlayTime = -1;  ///< Seconds of total play; negative until set.

    JSON_MEMBERS(Rated, ShownCount, NextShowPlayTime);
};

/// The local date of the day before today, as "yyyy-MM-dd".
std::string YesterdayText();

/// One purchase from the store, as the game granted it.
struct PurchaseRecord {
    std::string ProductId;
    std::string TransactionId;  ///< The store's; "restore" for what a restore granted.
    bool Granted = false;       ///< Paid and saved, but granted only once a card of its product is bound.

    JSON_MEMBERS(ProductId, TransactionId, Granted);
};

struct InAppsSaveData {
    bool ShopButtonUnlocked = false;
    bool StarterPackSaleActive = false;
    bool NoAdsBought = false;
    bool StarterPackBought = false;
    bool StarterPackButtonUnlocked = false;
    bool StarterPackEnded = false;
    std::string StarterPackEndDateTime;  ///< UTC, "yyyy-MM-dd HH:mm:ss".
    float StarterPackTimeLeft = 0;
    int ShowNoAdsOfferInterstitialIndex = 1;
    std::string LastNoAdsOfferDate = YesterdayText();
    bool RvTicketsTutorReached = false;  ///< This and the next only keep their places in the file.
    bool RvTicketsTutorCompleted = false;
    int ShowRvTicketsOfferRewardedIndex = -1;
    std::vector<PurchaseRecord> Purchases;  ///< Every purchase ever taken from the store, in order.

    JSON_MEMBERS(ShopButtonUnlocked, StarterPackSaleActive, NoAdsBought, StarterPackBought, StarterPackButtonUnlocked,
                 StarterPackEnded, StarterPackEndDateTime, StarterPackTimeLeft, ShowNoAdsOfferInterstitialIndex,
                 LastNoAdsOfferDate, RvTicketsTutorReached, RvTicketsTutorCompleted, ShowRvTicketsOfferRewardedIndex,
                 Purchases);
};

struct GoldenBabySaveData {
    bool ShownOnce = false;

    JSON_MEMBERS(ShownOnce);
};

struct RvTicketsTutorialSaveData {
    bool RvTicketsTutorReached = false;
    bool RvTicketsTutorCompleted = false;

    JSON_MEMBERS(RvTicketsTutorReached, RvTicketsTutorCompleted);
};

struct RetentionSaveData {
    NeverNullText InstallDate;   ///< "yyyy-MM-dd"
    int LastSentRetention = -1;  ///< Days since then.

    JSON_MEMBERS(InstallDate, LastSentRetention);
};

struct DioramaSaveData {
    bool Unlocked = false;
    int OpenedDioramas = 0;
    int CurrentOpenedParts = 0;
    int CurrentBadgesUsed = 0;
    bool SkinsTabNewPin = false;
    int SkinPackNewPinIndex = -1;
    bool SkinsTutorialReached = false;
    bool SkinsTutorialCompleted = false;

    JSON_MEMBERS(Unlocked, OpenedDioramas, CurrentOpenedParts, CurrentBadgesUsed, SkinsTabNewPin, SkinPackNewPinIndex,
                 SkinsTutorialReached, SkinsTutorialCompleted);
};

struct GeneralDailyMissionsSaveData {
    bool Unlocked = false;
    std::string UpdateMissionsDateTime;  ///< The local date of the next reset, "yyyy-MM-dd".

    JSON_MEMBERS(Unlocked, UpdateMissionsDateTime);
};

}  // namespace core
