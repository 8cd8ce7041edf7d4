/*
 * Makes fully bought ranches for the benchmark and opens them for measuring. The constructor
 * builds each level in turn in one saved folder: it buys everything, closes the game, then lets
 * the playtester play there for a while. Play and PlayTested work on copies of that folder, so
 * measuring never changes it. The save is a shared instance, so each game is closed before the
 * next one opens.
 */
#include "bench/BusyRanch.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelLoader.h"
#include "level/piles/Warehouse.h"
#include "level/plates/UpgradeModule.h"
#include "level/trolley/Trolley.h"
#include "meta/upgrades/UpgradeItemUI.h"
#include "playtest/Playtester.h"
#include "progression/quests/Quest.h"
#include "progression/tutorial/TutorialListSO.h"

namespace bench {
namespace {

using core::SaveFile;

constexpr float kLongestLoad = 60;
/// Long enough for the camera to show a purchase and come back.
constexpr float kBetweenPurchases = 4;
// A limit in case the buying never settles: 200 rounds with a wait of 4 after each come to 800
// seconds of game time.
constexpr int kMostRounds = 200;

bool IsPlaying() {
    const Handle<level::LevelLoader> loader = Shared<level::LevelLoaderRefSO>().Instance();
    // The loader's handle can be empty, so it is tested before use.
    return loader && loader->IsPlaying();
}

/// The trolley leaves for the next ranch, so it is the one thing not bought.
bool LeavesTheRanch(const level::UpgradeModule& module) {
    return module.Object().FindInChildren<level::Trolley>() != nullptr;
}

const core::TuningAssets& RanchTuning() {
    // Tuning depends on the level in the current save, so the save must be set before this is
    // called.
    const core::Tuning& tuning = Shared<core::Tuning>();
    return tuning.Ranch(tuning.Global().Get<core::LevelListSO>().GetLevel(SaveFile::Instance().level));
}

}  // namespace

Folder::Folder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ranch-bench-XXXXXX";
    // mkdtemp writes the real name over the X's in the string it is given, so the path is taken
    // from the pattern only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    _path = pattern;
}

Folder::~Folder() {
    std::error_code ignored;
    // With an error code, removal does not throw for a file system error, as a destructor needs. A
    // folder that cannot be removed stays behind.
    std::filesystem::remove_all(_path, ignored);
}

void WaitForRanch(tools::Hands& hands) {
    if (!hands.WaitUntil(IsPlaying, kLongestLoad)) throw std::runtime_error("The ranch did not open");
}

BusyRanch::BusyRanch(Setup setup) : _setup(std::move(setup)) {
    // The levels share one folder, so each build starts from the save the one before it left.
    for (int level : _setup.levels) Build(level);
}

BusyRanch::~BusyRanch() {
    // A destructor must not throw: what an explicit `Close` would have thrown is only told.
    try {
        Close();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
}

scenes::GameOptions BusyRanch::OptionsFor(const std::filesystem::path& folder) const {
    scenes::GameOptions options;
    // The same seed and the same simulated start for every game keep the runs comparable.
    options.seed = _setup.seed;
    options.desktop = {
        .dataFolder = folder, .simulatedStart = platform::DateTime(2025, 3, 1, 12), .browserProgram = ""};
    return options;
}

void BusyRanch::Play(int scale) {
    Close();
    _playing.emplace();
    std::filesystem::copy(_saved.Path(), _playing->Path(), std::filesystem::copy_options::recursive);
    _game.emplace(OptionsFor(_playing->Path()));
    _hands.emplace([this] { Step(); });
    // The save is enlarged before the ranch is waited for, so that the ranch opens with the extra
    // animals and goods.
    Multiply(scale);
    WaitForRanch(*_hands);
}

void BusyRanch::Close() {
    if (!_game) return;
    _game->Close();
    // The count is read while the game still exists. The hands go before the game they step, and
    // the folder goes after the game that uses it. Throwing last means all is released by then, so
    // a second Close returns at once.
    const int failures = _game->FailureCount();
    _hands.reset();
    _game.reset();
    _playing.reset();
    if (failures > 0) throw std::runtime_error(fmt::format("{} failures were caught in callbacks", failures));
}

int BusyRanch::Animals() {
    return Count(SaveFile::Instance().animals()) + Count(SaveFile::Instance().birds());
}

int BusyRanch::PiledItems() {
    int items = 0;
    for (const level::Warehouse* pile : Shared<Scenes>().FindAll<level::Warehouse>()) items += pile->ItemAmount();
    return items;
}

void BusyRanch::Build(int level) {
    _game.emplace(OptionsFor(_saved.Path()));
    _hands.emplace([this] { Step(); });
    SaveFile& save = SaveFile::Instance();
    save.level = level;
    save.CreateCachedLevelData();
    // The tutorial and the quests are marked as completed before the ranch opens, so the buying
    // does not depend on them.
    save.tutorialStepName() = progression::TutorialListSO::kCompletedStep;
    save.quest() = progression::QuestListSO::kCompleted;
    WaitForRanch(*_hands);
    BuyEverything();
    _game->Close();
    const int failures = _game->FailureCount();
    _hands.reset();
    _game.reset();
    if (failures > 0) throw std::runtime_error(fmt::format("{} failures were caught while buying", failures));
    PlayTest(_saved.Path(), level, _setup.playMinutes);
}

void BusyRanch::SpendAllMoney(const std::filesystem::path& folder) const {
    // This game is opened for its save and is not stepped here. With both the money and the loose
    // money at zero, the playtester has to live on what it earns.
    const scenes::Game game(OptionsFor(folder));
    SaveFile& save = SaveFile::Instance();
    save.money() = 0;
    save.moneyStack() = 0;
    if (!save.SaveToDefaultPath()) throw std::runtime_error("The save cannot be written");
}

std::vector<float> BusyRanch::PlayTested(float minutes) const {
    Folder folder;
    // Plays on a throwaway copy that is deleted on return, and only the frame times outlive it.
    // The setup must name at least one level, as the last one is used.
    std::filesystem::copy(_saved.Path(), folder.Path(), std::filesystem::copy_options::recursive);
    return PlayTest(folder.Path(), _setup.levels.back(), minutes);
}

std::vector<float> BusyRanch::PlayTest(const std::filesystem::path& folder, int level, float minutes) const {
    SpendAllMoney(folder);
    tools::Session session({.dataFolder = folder, .seed = _setup.seed, .quiet = true, .keepsFrameTimes = true});
    tools::Playtester playtester(session, {.minutes = minutes, .seed = _setup.seed});
    playtester.Play();
    session.Close();
    if (session.Errors() > 0)
        throw std::runtime_error(fmt::format("{} failures were caught in play", session.Errors()));
    // On level 4, for example, a count of 5 finished levels means it moved on, and its frame times
    // would belong to another ranch.
    if (playtester.LevelsFinished() > level) throw std::runtime_error("The playtester left the ranch");
    return session.FrameTimes();
}

void BusyRanch::BuyEverything() {
    // One purchase can put others on sale, so the rounds go on until one buys nothing. Each module
    // and each row takes at most one step per round.
    for (int round = 0; round < kMostRounds; ++round) {
        bool bought = false;
        for (level::UpgradeModule* module : Shared<Scenes>().FindAll<level::UpgradeModule>()) {
            if (!module->HasCondition() || !module->HaveNextUpgrade() || LeavesTheRanch(*module)) continue;
            module->Unlock();
            bought = true;
        }
        const core::PriceListSO& prices = RanchTuning().Get<core::PriceListSO>();
        for (const meta::UpgradeItemUI* row : Shared<Scenes>().FindAll<meta::UpgradeItemUI>()) {
            const core::PriceItem* item = prices.GetItem(row->Progress());
            // Progress counts the steps already bought: with three costs, 0 to 2 still buy and 3
            // is skipped. A row without a price item is skipped too.
            if (!item || SaveFile::Instance().GetProgress(row->Progress()) >= Count(item->Costs)) continue;
            SaveFile::Instance().AddProgress(row->Progress());
            bought = true;
        }
        _hands->Wait(kBetweenPurchases);
        if (!bought) return;
    }
    throw std::runtime_error("Something was still on sale after every round of purchases");
}

void BusyRanch::Multiply(int scale) {
    if (scale <= 1) return;
    SaveFile& save = SaveFile::Instance();
    // The list is copied because the loop appends to the saved one, and growing a list while
    // walking it would break the loop. At scale 3, two passes turn 10 animals into 30.
    const auto animals = save.animals();
    for (int copy = 1; copy < scale; ++copy) {
        for (const auto& animal : animals) {
            auto twin = std::make_shared<core::AnimalSaveData>(*animal);
            // A twin starts idle, middle-aged and with its times at zero, whatever its original
            // was in the middle of.
            twin->State = "IdleState";
            twin->Oldness = core::AnimalOldness::Middle;
            twin->StateDuration = 0;
            twin->StatePassedTime = 0;
            twin->HouseIndex = 0;
            // The save's own counter gives the number and moves on, so a twin does not share its
            // original's.
            twin->Id = save.animalId()++;
            save.animals().push_back(std::move(twin));
        }
    }
    const auto birds = save.birds();
    for (int copy = 1; copy < scale; ++copy) {
        for (const auto& bird : birds) save.birds().push_back(std::make_shared<core::BirdsData>(*bird));
    }
    // Bound by reference, so the save itself changes: a pile of 4 becomes 12 at scale 3. Capacity
    // is not looked at here.
    for (auto& [pile, items] : save.wareHouses()) items *= scale;
}

}  // namespace bench
