/*
 * Follows a golden calf from its birth to each of its ends: sold for a video or a ticket, put down
 * in the nursery, or left lying until it turns back. The fixture writes the remote values first,
 * then starts a ranch with two newborns, and the tests find the golden one, carry it and use the
 * view that opens. The advert clock in the save drives both the reward and the time left to claim
 * it. The last test needs no ranch and checks how the tuning text is loaded.
 */
#include "rewarded/golden/GoldenBaby.h"

#include <fstream>

#include "ads/offers/RewardedPanel.h"
#include "animals/HerdTest.h"
#include "core/currencies/Currencies.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopAdverts.h"

namespace rewarded {
namespace {

using namespace animals;

constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;
/// Of the ranch's advert clock: two whole periods of the reward's growth.
constexpr float kPlayed = 1250;

class GoldenBabyTest : public HerdTest {
protected:
    /// Two calves lying in the birth house, on a ranch played long enough, where every newborn may turn golden.
    void StartWithCalves(const Action& arrange = {}) {
        options.desktop.remoteConfig = folder.Path() / "remote.json";
        // The tuning is a JSON text held as a string inside the JSON file, hence the escaped
        // quotes. The temporary stream closes at the end of this statement, so the file is
        // complete before the ranch starts.
        std::ofstream(options.desktop.remoteConfig)
            << R"({"S_GOLDEN_BABY_JSON_PARAM_V2": "[{\"Type\": \"Cow\", \"Chance\": 1, \"Reward\": 400,)"
            << R"( \"Playtime\": 300, \"TimeToIncreaseReward\": 600}]"})";
        Start([&] {
            AddQuietYard();
            AddAnimal<BornState>(AnimalOldness::Born);
            AddAnimal<BornState>(AnimalOldness::Born);
            SetProgress("QuestBringCalf", 3);
            // At 1250 the clock is past the 300 of play that the text asks for before a calf may
            // turn golden.
            SaveFile::Instance().adsTimeOnLevel() = kPlayed;
            // Runs last, so a test can override what is set above.
            if (arrange) arrange();
        });
        RunFor(0.5f);
    }
    static GoldenBaby& Baby(std::string_view name) { return Thing(name).Get<GoldenBaby>(); }
    /// The one calf that turned golden.
    static GoldenBaby* Golden() {
        for (const char* name : {"Cow 0", "Cow 1"}) {
            if (Baby(name).IsGolden()) return &Baby(name);
        }
        return nullptr;
    }
    // The material of the first figure that is active. The tests compare it with an empty
    // material, which stands for the calf's own colours.
    static const Material& Coat(const GoldenBaby& baby) {
        for (const ModelRenderer* figure : baby.Object().FindAllInChildren<ModelRenderer>()) {
            if (figure->Object().IsActive()) return figure->Material();
        }
        // Static, because the function returns a reference that must outlive the call.
        static const Material none;
        return none;
    }
    static GoldenBabyView& View() {
        return The<ads::RewardedPanel>().GetViewByType<GoldenBabyView>(RewardedType::GoldenBaby);
    }
    /// Holding a ticket as he picks it up, he taps the ticket's button, with the ticket spent elsewhere meanwhile or
    /// not.
    void SellForTicket(bool ticketGone) {
        StartWithCalves([] { SaveFile::Instance().rvTickets = 1; });
        GoldenBaby* golden = Golden();
        ASSERT_NE(golden, nullptr);
        const int money = Money();
        // The calf is destroyed by the sale, which would leave the pointer dangling; the handle
        // turns false instead and can still be tested.
        const Handle<GameObject> sold = golden->Object();
        PickUp(*golden);
        ASSERT_TRUE(View().Visible());
        // With a ticket in hand, the view shows the ticket button in place of the video one.
        EXPECT_TRUE(View().TicketButton().Object().IsActive());
        EXPECT_FALSE(View().WatchButton().Object().IsActive());
        // Done after the button has appeared and before the tap, so the button on screen no longer
        // matches the tickets held.
        if (ticketGone) Shared<RvTicketsSO>().SetValue(0);
        Tap(View().TicketButton());
        RunFor(kWholeAdvert + 1.5f);
        EXPECT_EQ(Money(), money + 1000);
        // Zero in both cases: the one ticket was spent on the sale, or it had already gone.
        EXPECT_EQ(Shared<RvTicketsSO>().Value(), 0);
        EXPECT_FALSE(sold);
    }
    void PickUp(GoldenBaby& baby) {
        WalkTo(baby.Object(), 1.2f);
        ASSERT_TRUE(RunUntil([&] { return Player().IsHolding(); }, 5));
        // Gives the view time to open after the calf is in his arms.
        RunFor(0.5f);
    }
};

TEST_F(GoldenBabyTest, OneNewbornTurnsGoldenAndCarriedItSellsForAVideoAtWhatTheTimePlayedAdds) {
    StartWithCalves();
    GoldenBaby* golden = Golden();
    ASSERT_NE(golden, nullptr);
    EXPECT_NE(Coat(*golden), Material()) << "it is golden";
    // Looks at the other calf: both had a chance of 1, yet just one may be golden.
    EXPECT_EQ(&Baby("Cow 0") == golden ? Baby("Cow 1").IsGolden() : Baby("Cow 0").IsGolden(), false);
    EXPECT_TRUE(SaveFile::Instance().GoldenBabySaveData.ShownOnce);

    const int animals = Count(SaveFile::Instance().animals());
    const int money = Money();
    PickUp(*golden);
    ASSERT_TRUE(View().Visible());
    const auto texts = View().Object().FindAllInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Text* text) { return text->String() == "+1000"; }));
    const Handle<GameObject> sold = golden->Object();
    Tap(View().WatchButton());
    RunFor(kWholeAdvert + 1.5f);
    // 1250 played holds two whole periods of 600, so the reward is 400 + 300 * 2 = 1000, the same
    // sum as on the label.
    EXPECT_EQ(Money(), money + 400 + 300 * 2);
    EXPECT_FALSE(sold) << "it has left the farm";
    EXPECT_EQ(Count(SaveFile::Instance().animals()), animals - 1);
    EXPECT_FALSE(View().Visible());
    EXPECT_FALSE(GoldenBaby::HasAnyGoldenBaby());
}

TEST_F(GoldenBabyTest, PutDownInTheNurseryItIsAnOrdinaryCalfAgainInItsOwnColours) {
    StartWithCalves();
    GoldenBaby* golden = Golden();
    ASSERT_NE(golden, nullptr);
    WalkTo(golden->Object(), 1.2f);
    ASSERT_TRUE(RunUntil([&] { return Player().IsHolding(); }, 5));
    ASSERT_TRUE(RunUntil([] { return View().Visible(); }, 1));
    WalkTo(Thing("calfNursery").Child("Entrance"));
    // Walking to the entrance is enough to put the calf down; there is nothing to tap.
    ASSERT_FALSE(Player().IsHolding());
    RunFor(0.5f);
    EXPECT_FALSE(golden->IsGolden());
    EXPECT_EQ(Coat(*golden), Material());
    EXPECT_FALSE(View().Visible());
    EXPECT_FALSE(GoldenBaby::HasAnyGoldenBaby());
    EXPECT_FALSE(golden->Object().Get<BaseAnimal>().CanInteractOnlyWithPlayer());
}

TEST_F(GoldenBabyTest, LeftLyingItTurnsBackInTimeForTheHiredHandsToTakeIt) {
    StartWithCalves();
    GoldenBaby* golden = Golden();
    ASSERT_NE(golden, nullptr);
    BaseAnimal& calf = golden->Object().Get<BaseAnimal>();
    // While it is golden the calf is kept for the player, so hired hands leave it alone.
    EXPECT_TRUE(calf.CanInteractOnlyWithPlayer());
    // Three seconds short of the limit it must still be golden; the 4 added below take it past.
    SaveFile::Instance().adsTimeOnLevel() += GoldenBaby::kUnclaimedSeconds - 3;
    RunFor(0.5f);
    EXPECT_TRUE(golden->IsGolden());
    SaveFile::Instance().adsTimeOnLevel() += 4;
    RunFor(0.5f);
    EXPECT_FALSE(golden->IsGolden());
    EXPECT_FALSE(calf.CanInteractOnlyWithPlayer());
    EXPECT_EQ(Coat(*golden), Material());
    EXPECT_FALSE(GoldenBaby::HasAnyGoldenBaby());
}

TEST_F(GoldenBabyTest, ATicketSellsIt) {
    SellForTicket(false);
}

TEST_F(GoldenBabyTest, ATicketGoneSinceTheButtonShowedLeavesTheVideoToSellIt) {
    SellForTicket(true);
}

TEST(GoldenBabiesTuningTest, EachKindTakesItsRecordUpToTheFirstKindThatTheTextLacks) {
    const auto kind = [](AnimalType type) { return GoldenBabySettings{.Type = type, .RewardAddition = 300}; };
    // The order of this list matters, since loading goes through the kinds in this order and not
    // in that of the text.
    AllGoldenBabiesLoadable babies({kind(AnimalType::Cow), kind(AnimalType::Pig), kind(AnimalType::Sheep)});
    babies.Load(R"([{"Type": "Sheep", "Chance": 0.5, "Reward": 200}, {"Type": "Cow", "Reward": 400, "Playtime": 30}])");
    // Cow is found although it comes second in the text.
    EXPECT_EQ(babies.For(AnimalType::Cow)->Reward, 400);
    EXPECT_EQ(babies.For(AnimalType::Cow)->MinimumPlaytimeForSpawn, 30);
    EXPECT_EQ(babies.For(AnimalType::Pig)->Reward, 150);
    // Pig has no record, so loading stops there and Sheep keeps its own 0.1, although the text
    // gives it 0.5.
    EXPECT_EQ(babies.For(AnimalType::Sheep)->BirthChance, 0.1f) << "after the kind that it lacks";
    EXPECT_EQ(babies.For(AnimalType::Horse), nullptr);

    const GoldenBabySettings& cow = *babies.For(AnimalType::Cow);
    EXPECT_EQ(cow.GetReward(1250), 1000);
    // At 599 the first period of 600 is not yet complete, so nothing is added to the 400.
    EXPECT_EQ(cow.GetReward(599), 400);

    babies.Load("not json");
    // A text that can't be parsed leaves the values loaded before it in place.
    EXPECT_EQ(babies.For(AnimalType::Cow)->Reward, 400);
}

}  // namespace
}  // namespace rewarded
