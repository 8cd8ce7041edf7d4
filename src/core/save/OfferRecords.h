#pragma once

#include "core/save/RanchRecords.h"

// What the save keeps of a ranch's rewarded offers. Names and order are the file's format. Times are readings of the
// ranch's advert clock, `LevelData::AdsTimeOnLevel`, and -1 until they are set; `CurrentIndex` is the step that an
// offer has reached in its list of appearances.

namespace core {

struct DefaultRvSaveData {
    int CurrentIndex = 0;
    bool IsVisible = false;
    bool IsActive = false;  ///< Taken, and its effect runs.
    float ChangeStateTime = -1;

    JSON_MEMBERS(CurrentIndex, IsVisible, IsActive, ChangeStateTime);
};

struct MoneySafeSaveData {
    int CurrentIndex = 0;
    bool IsActive = false;
    float ChangeStateTime = -1;
    bool Completed = false;  ///< The last chest is gone.

    JSON_MEMBERS(CurrentIndex, IsActive, ChangeStateTime, Completed);
};

struct BuyZoneSafeGroupSaveData {
    int NextIndex = 0;
    bool IsActive = false;
    int LastReward = 0;

    JSON_MEMBERS(NextIndex, IsActive, LastReward);
};

struct BuyZoneSafesSaveData {
    int OpenAmount = 0;
    SharedRecordsBy<int, BuyZoneSafeGroupSaveData> MoneySafeGroupsSaveData;

    JSON_MEMBERS(OpenAmount, MoneySafeGroupsSaveData);
};

/// Lasts only as long as the process.
struct RvPigSaveData {
    int CurrentIndex = 0;
    bool IsEnabled = false;  ///< A pig is out.
    float ChangeStateTime = -1;
    int WatchedAmount = 0;
    int FreeRewardClaimedAmount = 0;
};

struct GoldenPitSaveData {
    int CurrentIndex = 0;
    bool IsShowing = false;
    float ChangeStateTime = -1;

    JSON_MEMBERS(CurrentIndex, IsShowing, ChangeStateTime);
};

struct GoldenBootsInstanceSaveData {
    int CurrentIndex = 0;
    bool IsShowing = false;
    float ChangeStateTime = -1;

    JSON_MEMBERS(CurrentIndex, IsShowing, ChangeStateTime);
};

struct GoldenBootsSaveData {
    SharedRecords<GoldenBootsInstanceSaveData> Instances;  ///< One for each pickup.

    JSON_MEMBERS(Instances);
};

struct SheriffSaveData {
    int CurrentIndex = 0;
    bool IsShowing = false;
    bool IsEnabled = false;  ///< Hired.
    int CaughtPrisonersAmount = 0;
    float ChangeStateTime = -1;

    JSON_MEMBERS(CurrentIndex, IsShowing, IsEnabled, CaughtPrisonersAmount, ChangeStateTime);
};

struct ConstructionResourcesSaveData {
    int PickedOnStageIndex = -1;
    float AllowedToShowTime = -1;

    JSON_MEMBERS(PickedOnStageIndex, AllowedToShowTime);
};

}  // namespace core
