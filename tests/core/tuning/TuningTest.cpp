/*
 * Checks the economy data from both of its sources: the YAML content of the ranches and a table of
 * prices that the remote config can replace. ReadCSV parses the table and writes what differs into
 * the shared tuning assets, and HasBalanceChanged then tells whether there was a difference. Other
 * tests parse small assets from text and ask them about the current save, since progress, test
 * flags and the level decide the answers. Because assets and save are shared state, a test that
 * needs new content restarts the services first.
 */
#include "core/tuning/Tuning.h"

#include "core/balance/BalanceTable.h"
#include "core/balance/BalanceTableLoader.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/tuning/BanditsSettingsSO.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/OfflineIncomeProgressListSO.h"
#include "core/tuning/ProductionSettings.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TownSettings.h"
#include "core/tuning/TraderSettingsSO.h"
#include "engine/content/Content.h"
#include "support/ServicesTest.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TuningTest : public support::ServicesTest {
protected:
    // Looks the ranch up on every call, so after a Restart it reads the new assets and not a
    // reference kept from before.
    static const TuningAssets& Ranch(std::string_view name) { return Shared<Tuning>().Ranch(name); }
    static std::vector<int> TexasCosts(std::string_view key) {
        // GetItem gives null for an unknown key, so this is for keys that Texas is known to have.
        return Ranch("texas").Get<PriceListSO>().GetItem(key)->Costs;
    }
    template <class Asset>
    static Asset Parse(std::string_view yaml) {
        // The file name is just a label for error messages. The content comes from the argument.
        return ContentNode::Parse(yaml, "asset.yaml").As<Asset>();
    }

    /// A table with one level's block, which has these rows after its three leading ones.
    static std::string Table(std::initializer_list<std::string_view> rows) {
        // Rows are split by @ and cells by commas. Without line breaks or quotes the table can be
        // put into a JSON string as it is.
        std::string text = "TEXAS,,@ name,cost,setting@ at the start,100,";
        for (const std::string_view row : rows) text.append("@ ").append(row);
        return text;
    }
};

TEST_F(TuningTest, BuiltInTableHoldsTheShippedEconomy) {
    const BalanceTable table = CsvReaderHelper::ReadTable(Ruvel::EconomyTestsPrices());
    EXPECT_THAT(table.StartingMoney, ElementsAre(100, 6000, 10000, 10000, 9000, 20000));
    EXPECT_THAT(table.BanditRewards, ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(Count(table.SkinsPrices), 18);
    EXPECT_EQ(Count(table.MarketPrices), 5);
    EXPECT_EQ(Count(table.ProductionHouses), 4);
    EXPECT_EQ(Count(table.DeathHouses), 3);
    EXPECT_EQ(Count(table.Factories), 1);
    EXPECT_EQ(Count(table.Gardens), 2);
    ASSERT_EQ(Count(table.LevelPrices), 6);
    EXPECT_THAT(table.LevelPrices[0].At("Cow Manager Upgrade"), ElementsAre(0, 60, 450, 600));
    // The last level has starting money but no prices yet, so the two lists are equally long while
    // this entry is empty.
    EXPECT_TRUE(table.LevelPrices[5].empty());
    EXPECT_EQ(table.MerchantPrices.at(4).At("Bear head").Amount, 4);
    ASSERT_EQ(Count(table.MarketSettings.at(0).Items), 4);
    EXPECT_THAT(table.MarketSettings[0].Items[1].ItemAmounts,
                ElementsAre(ItemAmounts{0, {4, 6}}, ItemAmounts{10, {6, 8}}));
    EXPECT_TRUE(table.MarketSettings.at(1).Items.empty());
}

TEST_F(TuningTest, RanchesAgreeWithTheBuiltInTableAndHaveAllItsKeys) {
    BalanceTableLoader::ReadCSV(Ruvel::EconomyTestsPrices());
    // No change means that the YAML of the ranches and the built-in table hold the same numbers.
    // Whoever edits one of them has to edit the other.
    EXPECT_FALSE(BalanceTableLoader::HasBalanceChanged());

    const BalanceTable table = CsvReaderHelper::ReadTable(Ruvel::EconomyTestsPrices());
    const std::vector<Level>& levels = Shared<Tuning>().Global().Get<LevelListSO>().Levels;
    for (int n = 0; n < Count(levels); ++n) {
        // Prices are matched to levels by position, so a level that is not tuned is skipped but
        // still takes up its index.
        if (!levels[n].isTuned) continue;
        for (const auto& [key, costs] : table.LevelPrices.at(n)) {
            // A price whose key the ranch lacks is ignored when the table is applied, so a
            // misspelt name would otherwise go unnoticed.
            EXPECT_TRUE(Ranch(levels[n].name).Get<PriceListSO>().GetItem(key)) << levels[n].name << ": " << key;
        }
    }
}

TEST_F(TuningTest, EveryRanchOfTheCampaignEarnsWhileThePlayerIsAwayByWhatCanBeBoughtThere) {
    for (const Level& level : Shared<Tuning>().Global().Get<LevelListSO>().Levels) {
        if (!level.isTuned) continue;
        SCOPED_TRACE(level.name);
        // Find returns null for a missing asset where Get throws, so the failure is reported
        // together with the level's name.
        const auto* income = Ranch(level.name).Find<OfflineIncomeProgressListSO>();
        ASSERT_TRUE(income);
        EXPECT_GT(income->MaxAmount, 0);
        EXPECT_GT(income->GetHourAmount(100), 0);
        EXPECT_FALSE(income->List.empty());
        for (const std::string& key : income->List) {
            // Income depends on what the player has bought, so a key without a price could never
            // add to it.
            EXPECT_TRUE(Ranch(level.name).Get<PriceListSO>().GetItem(key)) << key << " is never bought";
        }
    }
}

TEST_F(TuningTest, TableFromTheRemoteConfigFileOverwritesEveryKindOfAsset) {
    // A row ending in a colon opens a section, and inside the building sections a row without
    // values names the building for the rows below it. That is why Duration can occur twice with
    // different meanings. The faulty, doubled and unknown rows are there to show that they do not
    // spoil their neighbours.
    const std::string table = Table({
        "Storage #1,9,",
        "Storage,1,",
        "Storage #1,2,",
        "Storage,oops,",
        "Storage, 3 ,",
        "Moon Base,5,",
        "Market prices:,,",
        "Milk,7,",
        "milk,8,",
        "Sell horses,600,",
        "The merchant pays money:,,",
        "Meat,999,11",
        "Nugget reward for capturing bandits:,,",
        "reward,4,",
        "Factories settings:,,",
        "Lactation House Upgrade,,",
        "Duration,,1.5",
        "Item drop,,2",
        "Death House Upgrade,,",
        "Production duration,,9",
        "Items,,1",
        "Overall Production Items,,30",
        "Factory Pumpkin Upgrade,,",
        "Input amount,,3",
        "Output amount,,2",
        "Duration,,8",
        "Gardens Settings:,,",
        "Garden Pumpkin Upgrade,,",
        "From,,2",
        "To,,3",
        "Market Settings:,,",
        "Customer animation speed,,2",
    });
    folder.Write("remote.json", "{\"S_ECONOMY_TESTS_PRICES\": \"" + table + "\"}");
    options.remoteConfig = folder / "remote.json";
    // The config file is read by the restarted services, so both the file and the option have to
    // be set before this.
    Restart();

    // With true the table is compared but not applied: a change is reported, yet Storage still
    // costs 1100. The second call, without it, writes the values.
    BalanceTableLoader::ReadCSV(Ruvel::EconomyTestsPrices(), true);
    EXPECT_TRUE(BalanceTableLoader::HasBalanceChanged());
    EXPECT_THAT(TexasCosts("Storage"), ElementsAre(1100));

    BalanceTableLoader::ReadCSV(Ruvel::EconomyTestsPrices());
    const TuningAssets& texas = Ranch("texas");
    // The oops row is skipped, the spaces around 3 are ignored and the 9 leaves no trace. The
    // three costs replace the old list, even though that had one entry.
    EXPECT_THAT(TexasCosts("Storage"), ElementsAre(1, 2, 3));
    EXPECT_FALSE(texas.Get<PriceListSO>().GetItem("Moon Base"));
    // Names are matched by exact case, so the 8 in the row for milk does not replace the 7 for
    // Milk.
    EXPECT_EQ(texas.Get<MarketSettingsSO>().Find(ResourceType::Milk)->Cost, 7);
    EXPECT_EQ(texas.Get<MarketSettingsSO>().HorseCost, 600);
    EXPECT_EQ(texas.Get<MarketSettingsSO>().CustomerAnimationSpeed, 2);
    // For the merchant the amount is taken from the third column, so 11 counts and not 999.
    EXPECT_EQ(texas.Get<TraderSettingsSO>().ArrivalsData.at(1).Needs.At(ResourceType::Meat).Amount, 11);
    // One value in the table replaces the first duration and leaves the others as they were,
    // unlike the prices, where the list is exchanged. The items of the death house behave the same
    // way.
    EXPECT_THAT(texas.Get<ProductionHouseSettingsSO>("Lactation House Upgrade").Durations,
                ElementsAre(1.5, 45, 55, 70));
    EXPECT_THAT(texas.Get<DeathHouseProductionSettingsSO>("Death House Upgrade").Items, ElementsAre(30, 17, 20));
    EXPECT_EQ(texas.Get<FactorySettingsSO>("Factory Pumpkin Upgrade").InputAmount, 3);
    // The range is put together from two rows, From and To.
    EXPECT_EQ(texas.Get<GardenSettingsSO>("Garden Pumpkin Upgrade").RipeDurationRange, (FloatRange{2, 3}));
    // The first reward belongs to the first ranch that has bandits.
    EXPECT_EQ(Ranch("arizona").Get<BanditsSettingsSO>().Waves.back().Bandits.back().Reward, 4);
}

TEST_F(TuningTest, TableThatIsEmptyOrCutShortChangesNothing) {
    for (const std::string& text :
         {std::string(), std::string("TEXAS"), std::string(",,"), Table({"Storage,1,", "Milk"})}) {
        BalanceTableLoader::ReadCSV(text);
        EXPECT_FALSE(BalanceTableLoader::HasBalanceChanged()) << text;
        EXPECT_THAT(TexasCosts("Storage"), ElementsAre(1100));
        EXPECT_FALSE(Shared<Tuning>().Global().Get<LevelSettingsSO>().LevelMoney.empty());
    }
}

TEST_F(TuningTest, RanchNeedsOnlyContentAndItsMistakesNameTheLine) {
    folder.Write("content/levels.yaml", "levels: [utah, ohio]\ngrindLevel: ohio");
    const auto load = [&](std::string_view tuning) -> const Tuning& {
        folder.Write("content/ranches/utah/tuning.yaml", tuning);
        Restart();
        // The content has to be provided after the restart and before the first use of Tuning,
        // which is built from it.
        Provide<Content>(std::make_unique<Content>(folder / "content"));
        return Shared<Tuning>();
    };
    EXPECT_EQ(load("prices: {main: {Well: [5]}}").Ranch("utah").Get<PriceListSO>().GetItemsCount(), 1);
    // Ohio is listed as a level but has no tuning file, so the lookup gives null and the other
    // ranch still loads.
    EXPECT_FALSE(Shared<Tuning>().FindRanch("ohio"));
    EXPECT_THROW(Ranch("utah").Get<GardenSettingsSO>("Corn"), ContentError);

    for (const char* broken : {"\nprizes: {}", "prices:\n  main: {Well: []}", "storage:\n  Milkshake: [5]",
                               "houses:\n  Shed: {durations: [1, 2], items: [1]}"}) {
        EXPECT_THAT([&] { load(broken); }, ThrowsMessage<ContentError>(HasSubstr("utah/tuning.yaml:2: "))) << broken;
    }
}

TEST_F(TuningTest, EachPurchaseHasItsConditionAndTheLastHoldsForTheRest) {
    const auto unlocks =
        Parse<UnlockListSO>("main: {Yard: [{}, A, {progress: B, level: 2}], Shed: [{progress: C, level: 0}]}");
    // Raising Yard stands for a purchase and moves on to the next condition. After the first, A is
    // needed. After the second, B must reach 2, so one B is not enough. The third purchase runs
    // past the list, the last condition stays in force, and the second B fulfils it.
    const std::pair<const char*, bool> steps[] = {{"Yard", false}, {"A", true},     {"Yard", false},
                                                  {"B", false},    {"Yard", false}, {"B", true}};
    EXPECT_TRUE(unlocks.HasCondition("Yard", false));
    for (const auto& [raised, isUnlocked] : steps) {
        SaveFile::Instance().AddProgress(raised);
        EXPECT_EQ(unlocks.HasCondition("Yard", false), isUnlocked) << raised;
    }
    EXPECT_FALSE(unlocks.HasCondition("Shed", true));
    // A key without a list has no condition to meet.
    EXPECT_TRUE(unlocks.HasCondition("Unlisted", true));
}

TEST_F(TuningTest, AbFlagsChooseOnlyListsThatExist) {
    // Both flags are on, yet a missing list falls back to main. When both lists exist,
    // abHorsesSwitched decides, hence 3.
    SaveFile::Instance().abHorsesSwitched = SaveFile::Instance().abXpProgression = true;
    const auto cost = [](const std::string& others) {
        return Parse<PriceListSO>("main: {A: [1]}\n" + others).GetItem("A")->Costs.at(0);
    };
    EXPECT_EQ(cost(""), 1);
    EXPECT_EQ(cost("abXpProgression: {A: [2]}"), 2);
    EXPECT_EQ(cost("abXpProgression: {A: [2]}\nabHorsesSwitched: {A: [3]}"), 3);
}

TEST_F(TuningTest, CampaignStartsOverPastItsEndUnlessGrinding) {
    const auto levels = Parse<LevelListSO>("{levels: [a, b], grindLevel: g, abHorsesSwitchedFirstLevel: h}");
    SaveFile& save = SaveFile::Instance();
    // Two levels have the indexes 0 and 1, so 2 is just past the end.
    save.level = 2;
    save.isGrindLevel = true;
    // GetLevel also writes to the save. While grinding it marks the campaign as passed but keeps
    // the level, and without the flag it sets the level back to 0.
    EXPECT_EQ(levels.GetLevel(), "g");
    EXPECT_TRUE(save.areAllLevelsPassed);
    EXPECT_EQ(save.level, 2);

    save.isGrindLevel = false;
    EXPECT_EQ(levels.GetLevel(), "a");
    EXPECT_EQ(save.level, 0);
    save.abHorsesSwitched = true;
    EXPECT_EQ(levels.GetLevel(), "h");
}

TEST_F(TuningTest, PopulationCountsTheFinishedBuildings) {
    const BuildingReceiptsSO town{{{"Bank"}, {"Chapel"}, {.BuildingName = "Saloon", .Population = 10}}};
    // The name is the building under construction, and those before it count as finished. With the
    // default of 5, Saloon gives 5 + 5 = 10, and Completed adds the Saloon's own 10 to make 20. An
    // empty or unknown name gives 0.
    const std::pair<const char*, int> cases[] = {{"", 0},        {"Bank", 0},       {"Chapel", 5},
                                                 {"Saloon", 10}, {"Completed", 20}, {"Castle", 0}};
    for (const auto& [building, population] : cases) {
        SaveFile::Instance().buildingData().BuildingName = building;
        EXPECT_EQ(town.GetCurrentPopulation(), population) << building;
    }
}

}  // namespace
}  // namespace core
