/*
 * Guards the save format and the ways a save can fail to load or to be written. The file is
 * settings.data, JSON in Base64, and a plain settings.json beside it takes precedence. Loading
 * happens on the first access to the save after a Restart, so a test restarts, puts files in the
 * folder and then reads Save(). Saving goes through a draft file, which lets a test block writes
 * without touching the save itself.
 */
#include "core/save/SaveFile.h"

#include "platform/Application.h"
#include "platform/Base64.h"
#include "platform/Json.h"
#include "support/ServicesTest.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Any difference here is a change of the file format.
constexpr const char* kFirstSave =
#include "core/save/FirstSave.inc"
    ;

class SaveFileTest : public support::ServicesTest {
protected:
    static SaveFile& Save() { return SaveFile::Instance(); }

    // The file is written after the restart and before anyone calls Save(), because that first
    // call loads it. A call in between would start from whatever was there before.
    void StartWith(const std::string& json) {
        Restart();
        folder.Write("settings.data", platform::EncodeBase64(json));
    }
    // Throws if the file is not valid Base64, which fails the test at once.
    std::string SavedJson() const { return platform::DecodeBase64(folder.Read("settings.data")).value(); }

    /// A folder where the draft would go makes every write fail, whoever runs the test.
    void BlockWrites() const { fs::create_directory(folder / "settings.data.tmp"); }
    void AllowWrites() const { fs::remove(folder / "settings.data.tmp"); }
};

TEST_F(SaveFileTest, FirstStartWritesTheFormatsDefaults) {
    // This first access also writes the file, so it has to come before SavedJson.
    EXPECT_TRUE(Save().StartedFromDefaults());
    EXPECT_EQ(SavedJson(), kFirstSave);
    EXPECT_EQ(Save().lang, SystemLanguage::English);
    EXPECT_EQ(Save().initialVersion, platform::Application::BuiltVersion());
}

TEST_F(SaveFileTest, EveryKindOfValueSurvivesARestart) {
    Save().AddProgress("Market");
    Save().AddToPlayer(ResourceType::ChildCow);
    Save().playerItems = InventoryItemsFlags::Shovel | InventoryItemsFlags::Lasso;
    // Letters outside ASCII and escaped quotes have to come through the text unchanged.
    Save().playerSkin = "Żółw \"1\"";
    Save()._currentOrder() = std::make_shared<OrderData>(OrderData{ResourceType::Milk, 2, 0.1f});
    AddRecord(Save().goldenNuggets())->SetPosition({1, 2, 3});
    RecordAt(Save().defaultRvSaveData(), RewardedType::FeedAll)->IsActive = true;
    RecordAt(Save().buyZoneSafesSaveData().MoneySafeGroupsSaveData, 7)->LastReward = 80;
    // This member is not part of the saved text: it is 0 again after the restart, although both
    // JSON texts are equal.
    Save().rvPigSaveData().WatchedAmount = 1;

    const std::string json = Save().ToCompactJson();
    // Enum values used as map keys are written by name and integer keys as strings, but the
    // order's Type and the item flags are plain numbers. The float 0.1 must stay short and not
    // show its binary rounding.
    for (const char* piece : {R"("Progress":{"Market":1})", R"("PlayerBackpack":{"ChildCow":1})", R"("playerItems":5)",
                              R"({"Type":3,"Amount":2,"Duration":0.1,"PassedTime":0.0})", R"("Position":[1.0,2.0,3.0])",
                              R"({"FeedAll":{"CurrentIndex":0)", R"({"7":{"NextIndex":0)"}) {
        EXPECT_THAT(json, HasSubstr(piece));
    }

    ASSERT_TRUE(Save().SaveToDefaultPath());
    Restart();
    EXPECT_EQ(Save().ToCompactJson(), json);
    EXPECT_EQ(Save().rvPigSaveData().WatchedAmount, 0);
    EXPECT_FALSE(Save().StartedFromDefaults());
}

TEST_F(SaveFileTest, MissingUnknownAndNullMembersKeepTheirDefaults) {
    StartWith(
        R"({"level": 1, "moon": [{}], "xpData": null, "grindLevel": null, "SettingsSaveData": {"GraphicsLevel": 2},
                  "levelData": [null, {"Money": 70, "Progress": null, "MarketOrders": [null], "Animals": null}]})");
    // Level is 1, so the current ranch is the second entry of levelData. The null entry before it
    // must keep its place, or the index would point at the wrong ranch.
    EXPECT_EQ(Save().money(), 70);
    EXPECT_TRUE(Save().isNewLevelLoadingFirstTime());
    EXPECT_EQ(Save().xpData.HeroName, "Greenhorn");
    EXPECT_TRUE(Save().SettingsSaveData.MusicEnabled);
    // A null in a list of pointers is replaced by a default object, so code that follows the
    // pointer needs no check.
    EXPECT_NE(Save().levelData.at(0), nullptr);
    EXPECT_NE(Save().marketOrders().at(0), nullptr);
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(SaveFileTest, EachUnreadableSaveIsKeptUnderANewName) {
    // The first two files are stored as they are and fail before any JSON is parsed. The rest are
    // encoded, and they are cut short, hold a wrong type or a number out of range, or nest 100,000
    // arrays, which could exhaust the stack of a recursive reader even under an unknown name.
    std::vector<std::string> files = {"not base64!", ""};
    for (const std::string& json : std::vector<std::string>{
             R"({"level": 1, "rvTick)", "null", R"({"level": "two"})", R"({"level": -1})", R"({"level": 2000000000})",
             R"({"playTimer": 1e300})", R"({"levelData": [{"PlayerBackpack": {"Milk": 2000000000}}]})",
             R"({"levelData": [{"GoldenNuggets": [{"Position": [1]}]}]})",
             "{\"moon\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
        files.push_back(platform::EncodeBase64(json));
    }

    for (const std::string& file : files) {
        Restart();
        folder.Write("settings.data", file);
        EXPECT_TRUE(Save().StartedFromDefaults());
        EXPECT_TRUE(Save().playerBackpack().empty());
        // The defaults are written at once, and a level that was refused, such as 2000000000, has
        // not slipped into them.
        EXPECT_THAT(SavedJson(), StartsWith("{\n  \"level\": 0,"));
    }
    // The copies are numbered from 1 in the order they failed, byte for byte as they were, so a
    // later bad save does not overwrite an earlier one.
    for (int n = 0; n < Count(files); ++n) {
        EXPECT_EQ(folder.Read("settings.data.unreadable-" + std::to_string(n + 1)), files[n]);
    }
}

TEST_F(SaveFileTest, WhatCameBeforeABadValueIsNotLost) {
    // The nuggets come before the faulty levelData and are kept. Compare the plain file below,
    // whose readable values are dropped because a good save is there to use instead.
    StartWith(R"({"goldNuggets": 40, "levelData": 5})");
    EXPECT_EQ(Save().goldNuggets, 40);
}

TEST_F(SaveFileTest, FailedSaveIsReportedAndLeavesTheOldOne) {
    StartWith(R"({"goldNuggets": 1})");
    Save().goldNuggets = 2;
    BlockWrites();
    EXPECT_FALSE(Save().SaveToDefaultPath());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("not saved")));
    // Loading did not rewrite the file, so its text is still exactly the one given, without the
    // other members.
    EXPECT_EQ(SavedJson(), R"({"goldNuggets": 1})");
}

TEST_F(SaveFileTest, PlainFileWinsAndGoesOnlyOnceItIsWritten) {
    StartWith(R"({"goldNuggets": 1, "rvTickets": 1})");
    folder.Write("settings.json", R"({"goldNuggets": 9})");
    BlockWrites();
    EXPECT_EQ(Save().goldNuggets, 9);
    // The plain file replaces the save and is not merged with it, so the ticket in settings.data
    // does not count.
    EXPECT_EQ(Save().rvTickets, 0);
    // As long as writing fails, the plain file holds the sole copy of its values and must stay.
    // The next successful save removes it.
    EXPECT_TRUE(fs::exists(folder / "settings.json"));

    AllowWrites();
    Save().SaveToDefaultPath();
    EXPECT_FALSE(fs::exists(folder / "settings.json"));
    EXPECT_THAT(SavedJson(), HasSubstr("\"goldNuggets\": 9"));
}

TEST_F(SaveFileTest, UnreadablePlainFileDoesNotReplaceAGoodSave) {
    StartWith(R"({"goldNuggets": 1})");
    folder.Write("settings.json", R"({"rvTickets": 9, "level": []})");
    EXPECT_EQ(Save().goldNuggets, 1);
    EXPECT_EQ(Save().rvTickets, 0);
    EXPECT_TRUE(fs::exists(folder / "settings.json.unreadable-1"));
}

TEST_F(SaveFileTest, OverrideIsAllOrNothingAndReplacesLists) {
    Save().rvTickets = 3;
    Save().AddProgress("Local");
    const std::string before = Save().ToCompactJson();
    // The levelData is fine and the fault comes later, in lang. Nothing may be applied before the
    // whole text has been read.
    EXPECT_THROW(Save().OverrideFromJson(R"({"levelData": [{"Money": 5}], "lang": {}})"), platform::JsonError);
    EXPECT_EQ(Save().ToCompactJson(), before);

    EXPECT_TRUE(Save().OverrideFromJson(R"({"levelData": [{"Progress": {"Cloud": 2}}]})"));
    EXPECT_EQ(Save().GetProgress("Cloud"), 2);
    // The given list replaces the old one as a whole, so Local is gone, while tickets, which the
    // text does not name, stay at 3. The result is also saved without a further call.
    EXPECT_EQ(Save().GetProgress("Local"), 0);
    EXPECT_EQ(Save().rvTickets, 3);
    EXPECT_THAT(SavedJson(), HasSubstr("Cloud"));
}

TEST_F(SaveFileTest, CurrentRanchChangesOnlyWhenALevelStarts) {
    Save().AddToWarehouse("milk");
    Save().level = 3;
    // Setting the level does not switch the ranch: the milk is still found, because the current
    // ranch is remembered until CreateCachedLevelData.
    EXPECT_EQ(Save().wareHouses().At("milk"), 1);
    Save().RemoveFromWarehouse("milk");
    // The first removal brings the count to zero and erases the entry, and the second finds
    // nothing and does no harm.
    Save().RemoveFromWarehouse("milk");
    EXPECT_TRUE(Save().wareHouses().empty());

    Save().CreateCachedLevelData();
    // The list grows to four entries so that index 3 exists. The index for analytics counts from
    // one, hence 4.
    ASSERT_EQ(Count(Save().levelData), 4);
    EXPECT_EQ(&Save().GetLevelData(), Save().levelData[3].get());
    EXPECT_EQ(Save().GetLevelIndexAnalytics(), "4");

    Save().isGrindLevel = true;
    EXPECT_EQ(&Save().GetLevelData(), Save().levelData[3].get()) << "the grind level has not started";
    // The analytics index follows the flag at once, whereas the ranch data waits for the next
    // CreateCachedLevelData.
    EXPECT_EQ(Save().GetLevelIndexAnalytics(), "16");
    Save().CreateCachedLevelData();
    EXPECT_EQ(&Save().GetLevelData(), &Save().grindLevel);
}

}  // namespace
}  // namespace core
