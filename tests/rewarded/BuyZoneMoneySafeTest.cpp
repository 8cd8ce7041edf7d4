#include "rewarded/safes/BuyZoneMoneySafe.h"

#include <fmt/core.h>

#include <fstream>

#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "art/rewarded/MoneyChest.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/plates/ActivationPlate.h"
#include "level/plates/UpgradeModule.h"
#include "level/plates/UpgradePlate.h"
#include "level/visuals/PlainSight.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "progression/quests/Quest.h"
#include "rewarded/boots/GoldenBoots.h"
#include "rewarded/safes/MoneySafe.h"
#include "scenes/level/GroundCards.h"
#include "scenes/player/PlayerPrefabs.h"
#include "support/GameTest.h"

namespace rewarded {
namespace {

using progression::QuestListSO;

constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;
const BuyZoneMoneySafeGeneralSettings kGeneral;
/// From a chest's middle, where the hero stops in front of it: on its glow, beside the strongbox.
constexpr float kAtChest = 1.3f;

class BuyZoneMoneySafeTest : public support::GameTest {
protected:
    void UseRemoteValues(const std::string& members) {
        options.desktop.remoteConfig = folder.Path() / "remote.json";
        std::ofstream(options.desktop.remoteConfig) << "{" << members << "}";
    }
    /// Starts with the session's first moments behind the player.
    void StartPlaying(const Action& arrange = {}) {
        Start(arrange);
        SaveFile::Instance().sessionPlayTime = kGeneral.sessionStartShowDelay + 1;
        _away = Hero().Position();
    }
    static BuyZoneSafesSaveData& Saved() { return SaveFile::Instance().buyZoneSafesSaveData(); }
    static BuyZoneSafeGroupSaveData& Group() { return *Saved().MoneySafeGroupsSaveData.At(1); }
    static GameObject& Chest(int index = 0) {
        return Thing("purchase chests").Child("Group 1").Child(fmt::format("Chest {}", index));
    }
    static GameObject& Place(const std::string& step, int chest = 0) {
        return Thing("purchase chests").Child("Group 1").Child(fmt::format("Places {}", chest)).Child(step);
    }
    static bool IsOut(const GameObject& chest) {
        return chest.IsActive() && chest.LocalScale() == kOne && chest.Get<Collider>().IsEnabled();
    }
    static bool Shows(const GameObject& object, const std::string& text) {
        const auto texts = object.FindAllInChildren<Text>();
        return std::ranges::any_of(
            texts, [&](const Text* label) { return label->IsActiveAndEnabled() && label->String() == text; });
    }
    static ads::RewardedPanel& Panel() { return The<ads::RewardedPanel>(); }
    /// The quests come to that step.
    static void Announce(const std::string& step) {
        QuestListSO& quests = Shared<QuestListSO>();
        Shared<QuestUpdatedEventSO>().Invoke(quests.FindQuest(step), quests.FindQuestData(step));
    }
    /// Half of the price of the step's purchase as it now stands.
    static int HalfThePriceOf(const std::string& step) {
        const std::string& key = Shared<QuestListSO>().FindQuestData(step)->EarnCondition;
        const PriceItem* price = Shared<Tuning>().Ranch("texas").Get<PriceListSO>().GetItem(key);
        return price->Costs.at(SaveFile::Instance().GetProgress(key)) / 2;
    }
    /// Walks up to the chest's front, whichever side he comes from.
    void StepUpTo(const GameObject& chest) { WalkTo(chest.Position() - kForward * kAtChest); }
    void StopAt(const GameObject& chest, float seconds = 1.5f) {
        StepUpTo(chest);
        RunFor(seconds);
    }

    Vec3 _away;
};

TEST_F(BuyZoneMoneySafeTest, ALinkedStepCallsAChestToItsPurchaseThatPaysHalfThePriceForAVideo) {
    StartPlaying();
    EXPECT_FALSE(IsOut(Chest()));
    const int reward = HalfThePriceOf("QuestHorseYard");
    Announce("QuestHorseYard");
    RunFor(1);
    ASSERT_TRUE(IsOut(Chest()));
    EXPECT_LT(DistanceXZ(Chest().Position(), Place("QuestHorseYard").Position()), 0.01f);
    EXPECT_TRUE(Group().IsActive);
    EXPECT_EQ(Group().NextIndex, 1);
    EXPECT_EQ(Group().LastReward, reward);

    // The hero stops at it, beside the strongbox and not in it, and the popup promises what the banner does.
    StopAt(Chest());
    EXPECT_GT(DistanceXZ(Hero().Position(), Chest().Position()), 0.7f);
    ads::RewardedOfferView& offer = Panel().RewardedOfferView();
    ASSERT_TRUE(offer.IsOpened());
    EXPECT_TRUE(Shows(Chest(), fmt::format("+{}", reward)));
    EXPECT_TRUE(Shows(offer.Object(), fmt::format("+{}", reward)));

    const int before = Money();
    Tap(offer.Window().AcceptButton());
    RunFor(kWholeAdvert + 1);
    EXPECT_EQ(Money(), before + reward);
    EXPECT_EQ(Saved().OpenAmount, 1);
    EXPECT_FALSE(Group().IsActive);
    // The reports say which group and step it was, the how-manieth chest of the ranch, and what it paid.
    RunFor(3);
    const std::vector<platform::SentReport> watched =
        platform::Installed<platform::OfflineCustomAnalytics>().sent.Named("RV_watched");
    ASSERT_FALSE(watched.empty());
    const platform::EventParameters& parameters = watched.back().parameters;
    EXPECT_EQ(parameters.At("group_number"), "1");
    EXPECT_EQ(parameters.At("quest_name"), "QuestHorseYard");
    EXPECT_EQ(parameters.At("open_number"), "1");
    EXPECT_EQ(parameters.At("reward"), std::to_string(reward));
    RunFor(kGeneral.safeOpenDuration + kGeneral.safeHideDuration + 0.5f);
    EXPECT_FALSE(Chest().IsActive());

    // It waits for the next linked step; one that it has passed calls nothing again.
    Announce("QuestHorseYard");
    RunFor(1);
    EXPECT_FALSE(Chest().IsActive());
    Announce("QuestHireMidwife");
    RunFor(1);
    EXPECT_TRUE(IsOut(Chest()));
    EXPECT_EQ(Group().NextIndex, 2);
}

TEST_F(BuyZoneMoneySafeTest, TheOfferWaitsUntilTheHeroHasStoodStillAtTheChestAndATurnedDownOneUntilHeStepsUpAgain) {
    StartPlaying();
    Announce("QuestHorseYard");
    RunFor(1);
    StepUpTo(Chest());
    const auto& bar = *Chest().Child("Banner").FindAllInChildren<Image>().back();
    RunFor(0.5f);
    EXPECT_FALSE(Panel().IsOfferOpened());
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.1f);
    for (int frame = 0; frame < 20; ++frame) hands.Push(kForward);  // Moving drains the bar.
    hands.Lift();
    EXPECT_FALSE(Panel().IsOfferOpened());
    StepUpTo(Chest());
    RunFor(1.2f);
    ASSERT_TRUE(Panel().RewardedOfferView().IsOpened());

    hands.Tap(Input::ScreenSize() * Vec2(0.5f, 0.05f));  // Beside the popup, which closes it.
    RunFor(2);
    EXPECT_FALSE(Panel().IsOfferOpened());
    WalkTo(_away);
    StopAt(Chest());
    EXPECT_TRUE(Panel().RewardedOfferView().IsOpened());
}

TEST_F(BuyZoneMoneySafeTest, TheNextLinkedStepSendsAChestNotOpenedOnToItsOwnPurchaseWithItsOwnReward) {
    StartPlaying();
    Announce("QuestHorseYard");
    RunFor(1);
    ASSERT_TRUE(IsOut(Chest()));
    // A step further down the list passes over those before it, and the chest stands by its own purchase.
    SetProgress("Birth Worker Progress", 0);
    const int reward = HalfThePriceOf("QuestButchery");
    Announce("QuestButchery");
    RunFor(kGeneral.safeHideDuration / 2);
    EXPECT_FALSE(Chest().Get<Collider>().IsEnabled());
    RunFor(kGeneral.safeHideDuration);
    ASSERT_TRUE(IsOut(Chest()));
    EXPECT_LT(DistanceXZ(Chest().Position(), Place("QuestButchery").Position()), 0.01f);
    EXPECT_EQ(Group().LastReward, reward);
    EXPECT_EQ(Group().NextIndex, 3);
    StopAt(Chest());
    EXPECT_TRUE(Shows(Panel().RewardedOfferView().Object(), fmt::format("+{}", reward)));
}

TEST_F(BuyZoneMoneySafeTest, NoChestComesEarlyInASessionAndTheSaveBringsBackOneNotOpened) {
    Start();
    SaveFile::Instance().sessionPlayTime = 10;
    Announce("QuestHorseYard");
    RunFor(1);
    EXPECT_TRUE(Group().IsActive);
    EXPECT_FALSE(IsOut(Chest()));
    SaveFile::Instance().sessionPlayTime = kGeneral.sessionStartShowDelay + 0.1f;
    RunFor(0.5f);
    ASSERT_TRUE(IsOut(Chest()));
    const int reward = Group().LastReward;

    Restart();
    SaveFile::Instance().sessionPlayTime = 0;
    RunFor(1);
    EXPECT_EQ(Group().NextIndex, 1);
    EXPECT_EQ(Group().LastReward, reward);
    EXPECT_FALSE(IsOut(Chest()));
    SaveFile::Instance().sessionPlayTime = kGeneral.sessionStartShowDelay + 0.1f;
    RunFor(0.5f);
    EXPECT_TRUE(IsOut(Chest()));
    EXPECT_LT(DistanceXZ(Chest().Position(), Place("QuestHorseYard").Position()), 0.01f);
    EXPECT_TRUE(Shows(Chest(), fmt::format("+{}", reward)) || !Chest().Child("Banner").IsActive());
}

TEST_F(BuyZoneMoneySafeTest, WithAllItsChestsKeptOpeningOneOfAGroupSendsTheOthersAway) {
    UseRemoteValues(R"("B_MONEY_SAFE_DISAPPEARING": true)");
    StartPlaying();
    Announce("QuestHorseYard");
    RunFor(1);
    ASSERT_TRUE(IsOut(Chest(0)));
    ASSERT_TRUE(IsOut(Chest(1)));
    EXPECT_LT(DistanceXZ(Chest(1).Position(), Place("QuestHorseYard", 1).Position()), 0.01f);

    StopAt(Chest(1));
    Tap(Panel().RewardedOfferView().Window().AcceptButton());
    RunFor(kWholeAdvert + 0.5f);
    EXPECT_FALSE(Chest(0).Get<Collider>().IsEnabled());
    RunFor(kGeneral.safeOpenDuration + kGeneral.safeHideDuration);
    EXPECT_FALSE(Chest(0).IsActive());
    EXPECT_FALSE(Chest(1).IsActive());
}

TEST_F(BuyZoneMoneySafeTest, ByDefaultAGroupKeepsOneChestAndTheLineByTheClockStandsAside) {
    StartPlaying();
    EXPECT_EQ(Thing("purchase chests").Child("Group 1").FindAllInChildren<BuyZoneMoneySafe>().size(), 1u);
    EXPECT_EQ(Shared<Scenes>().Find<MoneySafeManager>(), nullptr);
}

TEST_F(BuyZoneMoneySafeTest, WhereTheRemoteValuesChooseTheLineByTheClockNoChestStandsByThePurchases) {
    UseRemoteValues(R"("B_RV_MONEY_SAFE_AUTOTRIGGERED": false)");
    StartPlaying();
    Announce("QuestHorseYard");
    RunFor(1);
    EXPECT_EQ(Shared<Scenes>().Find<BuyZoneMoneySafe>(), nullptr);
    EXPECT_TRUE(Saved().MoneySafeGroupsSaveData.empty());
}

TEST_F(BuyZoneMoneySafeTest, APurchaseWithNoPriceLeftCallsNoChest) {
    StartPlaying([] { SetProgress("Horses Manager Upgrade", 99); });
    Announce("QuestHorseYard");
    RunFor(1);
    EXPECT_FALSE(IsOut(Chest()));
    EXPECT_FALSE(Group().IsActive);
    EXPECT_EQ(Group().NextIndex, 0);
}

TEST_F(BuyZoneMoneySafeTest, TheGroupsRecordsSurviveTheSave) {
    Start([] {
        Saved().OpenAmount = 3;
        auto group = std::make_shared<BuyZoneSafeGroupSaveData>();
        *group = {.NextIndex = 4, .IsActive = true, .LastReward = 750};
        Saved().MoneySafeGroupsSaveData[7] = group;
    });
    KillAndRestart();
    EXPECT_EQ(Saved().OpenAmount, 3);
    const BuyZoneSafeGroupSaveData& group = *Saved().MoneySafeGroupsSaveData.At(7);
    EXPECT_EQ(group.NextIndex, 4);
    EXPECT_TRUE(group.IsActive);
    EXPECT_EQ(group.LastReward, 750);
    EXPECT_TRUE(Saved().MoneySafeGroupsSaveData.Contains(1));  // Texas's own group signed up on waking.
}

/// By how much at least a chest keeps each rule below, so that none of them holds by a hair that the next small move
/// of something beside it takes away.
constexpr float kLeeway = 0.1f;

/// How far a point on the ground lies from a square's trigger, a box in its object's space rounded at the corners; 0
/// inside.
float DistanceToSquare(const Collider& square, Vec3 point) {
    const Shape& box = square.GetShape();
    const Vec3 local = square.Object().ToLocal(point) - box.center;
    const Vec2 inner = Vec2(box.size.x, box.size.z) / 2.f - box.rounding;
    const Vec2 outside = glm::max(glm::abs(Vec2(local.x, local.z)) - inner, Vec2(0));
    return std::max(glm::length(outside) - box.rounding, 0.f);
}

/// Nearer than this to where its plate lies, before or after the first purchase, a chest reads as that plate's offer. A
/// house's plate lies where the house goes up and then moves out before its door, so a chest beside the house may stand
/// that far from both.
constexpr float kBesideThePlate = 7.5f;

/// Where a plate lies, and for a plate that moves on after the first step, also where it moves to.
std::vector<Vec3> PlacesOf(const level::UpgradePlate& plate) {
    const GameObject& self = plate.Object();
    std::vector<Vec3> places{self.Position()};
    if (plate.UpgradePosition()) places.push_back(self.Parent()->ToWorld(*plate.UpgradePosition()));
    return places;
}

/// How far a point lies from the nearest of the plate's places.
float DistanceToPlaces(const level::UpgradePlate& plate, Vec3 point) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec3& place : PlacesOf(plate)) nearest = std::min(nearest, DistanceXZ(place, point));
    return nearest;
}

/// From its middle, the reach of the trigger of a chest or a pair of boots: a sphere at the height of the hero's
/// middle.
float TriggerRadius(const GameObject& offer) {
    return offer.Get<Collider>().GetShape().size.x / 2;
}

/// Every chest of every ranch stands by the purchase of its step, which the quest line asks for in the list's order,
/// on open ground where it leaves a way past whatever stands near, and so far off every plate that a hero who stands
/// on one, even at its edge, is not at the chest too, where standing still would open its offer while he buys. So do
/// the chests of the line by the clock and the golden boots, wherever they stand.
class OfferPlacesTest : public BuyZoneMoneySafeTest {
protected:
    struct Place {
        std::string name;
        Vec3 at;
        const GameObject* own = nullptr;  ///< Whose obstacle it is.
        float reach = 0;                  ///< Of the trigger that stands there.
    };

    void ExpectClear(const std::vector<Place>& places) {
        // The strongbox, turned as it stands, reaches this far from its middle; the boots less far.
        const float reach = 0.5f * glm::length(art::kMoneyChestFootprint) * 1.25f;
        for (const Place& place : places) {
            ExpectOffThePlates(place);
            const std::optional<Vec3> ground = Navigation::SamplePosition(place.at, 0.2f, scenes::kHeroClearance);
            EXPECT_TRUE(ground && DistanceXZ(*ground, place.at) < 0.05f) << place.name << " is off the ground";
        }
        // Then with everything bought, which also calls out the chests of the line that share its places.
        for (level::UpgradePlate* plate : Shared<Scenes>().FindAll<level::UpgradePlate>()) {
            while (plate->HaveUpgrades()) plate->Module().Unlock();
        }
        RunFor(3);
        for (const Place& place : places) {
            for (const NavObstacle* obstacle : Shared<Scenes>().FindAll<NavObstacle>()) {
                const GameObject& object = obstacle->Object();
                if (!obstacle->IsActiveAndEnabled() || &object == place.own || object.IsUnder(*place.own)) continue;
                const float gap = obstacle->DistanceTo(place.at) - reach;
                EXPECT_GE(gap, scenes::kWayGap + kLeeway)
                    << fmt::format("{} leaves {:.2f} m beside {} at {:.1f}, {:.1f}", place.name, gap,
                                   obstacle->Object().Path(), place.at.x, place.at.z);
            }
        }
    }

    /// Wherever the hero stands on a plate, his body in its trigger, it stays out of the trigger at the place: the
    /// plate's trigger and the place's lie more than his body's width apart. That holds for every plate of the ranch,
    /// also where a plate moves on to for the steps after the first.
    void ExpectOffThePlates(const Place& place) {
        const float apart = place.reach + 2 * scenes::kHeroBodyRadius + kLeeway;
        for (const level::ActivationPlate* plate : Shared<Scenes>().FindAll<level::ActivationPlate>()) {
            const Collider* trigger = HeroTrigger(plate->Object());
            if (!trigger) {
                ADD_FAILURE() << plate->Object().Path() << " takes no hero";
                continue;
            }
            const GameObject& holder = *plate->Object().Parent();
            std::vector<Vec3> moves{kZero};
            if (const auto* upgrade = holder.Find<level::UpgradePlate>()) {
                moves.clear();
                for (const Vec3& at : PlacesOf(*upgrade)) moves.push_back(at - holder.Position());
            }
            for (const Vec3& move : moves) {
                const float distance = DistanceToSquare(*trigger, place.at - move);
                const Vec3 plateAt = plate->Object().Position() + move;
                EXPECT_GT(distance, apart) << fmt::format(
                    "{} at {:.1f}, {:.1f}: a hero on {} at {:.1f}, {:.1f} is at it too, {:.2f} m short", place.name,
                    place.at.x, place.at.z, holder.Path(), plateAt.x, plateAt.z, apart - distance);
            }
        }
    }

    /// The trigger with which a plate takes the hero.
    static const Collider* HeroTrigger(const GameObject& plate) {
        for (const Component* part : plate.Components()) {
            const auto* trigger = dynamic_cast<const Collider*>(part);
            if (trigger && trigger->IsTrigger() && Hero().IsIn(trigger->Mask())) return trigger;
        }
        return nullptr;
    }
};

TEST_F(OfferPlacesTest, EveryChestByAPurchaseStandsClearBesideItsPlateInTheQuestsOrder) {
    UseRemoteValues(R"("B_MONEY_SAFE_DISAPPEARING": true)");  // Keeps every chest's places.
    ForEachRanch([this](const TuningAssets&) {
        QuestListSO& quests = Shared<QuestListSO>();
        const auto plates = Shared<Scenes>().FindAll<level::UpgradePlate>();
        std::vector<Place> places;
        for (const BuyZoneMoneySafeManager* group : Shared<Scenes>().FindAll<BuyZoneMoneySafeManager>()) {
            const std::vector<BuyZoneMoneySafeData>& chests = group->SafesData();
            for (int chest = 0; chest < Count(chests); ++chest) {
                int lastQuest = -1;
                for (const GameObject* place : chests[chest].transform->Children()) {
                    const std::string& step = place->Name();
                    const progression::QuestData* data = quests.FindQuestData(step);
                    ASSERT_TRUE(data && data->IsEarn) << step << " is no step that asks for a purchase";
                    const int questIndex = quests.GetQuestIndex(quests.FindQuest(step));
                    if (chest == 0) {
                        EXPECT_GT(questIndex, lastQuest) << step << " comes before the one above it";
                        lastQuest = questIndex;
                    }
                    const auto plate = std::ranges::find(plates, data->EarnCondition, &level::UpgradePlate::Progress);
                    ASSERT_NE(plate, plates.end()) << step;
                    EXPECT_LT(DistanceToPlaces(**plate, place->Position()) + kLeeway, kBesideThePlate) << step;
                    places.push_back(
                        {place->Path(), place->Position(), place, TriggerRadius(chests[chest].safe->Object())});
                }
            }
        }
        EXPECT_FALSE(places.empty());
        ExpectClear(places);
    });
}

// A chest stays by what was bought until the next of its steps calls it on, and the hero works the squares of what he
// has just bought right beside it. Standing on one of them he must not be at the chest, where standing still opens its
// offer, and neither the strongbox nor its glow may lie on the square or under the building; so after the purchase
// that its step asks for, and with everything bought, the chest keeps that far off them.
TEST_F(OfferPlacesTest, EveryChestByAPurchaseKeepsOffTheSquaresAndTheFootprintOfWhatWasBought) {
    UseRemoteValues(R"("B_MONEY_SAFE_DISAPPEARING": true)");  // Keeps every chest's places.
    ForEachRanch([this](const TuningAssets&) {
        struct Stand {
            const GameObject* place;
            const level::UpgradePlate* plate;
            int level;
            int questIndex;
        };
        QuestListSO& quests = Shared<QuestListSO>();
        const std::vector<level::UpgradePlate*> plates = Shared<Scenes>().FindAll<level::UpgradePlate>();
        std::vector<Stand> stands;
        float opens = 0;  // From its middle, the reach of its trigger.
        for (const BuyZoneMoneySafeManager* group : Shared<Scenes>().FindAll<BuyZoneMoneySafeManager>()) {
            for (const BuyZoneMoneySafeData& chest : group->SafesData()) {
                opens = TriggerRadius(chest.safe->Object());
                for (const GameObject* place : chest.transform->Children()) {
                    const progression::QuestData* step = quests.FindQuestData(place->Name());
                    ASSERT_TRUE(step && step->IsEarn) << place->Path();
                    const auto plate = std::ranges::find(plates, step->EarnCondition, &level::UpgradePlate::Progress);
                    ASSERT_NE(plate, plates.end()) << place->Path();
                    stands.push_back(
                        {place, *plate, step->EarnLevel, quests.GetQuestIndex(quests.FindQuest(place->Name()))});
                }
            }
        }
        ASSERT_FALSE(stands.empty());
        // A trigger on the ground stands out beyond what is drawn as far as the hero's ring does beyond his body. With
        // his middle anywhere over a square as drawn, his body must stay out of the chest's trigger.
        const float ringBeyondBody = scenes::kHeroReach - scenes::kHeroBodyRadius;
        const float glow = opens - ringBeyondBody;
        const float offSquare = opens + scenes::kHeroBodyRadius - ringBeyondBody;  // From the square's trigger.
        const auto expectClear = [&](const Stand& stand, const char* stage) {
            const GameObject& bought = stand.plate->Module().Object();
            const Vec3 at = stand.place->Position();
            for (const level::PlainSight* square : bought.FindAllInChildren<level::PlainSight>()) {
                if (!square->IsActiveAndEnabled() || !square->IsFlat() ||
                    square->Object().IsUnder(stand.plate->Object())) {
                    continue;
                }
                for (const Component* part : square->Object().Components()) {
                    const auto* trigger = dynamic_cast<const Collider*>(part);
                    if (!trigger || !trigger->IsTrigger() || !trigger->IsActiveAndEnabled() ||
                        !Hero().IsIn(trigger->Mask())) {
                        continue;
                    }
                    const float apart = DistanceToSquare(*trigger, at);
                    EXPECT_GT(apart, offSquare + kLeeway) << fmt::format(
                        "{} at {:.1f}, {:.1f} {}: on {} the hero is at the chest, {:.2f} m into it",
                        stand.place->Path(), at.x, at.z, stage, square->Object().Path(), offSquare + kLeeway - apart);
                }
            }
            for (const NavObstacle* obstacle : bought.FindAllInChildren<NavObstacle>()) {
                if (!obstacle->IsActiveAndEnabled()) continue;
                EXPECT_GT(obstacle->DistanceTo(at), glow + kLeeway)
                    << fmt::format("{} {}: its glow under {}", stand.place->Path(), stage, obstacle->Object().Path());
            }
        };
        std::ranges::stable_sort(stands, {}, &Stand::questIndex);
        for (const Stand& stand : stands) {
            level::UpgradeModule& module = stand.plate->Module();
            while (module.GetProgress() < stand.level && module.HaveNextUpgrade()) module.Unlock();
            RunFor(6);  // What was bought shows.
            expectClear(stand, "once bought");
        }
        for (level::UpgradePlate* plate : plates) {
            while (plate->HaveUpgrades()) plate->Module().Unlock();
        }
        RunFor(6);
        for (const Stand& stand : stands) expectClear(stand, "with everything bought");
    });
}

TEST_F(OfferPlacesTest, EveryChestByTheClockAndEveryPairOfBootsStandsClear) {
    UseRemoteValues(R"("B_RV_MONEY_SAFE_AUTOTRIGGERED": false)");
    ForEachRanch([this](const TuningAssets&) {
        std::vector<Place> places;
        for (const MoneySafe* chest : Shared<Scenes>().FindAll<MoneySafe>()) {
            places.push_back({chest->Object().Path(), chest->Object().Position(), chest->Object().Parent(),
                              TriggerRadius(chest->Object())});
        }
        for (const HvaMoneySafe* chest : Shared<Scenes>().FindAll<HvaMoneySafe>()) {
            places.push_back({chest->Object().Path(), chest->Object().Position(), chest->Object().Parent(),
                              TriggerRadius(chest->Object())});
        }
        for (const GoldenBootsPickUp* boots : Shared<Scenes>().FindAll<GoldenBootsPickUp>()) {
            places.push_back(
                {boots->Object().Path(), boots->Object().Position(), &boots->Object(), TriggerRadius(boots->Object())});
        }
        EXPECT_FALSE(places.empty());
        ExpectClear(places);
    });
}

}  // namespace
}  // namespace rewarded
