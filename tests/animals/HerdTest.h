/*
 * Gives the ranch tests a fixture in two halves. The Add functions write yards and animals into
 * the save and belong in the callback given to Start; the chores then walk the hero about the
 * running scene and wait, up to a limit, for what his presence should bring about. An ASSERT
 * returns only from the function it stands in, so the chores return void, and a chore that fails
 * does not by itself end the test that called it.
 */
#pragma once

#include <fstream>

#include "animals/feeders/Feeder.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/navigation/NavAgent.h"
#include "level/piles/Warehouse.h"
#include "level/player/Player.h"
#include "level/ropes/SimpleRope.h"
#include "support/GameTest.h"

namespace animals {

/// Texas with a herd of the test's choosing, and the chores of a ranch hand.
class HerdTest : public support::GameTest {
protected:
    static constexpr int kCowYard = 1;
    static constexpr int kHorseYard = 2;
    static constexpr float kNever = 1e6f;

    /// For `arrange`: a yard at its last level that hands out no tasks until a cooldown is cleared. `upgrade` is the
    /// key of the yard's level, which in Texas its index tells.
    static AnimalsManagerSaveData& AddQuietYard(int index = kCowYard, std::string upgrade = {}) {
        SaveFile& save = SaveFile::Instance();
        save.isNewLevelLoadingFirstTime() = false;
        // Without a key, index 1 means the cow yard and every other index the horse yard. A yard
        // of another ranch must name its own key, as the sheep tests do with index 1.
        if (upgrade.empty()) upgrade = index == kCowYard ? "Cow Manager Upgrade" : "Horses Manager Upgrade";
        SetProgress(upgrade, 4);
        // The caller gets the record itself, so a test can clear a single cooldown and let just
        // that task through.
        return *AddRecord(save.animalsManagers(), {.Index = index,
                                                   .Level = 4,
                                                   .CooldownBirth = kNever,
                                                   .CooldownEat = kNever,
                                                   .CooldownLactation = kNever,
                                                   .CooldownDeath = kNever,
                                                   .CooldownSell = kNever});
    }

    /// For `arrange`: a pig yard, with its butchery, and a donkey yard, both at their first level and handing out no
    /// tasks until a cooldown is cleared.
    static void AddQuietPigAndDonkeyYards(int pigYard, int donkeyYard) {
        // Only the pig yard gets a death house, at level 1; the donkey yard's list stays empty.
        // Unlike AddQuietYard, this sets no upgrade progress and leaves the first-loading flag
        // alone.
        for (const int yard : {pigYard, donkeyYard}) {
            AddRecord(SaveFile::Instance().animalsManagers(),
                      {.Index = yard,
                       .Level = 1,
                       .DeathHouseLevels = yard == pigYard ? std::vector{1} : std::vector<int>{},
                       .CooldownBirth = kNever,
                       .CooldownEat = kNever,
                       .CooldownDeath = kNever,
                       .CooldownSell = kNever});
        }
    }

    template <class State>
    static AnimalSaveData& AddAnimal(AnimalOldness age = AnimalOldness::Middle, AnimalType type = AnimalType::Cow) {
        SaveFile& save = SaveFile::Instance();
        // Taking the id also advances the save's counter, so animals added in turn get different
        // ids: from 4, the next two get 4 and 5.
        return *AddRecord(save.animals(),
                          {.State = GetStateName<State>(), .Type = type, .Oldness = age, .Id = save.animalId()++});
    }

    static AnimalsManager& Cows() { return The<AnimalsManager>(Thing("cowYard")); }
    static AnimalsManagerSaveData& YardRecord() { return *SaveFile::Instance().animalsManagers().at(0); }
    static BaseAnimal& Animal(std::string_view name) { return Thing(name).Get<BaseAnimal>(); }
    static level::Player& Player() { return Hero().Get<level::Player>(); }
    static int Stock(std::string_view house) { return The<level::Warehouse>(Thing(house)).ItemAmount(); }
    template <class... States>
    static int CowsIn() {
        // Given several states, it lets a test wait for a cow that may end up in either of them.
        return AnimalsManager::CountAnimalsInState<States...>(AnimalType::Cow);
    }

    void Rope(BaseAnimal& animal) {
        // She must be free before he walks up, and the last wait asks for this very animal, since
        // in a full yard he could rope her neighbour.
        ASSERT_TRUE(RunUntil([&] { return !animal.IsBusy(); }));
        WalkTo(animal.Object(), 1.2f);
        ASSERT_TRUE(RunUntil([&] { return Player().Rope().GetAnimal() == &animal; }, 5));
    }

    // Returns once he is at the entrance; whether the house has taken her is for the caller to
    // wait for.
    void Lead(BaseAnimal& animal, std::string_view house) {
        Rope(animal);
        WalkTo(Thing(house).Child("Entrance"));
    }

    // There is no wait after the last walk, so the newborn must have left his arms by the time he
    // reaches the entrance.
    void Carry(BaseAnimal& newborn, std::string_view nursery) {
        WalkTo(newborn.Object(), 1.2f);
        ASSERT_TRUE(RunUntil([&] { return Player().IsHolding(); }, 5));
        WalkTo(Thing(nursery).Child("Entrance"));
        ASSERT_FALSE(Player().IsHolding());
    }

    void BringHay(GameObject& trough) {
        WalkTo(Thing("hay").Child("Take"));
        ASSERT_TRUE(RunUntil([&] { return Player().IsHolding(); }, 5));
        WalkTo(trough, 0.8f);
        ASSERT_TRUE(RunUntil([&] { return trough.Get<Feeder>().AreFoodAvailable(); }, 5));
    }

    // Compares with the count from before he steps on the plate, so it also works for a later
    // level, such as 1 to 2. The money must already be there.
    void Buy(const std::string& key) {
        const int count = Progress(key);
        WalkTo(Thing("UpgradePlate " + key).Child("Activation plate"));
        ASSERT_TRUE(RunUntil([&] { return Progress(key) > count; }, 20)) << key;
    }
};

}  // namespace animals
