/*
 * Exercises the yard as the manager of its herd: who is chosen for pregnancy, milking, hunger or
 * the butchery, and how the nursery's places and the yard's limits hold that back. Tests seed
 * records before the start or change YardRecord while the game runs, where a cooldown of zero
 * makes a task due at once. Others look at what the player sees and touches, namely quest targets,
 * bubbles, the rope and the button that lets an animal go. The last one buys both yards up to
 * their final level and checks that the places can be reached.
 */
#include "HerdTest.h"
#include "animals/yards/Nursery.h"
#include "art/ui/Sprites.h"
#include "core/events/Channels.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/ropes/LetGoButton.h"
#include "progression/quests/QuestTargets.h"
#include "progression/tutorial/TutorialListSO.h"
#include "scenes/animals/AnimalPrefabs.h"
#include "scenes/player/PlayerPrefabs.h"

namespace animals {
namespace {

using YardTest = HerdTest;

TEST_F(YardTest, QuestsPointOnlyAtAnAnimalThatIsStillReadyToBeTaken) {
    Start([] {
        AddQuietYard();
        AddAnimal<PregnantState>();
        AddAnimal<PregnantState>();
    });
    // Asks anew at each call, since the target has to move on when the first cow is taken.
    const auto target = [] { return Shared<progression::QuestTargets>().TargetOf("QuestTakePregnantCow", 1); };
    ASSERT_NE(target(), nullptr);
    // Either cow may be the first target, so the test follows the one it is given and assumes no
    // name.
    BaseAnimal& first = target()->Get<BaseAnimal>();
    Lead(first, "cowBirthHouse");
    ASSERT_TRUE(RunUntil([&] { return first.IsIn<BirthProcessState>(); }, 10));
    ASSERT_NE(target(), nullptr);
    EXPECT_NE(target(), &first.Object()) << "the arrow would stay on the cow giving birth";
    EXPECT_TRUE(target()->Get<BaseAnimal>().IsIn<PregnantState>());
}

TEST_F(YardTest, ALedCowsBubbleKeepsOutOfTheLeadersFaceUntilSheIsLetGo) {
    Start([] {
        AddQuietYard();
        AddAnimal<LactationState>();
    });
    BaseAnimal& cow = The<BaseAnimal>();
    GameObject* bubble = nullptr;
    for (Image* image : cow.Object().FindAllInChildren<Image>()) {
        // Other images can hang on the cow as well, so the bubble is recognised by its sprite.
        if (image->Sprite() == art::sprites::RoundBubble()) bubble = &image->Object();
    }
    ASSERT_NE(bubble, nullptr);
    // Half of full size separates shown from hidden, so the checks need not wait for the scaling
    // to end.
    const auto shows = [&] { return bubble->LocalScale().x > 0.5f; };
    ASSERT_TRUE(RunUntil(shows, 2));
    Rope(cow);
    EXPECT_TRUE(RunUntil([&] { return !shows(); }, 1));
    Player().Rope().Unstick();
    EXPECT_TRUE(RunUntil(shows, 1));
}

TEST_F(YardTest, ABubbleOverACalfOutOfSightStandsOverHerBodyAsPosedNotAsLastSeen) {
    Start([] {
        AddQuietYard();
        AddAnimal<BornState>(AnimalOldness::Born);
    });
    BaseAnimal& calf = The<BaseAnimal>();
    GameObject* sign = nullptr;
    for (Canvas* canvas : calf.Object().FindAllInChildren<Canvas>()) {
        if (canvas->Object().FindInChildren<Image>()->Sprite() == art::sprites::RoundBubble()) sign = &canvas->Object();
    }
    ASSERT_NE(sign, nullptr);
    RunFor(1);
    // The camera's high priority and zero blend take the view away at once, and from so far off
    // the calf is out of sight when her next wishes appear.
    Hero().SceneRoot().AddChild("Looking away", {500, 20, 500}).Add<VirtualCamera>({.blendIn = 0, .priority = 100});
    RunFor(1);

    // Each new wish pops up again, over her body as it stands.
    calf.SetState<HungryState>();
    // Measured while nothing has posed her for the view. The loop below poses her by hand, and the
    // next wish must then give exactly the same height; a bubble placed by an outdated pose would
    // differ.
    const float overHer = sign->LocalPosition().y;
    for (Animator* figure : calf.Object().FindAllInChildren<Animator>()) {
        if (figure->IsActiveAndEnabled()) figure->Advance(0);  // Poses the last frame played, as in sight.
    }
    calf.SetState<BornState>();
    EXPECT_EQ(sign->LocalPosition().y, overHer);
}

TEST_F(YardTest, ACowRopedByAHeroWhoStoppedInsideHerBacksOutUntilHeStandsClearOfHerBody) {
    Start([] {
        AddQuietYard();
        AddAnimal<PregnantState>();
    });
    BaseAnimal& cow = The<BaseAnimal>();
    const std::vector<ModelRenderer*> figures = cow.Object().FindAllInChildren<ModelRenderer>();
    // Among her figures the active one is the body that shows, and its model gives the size used
    // below.
    const auto grown = std::ranges::find_if(figures, [](const auto* figure) { return figure->IsActiveAndEnabled(); });
    ASSERT_NE(grown, figures.end());
    const Bounds body = (*grown)->Model()->ComputeBounds();
    // Works in the cow's own space, where her body is a box, and widens that box by the hero's
    // radius on each side. It therefore stays right while she backs out and turns.
    const auto isInHer = [&] {
        const Vec3 hero = cow.Object().ToLocal(Hero().Position());
        const float reach = scenes::kHeroBodyRadius;
        return hero.x > body.min.x - reach && hero.x < body.max.x + reach && hero.z > body.min.z - reach &&
               hero.z < body.max.z + reach;
    };
    WalkTo(cow.Object());
    // Without this the test could pass with a hero who had never stood inside her.
    ASSERT_TRUE(isInHer());
    ASSERT_TRUE(RunUntil([&] { return Player().Rope().GetAnimal() == &cow; }, 5));
    EXPECT_TRUE(RunUntil([&] { return !isInHer(); }, 2));
    RunFor(1);
    // Compared exactly after two more seconds, so even slow creeping backwards would show.
    const Vec3 backed = cow.Object().Position();
    RunFor(2);
    EXPECT_FALSE(isInHer());
    EXPECT_EQ(cow.Object().Position(), backed) << "she should stand once he is clear";
}

TEST_F(YardTest, TheNextHungerWaitsUntilEverybodyHasEaten) {
    Start([] {
        // Hunger is due at once, so both cows are hungry as soon as the game has started.
        AddQuietYard().CooldownEat = 0;
        AddAnimal<IdleState>();
        AddAnimal<IdleState>();
    });
    EXPECT_EQ(CowsIn<HungryState>(), 2);
    // The cooldown for the next hunger is set already, but it must stand still while somebody has
    // yet to eat.
    const float cooldown = YardRecord().CooldownEat;
    RunFor(2);
    EXPECT_EQ(YardRecord().CooldownEat, cooldown);

    BringHay(Thing("cowTrough"));
    EXPECT_EQ(CowsIn<EatingState>(), 2);
    ASSERT_TRUE(RunUntil([] { return CowsIn<IdleState>() == 2; }));
    // With both cows idle again the same cooldown has to run down.
    RunFor(1);
    EXPECT_LT(YardRecord().CooldownEat, cooldown);

    // The food left in the trough has to come back from the save.
    Restart();
    EXPECT_TRUE(Cows().GetFeeder().AreFoodAvailable());
}

TEST_F(YardTest, AnAnimalThatNeverEatsDoesNotStopTheHungerForGood) {
    Start([] {
        AnimalsManagerSaveData& yard = AddQuietYard();
        const int lost = 99;
        // A braced list is evaluated from left to right, so the ids are 0, 1 and 2. Loading has to
        // drop the idle cow 2, who has no meal ahead, and 99, who doesn't exist; either would keep
        // the list from ever emptying.
        yard.EatingAnimals = {AddAnimal<HungryState>().Id, AddAnimal<HungryState>().Id, AddAnimal<IdleState>().Id,
                              lost};
    });
    EXPECT_EQ(YardRecord().EatingAnimals, (std::vector{0, 1}));
    // Being set idle and being removed are two ways out of a meal, and both must strike the animal
    // off the list.
    Animal("Cow 0").SetIdle();
    EXPECT_EQ(YardRecord().EatingAnimals, (std::vector{1}));
    Animal("Cow 1").RemoveByBandit();
    EXPECT_TRUE(YardRecord().EatingAnimals.empty());
}

TEST_F(YardTest, AFullNurseryStopsBirthsUntilARemovedChildFreesItsPlaces) {
    Start([] {
        AddQuietYard().CooldownBirth = 0;
        // Three calves fill the nursery. The idle grown cow added after them is the one who could
        // become pregnant.
        for (int i = 0; i < 3; ++i) AddAnimal<HungryState>(AnimalOldness::Child);
        AddAnimal<IdleState>();
    });
    RunFor(1);
    EXPECT_EQ(Cows().GetNursery().FreeSlots(), 0);
    EXPECT_EQ(CowsIn<PregnantState>(), 0);

    Animal("Cow 0").RemoveByBandit();
    // A tenth of a second is enough, because the birth was due all along and waited just for a
    // place.
    RunFor(0.1f);
    EXPECT_EQ(Cows().GetNursery().FreeSlots(), 1);
    EXPECT_EQ(CowsIn<PregnantState>(), 1);

    // The four seeded animals are 0 to 3, so the new one is "Cow 4". She gets the first place in
    // the yard, which must have been given back together with the calf's place in the nursery.
    Cows().SpawnSell();
    EXPECT_LT(DistanceXZ(Animal("Cow 4").Position(), Thing("cowYard").Child("Place").Position()), 0.05f)
        << "The stolen calf had the yard's first place";
}

TEST_F(YardTest, ANurseryThatCountsCowsCountsEveryCowOfTheRanchForItsStep) {
    Start([] {
        AddQuietYard();
        AddAnimal<IdleState>();
        AddAnimal<HungryState>(AnimalOldness::Child);
        // The saved step has the same name as the one in the nursery's entry below, so its
        // counting applies.
        SaveFile::Instance().tutorialStepName() = "Herd";
    });
    std::vector<std::string> begun;
    // Subscribed before the nursery is set up, because Init itself begins the step and no frame
    // runs afterwards.
    Shared<TutorialStepManualActivateEvent>().Subscribe(this, [&](const std::string& step) { begun.push_back(step); });
    const auto nursery = [](GameObject& self) {
        scenes::Ranch ranch("texas", self, {});
        scenes::NurseryPrefab(
            self,
            ContentNode::Parse("{animal: Cow, size: [6, 4], places: [[0, 0]], countsCows: {tutorial: "
                               "Herd, amount: 2}, trough: {at: [2, -2], index: 7, name: Test, lasts: 9}}",
                               "entry"),
            ranch);
    };
    // Placed away from the ranch's own yard. The grown cow and the calf make two, which is the
    // amount the entry asks for, so the step begins straight away.
    Instantiate(nursery, nullptr, {40, 0, 40}).Get<Nursery>().Init(Cows());
    EXPECT_EQ(SaveFile::Instance().tutorialCounter(), 2);  // The grown cow and the calf.
    EXPECT_EQ(begun, std::vector<std::string>{"Herd"});
}

TEST_F(YardTest, TasksKeepWithinTheHousesAndTheHerdsLimits) {
    Start([] {
        AnimalsManagerSaveData& yard = AddQuietYard();
        yard.LactationHouseLevels = {1, 1};
        yard.DeathHouseLevels = {1, 1};
        // Ten cows fill the yard, so a birth that is due still has to wait.
        for (int i = 0; i < 10; ++i) AddAnimal<IdleState>();
    });
    YardRecord().CooldownBirth = YardRecord().CooldownLactation = 0;
    RunFor(5);
    EXPECT_EQ(CowsIn<PregnantState>(), 0) << "The yard is full";
    EXPECT_EQ(CowsIn<LactationState>(), 2) << "One for each house";

    // Leaves six cows: one above the five that are kept from the butchery, and few enough for a
    // birth again.
    for (int i = 6; i < 10; ++i) Animal("Cow " + std::to_string(i)).RemoveByBandit();
    YardRecord().CooldownDeath = 0;
    RunFor(0.1f);
    EXPECT_EQ(CowsIn<OldState>(), 1) << "It keeps five of the six";
    EXPECT_EQ(CowsIn<PregnantState>(), 1);
}

TEST_F(YardTest, OnlyAGrownAnimalIsSentToTheButchery) {
    Start([] {
        AddQuietYard().DeathHouseLevels = {1};
        AddAnimal<IdleState>(AnimalOldness::Child);  // Let off its meal in an older game.
        AddAnimal<IdleState>();
        for (int i = 0; i < 6; ++i) AddAnimal<HungryState>();
    });
    YardRecord().CooldownDeath = 0;
    RunFor(0.1f);
    // The calf is idle too and comes first in the herd, so a choice by order alone would take her.
    // One old cow and an idle calf together show that age was looked at.
    ASSERT_EQ(CowsIn<OldState>(), 1);
    EXPECT_EQ(AnimalsManager::CountAnimalsHavingOldness(AnimalType::Cow, AnimalOldness::Child), 1);
    EXPECT_TRUE(Animal("Cow 0").IsIn<IdleState>()) << "the calf would go to the butcher before the grown cow";
}

TEST_F(YardTest, WalkingOffCancelsTheRopingAndTheHay) {
    Start([] {
        AddQuietYard();
        AddAnimal<PregnantState>();
    });
    for (GameObject* offer : {&Thing("Cow 0"), &Thing("hay").Child("Take")}) {
        WalkTo(*offer, 0.6f);
        // Long enough to begin the roping or the taking of hay, too short to finish it. The next
        // check makes sure that there is something to cancel.
        RunFor(0.3f);
        ASSERT_TRUE(Player().IsInteracting());
        WalkTo(Thing("cowYard").Position() - kForward * 5.f);  // Out in front of the yard, clear of both.
        RunFor(1);
        EXPECT_FALSE(Player().IsInteracting());
        EXPECT_FALSE(Player().IsHolding());
        EXPECT_EQ(Player().Rope().GetAnimal(), nullptr);
    }
}

TEST_F(YardTest, AnAnimalRopedByMistakeIsLetGoByTheHudsButtonAndTheGuidanceGoesBackToRopingHer) {
    // Set before Start, which then begins with the guided opening instead of a seeded yard.
    guided = true;
    Start();
    BaseAnimal& mother = Animal("Cow 0");
    // Looks the button up at each call, since the second Start below brings a new scene with
    // another button.
    const auto button = [] { return Handle<GameObject>(The<level::LetGoButton>().Object()); };
    // Zero scale is how the button is hidden, and full scale how it shows.
    EXPECT_EQ(button()->LocalScale(), kZero);
    Rope(mother);
    RunFor(0.5f);
    EXPECT_EQ(SaveFile::Instance().tutorialStepName(), "BringCow");
    EXPECT_EQ(button()->LocalScale(), kOne);

    Tap(button()->Get<Button>());
    EXPECT_EQ(SaveFile::Instance().tutorialStepName(), "RopeCow");
    // He is still beside her, so three seconds would be enough to rope her again if standing there
    // counted.
    RunFor(3);
    EXPECT_EQ(Player().Rope().GetAnimal(), nullptr) << "Not at once again, as he stands beside her";
    EXPECT_EQ(button()->LocalScale(), kZero);
    // She has gone back to her place beside him, so he steps back to take a step to her.
    WalkTo(Hero().Position() + Normalized(Flat(Hero().Position() - mother.Position())));
    WalkTo(mother.Object(), 0.6f);
    EXPECT_TRUE(RunUntil([&] { return Player().Rope().GetAnimal() == &mother; }, 5)) << "A step to her, and she is his";
    Lead(mother, "cowBirthHouse");
    EXPECT_TRUE(RunUntil([&] { return mother.IsIn<BirthProcessState>(); }, 10));

    const support::TempFolder anotherGame;
    options.desktop.dataFolder = anotherGame.Path();
    Start([] {
        // With the tutorial marked as completed, the second game is led by its quest, and letting
        // go has to undo quest progress instead of a tutorial step.
        SaveFile::Instance().tutorialStepName() = progression::TutorialListSO::kCompletedStep;
        SaveFile::Instance().quest() = "QuestMilkCow";
        AddQuietYard().LactationHouseLevels = {1};
        SetProgress("Lactation House Upgrade", 1);
        AddAnimal<LactationState>();
    });
    Rope(*Cows().AnimalsIn<LactationState>().at(0));
    ASSERT_EQ(Progress("QuestTakeMilkCow"), 1);
    Tap(button()->Get<Button>());
    EXPECT_EQ(Progress("QuestTakeMilkCow"), 0) << "The quest asks for a cow again";
}

TEST_F(YardTest, BothYardsCanBeBoughtToTheirLastLevelWithEveryPlaceWithinReach) {
    Start([] {
        for (const char* key :
             {"Market Open Progress", "Lactation House 2 Upgrade", "Birth Worker Progress", "Death House Upgrade"}) {
            SetProgress(key, 1);
        }
    });
    SetMoney(10000);
    struct Yard {
        std::string id;
        std::string key;
        std::vector<int> herds;  ///< By purchase.
    };
    for (const Yard& yard : {Yard{"horseYard", "Horses Manager Upgrade", {3, 4, 6, 8}},
                             Yard{"cowYard", "Cow Manager Upgrade", {4, 7, 10}}}) {
        std::vector<GameObject*> places = Thing(yard.id).Children();
        // A yard has other children too. Those left over keep their order, so the first places
        // belong to the smallest herd.
        std::erase_if(places, [](const GameObject* child) { return child->Name() != "Place"; });
        for (const int herd : yard.herds) {
            Buy(yard.key);
            // Steps back from the plate, then waits until upgrading is no longer blocked, before
            // the places are tried.
            WalkTo(Hero().Position() - kForward * 2.5f);
            ASSERT_TRUE(RunUntil([] { return !UpgradeWatcher::IsBlocked(); }));
            RunFor(4);
            for (int i = 0; i < herd; ++i) {
                // Each level must open as many places as its herd needs: after the cow yard's
                // second purchase, the first 7. With fewer places in the yard, at() throws.
                EXPECT_TRUE(Navigation::CanReach(Hero().Position(), places.at(i)->Position())) << yard.id << i;
            }
        }
    }
    // Three purchases bring the cow yard from level 1 to 4, while the horse yard, the second
    // record, needs four.
    EXPECT_EQ(YardRecord().Level, 4);
    EXPECT_EQ(SaveFile::Instance().animalsManagers().at(1)->Level, 4);
}

}  // namespace
}  // namespace animals
