#include <array>

#include <fmt/format.h>

#include "core/save/SaveFile.h"
#include "core/tuning/DiggingSettings.h"
#include "economy/mine/GroundOre.h"
#include "economy/mine/MineScenery.h"
#include "economy/mine/MineWalls.h"
#include "economy/mine/Miners.h"
#include "economy/mine/OreCart.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Joystick.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/ranch/Catalogue.h"
#include "support/GameTest.h"
#include "units/workers/MinerWorker.h"

namespace economy {
namespace {

constexpr int kNevada = 3;

class MineTest : public support::GameTest {
protected:
    void StartInNevada(const Action& arrange = {}) {
        Start([&] {
            SaveFile::Instance().level = kNevada;
            SaveFile::Instance().CreateCachedLevelData();
            SetProgress("Mine", 1);
            if (arrange) arrange();
        });
        RunFor(12);  // He arrives by trolley.
    }

    static GameObject& Mine() { return Thing("mine"); }
    static RockHolder& Wall(std::string_view id) { return Mine().Child(id).Get<RockHolder>(); }
    static GroundOre& Ground() { return The<GroundOre>(Mine()); }
    static int Lying() { return Count(SaveFile::Instance().mineOre()); }
    static CartController& Cart() { return The<CartController>(Mine()); }
    /// The copper ore that the hero and the cart carry.
    static int Carried() {
        return Stack().GetAmount(ResourceType::CopperOre) + Cart().Backpack().GetAmount(ResourceType::CopperOre);
    }

    /// Where a miner stands to swing at the wall, by way of the mine's mouth.
    void StandBefore(const GameObject& wall) {
        if (Hero().Position().z < Mine().Position().z) {
            WalkTo(Mine().Position() + Vec3(0, 0, -6));
            WalkTo(Mine().Position() + Vec3(0, 0, 2));
        }
        WalkTo(wall.Position() - Flat(wall.Forward()) * 1.7f, 0.2f);
    }

    /// Walks over each piece of ore on the floor, which the hero picks up while he has room.
    void GatherOre() {
        for (int round = 0; round < 20 && Ground().CountLying() > 0 && Stack().CanAdd(); ++round) {
            for (const auto& record : SaveFile::Instance().mineOre()) {
                WalkTo(record->GetPosition(), 0.2f);
                RunFor(0.4f);
                break;
            }
        }
    }
};

TEST_F(MineTest, TheHeroBreaksAWallPieceByPieceAndPicksUpTheOreThatFallsOutOfIt) {
    StartInNevada();
    RockHolder& wall = Wall("wall1");
    ASSERT_FALSE(Mine().Child("Boards").IsActive());
    StandBefore(wall.Object());
    ASSERT_TRUE(RunUntil([&] { return wall.PiecesLeft() == 3; }, 15));
    EXPECT_TRUE(The<PlayerMiner>().Mining());
    // The ore is in the save as soon as the piece breaks, and on the floor to be picked up once it has landed.
    EXPECT_EQ(Lying(), 3);
    ASSERT_TRUE(RunUntil([&] { return Ground().CountLying() == 3; }, 2));
    EXPECT_EQ(Progress("QuestMineOre"), 0);

    // He may go on mining while he gathers, but no piece of ore is lost or made twice.
    GatherOre();
    const int carried = Carried();
    EXPECT_GE(carried, 3);
    EXPECT_EQ(carried + Lying(), 3 * (4 - wall.PiecesLeft()));
    EXPECT_EQ(Progress("QuestMineOre"), carried);
}

TEST_F(MineTest, OreOnTheFloorInTheStackAndTheWallsProgressSurviveARestart) {
    StartInNevada();
    StandBefore(Wall("wall1").Object());
    ASSERT_TRUE(RunUntil([&] { return Wall("wall1").PiecesLeft() == 2; }, 30));
    GatherOre();
    WalkTo(Wall("wall1").Object().Position() + Vec3(0, 0, -5));
    RunFor(1);
    const int carried = Carried();
    const int lying = Lying();
    const int left = Wall("wall1").PiecesLeft();
    ASSERT_EQ(carried + lying, 3 * (4 - left));
    const float health = SaveFile::Instance().rocksData().At("wall1")->Health;

    Restart();
    EXPECT_EQ(Carried(), carried);
    EXPECT_EQ(Ground().CountLying(), lying);
    EXPECT_EQ(Wall("wall1").PiecesLeft(), left);
    EXPECT_EQ(SaveFile::Instance().rocksData().At("wall1")->Health, health);
}

// A piece thrown against the gallery's side, or left in its rock by an older save, lies where the hero can pick it up.
TEST_F(MineTest, OreLiesOnlyWhereTheHeroCanPickItUpAlsoWhenASaveLeftItInTheRock) {
    StartInNevada([] {
        for (const char* wall : {"wall1", "wall2"}) RecordAt(SaveFile::Instance().rocksData(), wall)->LastRockIndex = 4;
    });
    // The first wall's outer pieces stood against the gallery's sides.
    const Vec3 gallery = Mine().Position() + Vec3(0, 0, 8.6f);
    const auto thrown = Ground().Free(ResourceType::CopperOre, 4, gallery + Vec3(3.4f, 0, 0));
    for (const auto& record : thrown) {
        EXPECT_TRUE(Navigation::CanReach(gallery, record->GetPosition(), 0.1f, scenes::kHeroClearance))
            << record->GetPosition().x;
    }
    Ground().Throw(thrown, gallery + Vec3(2, 1, 0));
    for (const float side : {-3.4f, 3.4f}) {
        AddRecord(SaveFile::Instance().mineOre(), {.Type = ResourceType::CopperOre})
            ->SetPosition(gallery + Vec3(side, 0.2f, 0));
    }

    Restart();
    WalkTo(Mine().Position() + Vec3(0, 0, -6));
    WalkTo(gallery);
    GatherOre();
    EXPECT_EQ(Lying(), 0);
    EXPECT_EQ(Carried(), 6);
}

TEST_F(MineTest, AFinishedWallLoadsHiddenWithItsWayOpenAndTheNextIsMinedInstead) {
    StartInNevada([] { RecordAt(SaveFile::Instance().rocksData(), "wall1")->LastRockIndex = 4; });
    RockHolder& wall = Wall("wall1");
    EXPECT_TRUE(wall.Finished());
    EXPECT_FALSE(wall.Object().Child("Piece 1").IsActive());
    EXPECT_FALSE(wall.Object().Child("Rock").Get<NavObstacle>().IsEnabled());
    EXPECT_EQ(The<WallsManager>().ActiveWall(), &Wall("wall2"));

    // Through where it stood and on to the next.
    StandBefore(Wall("wall2").Object());
    EXPECT_TRUE(RunUntil([&] { return Wall("wall2").PiecesLeft() == 3; }, 20));
}

TEST_F(MineTest, AHeroWithAFullStackDoesNotMineAndIsToldSo) {
    StartInNevada();
    Stack().AddItem(ResourceType::Pot, Stack().GetFreeCapacity());  // Which the cart does not take.
    RunFor(2);
    ASSERT_FALSE(Stack().CanAdd());
    StandBefore(Wall("wall1").Object());
    RunFor(4);
    EXPECT_FALSE(The<PlayerMiner>().Mining());
    EXPECT_EQ(Wall("wall1").PiecesLeft(), 4);
    EXPECT_TRUE(The<FullBackpackWarningView>().IsShown());

    WalkTo(Wall("wall1").Object().Position() + Vec3(0, 0, -7));
    RunFor(3);
    EXPECT_FALSE(The<FullBackpackWarningView>().IsShown());
}

TEST_F(MineTest, TheBoardsFallWhenTheMineIsBoughtAndTorchesStayLitOnceThePlayerHasPassed) {
    Start([] {
        SaveFile::Instance().level = kNevada;
        SaveFile::Instance().CreateCachedLevelData();
        SetProgress("QuestTalkToMiner", 1);
    });
    RunFor(12);
    GameObject& boards = Mine().Child("Boards");
    ASSERT_TRUE(boards.IsActive());
    SetMoney(6000);
    WalkTo(Mine().Child("UpgradePlate Mine"));
    ASSERT_TRUE(RunUntil([] { return Progress("Mine") == 1; }, 4));
    // He waits for them to come down before he may walk in.
    RunFor(0.1f);
    EXPECT_TRUE(Joystick::IsHeld());
    EXPECT_TRUE(RunUntil([&] { return !boards.IsActive(); }, 3));
    EXPECT_FALSE(Joystick::IsHeld());

    TorchActivator& mouth = Mine().Child("mouth").Get<TorchActivator>();
    EXPECT_FALSE(mouth.IsLit());
    WalkTo(Mine().Position() + Vec3(0, 0, -6));
    WalkTo(mouth.Position(), 0.4f);
    EXPECT_TRUE(mouth.IsLit());
    Restart();
    EXPECT_TRUE(Mine().Child("mouth").Get<TorchActivator>().IsLit());
    EXPECT_FALSE(Mine().Child("gallery").Get<TorchActivator>().IsLit());
    EXPECT_FALSE(Mine().Child("Boards").IsActive());
}

TEST_F(MineTest, TheCartFollowsTheHeroUpTheGalleryNoFurtherThanItsRailsAndUnloadsEachKindOntoItsPile) {
    StartInNevada([] { SetProgress("MineStock", 1); });
    const RockHolder& wall = Wall("wall1");
    StandBefore(wall.Object());
    // It stops where the rails laid so far end, short of the wall, however near the hero is to it.
    const float stop = Mine().Child("Rails").Get<RailsBuilder>().CartStopDistance();
    EXPECT_LT(Mine().Child("Rails").Position().z + stop, wall.Position().z - 0.5f);
    // Its wheels are heard while it rolls, and fall quiet when it stands.
    const AudioSource& wheels = Cart().Object().Child("Rails").Child("Cart").Get<AudioSource>();
    ASSERT_TRUE(RunUntil([&] { return Cart().Speed() > 1; }, 10));
    EXPECT_TRUE(wheels.IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return Cart().TrackPosition() > stop - 3; }, 10));
    ASSERT_TRUE(RunUntil([&] { return wall.PiecesLeft() == 2; }, 30));
    EXPECT_TRUE(RunUntil([&] { return !wheels.IsPlaying(); }, 5));
    EXPECT_LT(std::abs(Cart().Speed()), 0.1f);
    GatherOre();
    RunFor(3);
    EXPECT_LE(Cart().TrackPosition(), stop);
    const int inCart = Cart().Backpack().GetAmount(ResourceType::CopperOre);
    EXPECT_GT(inCart, 0);

    WalkTo(Thing("orePiles").Position() + Vec3(0, 0, -3));
    ASSERT_TRUE(RunUntil([&] { return !Cart().Backpack().CanTake(); }, 30));
    EXPECT_EQ(Cart().TrackPosition(), 0);
    const auto& piles = SaveFile::Instance().GetLevelData().WareHouses;
    EXPECT_EQ(piles.ValueOr("MineStock CopperOre", 0), inCart);
    EXPECT_EQ(piles.ValueOr("MineStock MetalOre", 0), 0);
}

TEST_F(MineTest, TheHiredMinerMinesTheWallThatStandsFirstAndCarriesTheOreToThePiles) {
    StartInNevada([] {
        SetProgress("MineStock", 1);
        SetProgress("WorkerMiner", 1);
    });
    const auto& miner = The<units::MinerWorker>();
    ASSERT_TRUE(RunUntil([&] { return Wall("wall1").PiecesLeft() < 4; }, 60));
    ASSERT_TRUE(RunUntil([&] { return miner.State() == units::MinerWorkerState::DeliverOreToWarehouse; }, 60));
    const auto& piles = SaveFile::Instance().GetLevelData().WareHouses;
    EXPECT_TRUE(RunUntil([&] { return piles.ValueOr("MineStock CopperOre", 0) >= 3; }, 60));
    EXPECT_TRUE(The<units::MinerWorker>().Backpack().AllowedDroppedResourceTypes.Contains(ResourceType::MetalOre));

    // Ore that comes down once no wall is left is still fetched.
    const int before = piles.ValueOr("MineStock CopperOre", 0) + miner.Backpack().GetAmount(ResourceType::CopperOre);
    Ground().Throw(Ground().Free(ResourceType::CopperOre, 2, Thing("mine").Position() + Vec3(0, 0, 6)),
                   Thing("mine").Position() + Vec3(0, 1, 6));
    EXPECT_TRUE(RunUntil(
        [&] {
            return piles.ValueOr("MineStock CopperOre", 0) + miner.Backpack().GetAmount(ResourceType::CopperOre) >=
                   before + 2 + 3;
        },
        90));
}

// Whatever has come out of the rock is somewhere after a restart as before it: in the hero's stack, the cart, the
// hired miner's stack, on the floor or on the piles.
TEST_F(MineTest, OreInTheCartOnThePilesAndInTheMinersStackSurvivesARestart) {
    StartInNevada([] {
        SetProgress("MineStock", 1);
        SetProgress("WorkerMiner", 1);
    });
    const auto miner = [] { return Handle(The<units::MinerWorker>()); };
    const auto where = [&] {
        const auto& piles = SaveFile::Instance().GetLevelData().WareHouses;
        int cart = 0;
        int stacks = 0;
        for (const ResourceType type : {ResourceType::CopperOre, ResourceType::MetalOre}) {
            cart += Cart().Backpack().GetAmount(type);
            stacks += Stack().GetAmount(type) + miner()->Backpack().GetAmount(type);
        }
        const int piled = piles.ValueOr("MineStock CopperOre", 0) + piles.ValueOr("MineStock MetalOre", 0);
        return std::array{cart, stacks, piled, Lying()};
    };
    StandBefore(Wall("wall1").Object());
    ASSERT_TRUE(RunUntil([&] { return Wall("wall1").PiecesLeft() <= 2; }, 60));
    GatherOre();
    RunFor(3);
    ASSERT_GT(Cart().Backpack().GetAmount(ResourceType::CopperOre), 0);
    // The hero waits at the mouth, so that he mines no more, until the miner is on his way with a load.
    WalkTo(Mine().Position() + Vec3(0, 0, -6));
    ASSERT_TRUE(RunUntil(
        [&] {
            return miner()->State() == units::MinerWorkerState::DeliverOreToWarehouse &&
                   miner()->Backpack().GetAmount(ResourceType::CopperOre) > 0;
        },
        90));
    const auto before = where();
    ASSERT_GT(before[2] + before[1], 0);

    Restart();
    const auto after = where();
    EXPECT_EQ(after[0], before[0]) << "in the cart";
    EXPECT_EQ(after[1], before[1]) << "in the stacks";
    EXPECT_EQ(after[2], before[2]) << "on the piles";
    EXPECT_EQ(after[3], before[3]) << "on the floor";
    EXPECT_EQ(after[0] + after[1] + after[2] + after[3], before[0] + before[1] + before[2] + before[3]) << "in all";
}

TEST_F(MineTest, AMineThatCouldNotBeWorkedDoesNotLoad) {
    Start();
    const scenes::PrefabCatalogue prefabs = scenes::AllRanchPrefabs();
    scenes::Ranch ranch("nevada", Hero().SceneRoot(), prefabs);
    const std::string rock = "{id: rock, at: [0, 10], ore: CopperOre}";
    const std::string vein = "{at: [0, 20], drops: {CopperOre: [1, 3]}}";
    const struct {
        std::string walls;
        std::string track;
        std::string_view error;
    } cases[] = {
        // A vein never runs out, so the wall behind it would never be reached.
        {fmt::format("[{}, {}]", vein, rock), "[-5, 33]", "a rock wall must come before every vein"},
        {fmt::format("[{}, {}]", rock, vein), "[-5, -4]", "expected a track at least one rail long"},
    };
    int n = 0;
    for (const auto& broken : cases) {
        // Each with a purchase of its own, since a ranch keeps a key for one.
        const ContentNode thing =
            ContentNode::Parse(fmt::format("{{id: test{0}, key: Mine{0}, walls: {1}, piles: orePiles, "
                                           "track: {2}}}",
                                           ++n, broken.walls, broken.track),
                               "mine.yaml");
        EXPECT_THAT([&] { Instantiate([&](GameObject& self) { prefabs.At("Mine")(self, thing, ranch); }); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(broken.error)))
            << broken.error;
    }
    // The cart speeds up over the way between the two.
    for (const char* maxDistance : {"2", "1.5"}) {
        const ContentNode cart = ContentNode::Parse(
            fmt::format("{{playerOffset: 2, maxSpeed: 4, maxDistance: {}, capacity: 10, dropCurve: [[0, 0.1]], "
                        "accepts: [CopperOre]}}",
                        maxDistance),
            "cart.yaml");
        EXPECT_THAT([&] { (void)cart.As<CartSettingsSO>(); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr("expected more than playerOffset")))
            << maxDistance;
    }
}

}  // namespace
}  // namespace economy
