/*
 * Runs the whole game inside a test, on a temporary data folder, with no time passing except when
 * `hands` steps it frame by frame. `Start` launches a game, lets the test edit the save, and only
 * then runs frames until the ranch is playing. Each launch first ends the game before it, while
 * the data folder stays, so what was saved carries over. The failures of each ended game are
 * summed and compared once, at teardown.
 */
#include "support/GameTest.h"

#include <fstream>

#include "core/currencies/Currencies.h"
#include "core/kinds/InventoryItemsFlags.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "engine/ui/Control.h"
#include "engine/window/OffscreenView.h"
#include "level/carrying/IConsumer.h"
#include "level/flow/LevelLoader.h"
#include "level/player/PlayerRefSO.h"
#include "meta/map/MapPlayer.h"
#include "progression/quests/Quest.h"
#include "progression/tutorial/TutorialListSO.h"

namespace support {
namespace {

constexpr float kLongestWalk = 60;
constexpr float kLongestWaitForButton = 10;

/// A ranch is checked as a campaign's player finds it, with what he brought from the ranches before: the dioramas
/// open and the shovel in hand, so that the diorama house and the pits stand on it.
void OpenWhatEarlierRanchesOpened() {
    SaveFile& save = SaveFile::Instance();
    save.dioramaSaveData.Unlocked = true;
    // Added to the items already held, so that none of them is lost.
    save.playerItems = save.playerItems | InventoryItemsFlags::Shovel;
}

}  // namespace

// The lambda looks `game` up at each step, so the same hands go on working after a relaunch.
// Nothing may wait or walk before `Launch`, because `game` is empty until then.
GameTest::GameTest() : hands([this] { game->Step(tools::Hands::kFrame); }) {
    options.desktop = {
        .dataFolder = folder.Path(), .simulatedStart = platform::DateTime(2025, 3, 1, 12), .browserProgram = ""};
}

GameTest::~GameTest() = default;

void GameTest::TearDown() {
    // The last game must end first: that is when its failures join the sum compared below.
    End();
    EXPECT_EQ(_failures, expectedFailures) << "failures were caught in callbacks";
}

void GameTest::Start(const Action& arrange) {
    Launch();
    // Only a save without a tutorial step gets these defaults, so a restart keeps the progress the
    // test has made.
    if (!guided && SaveFile::Instance().tutorialStepName().empty()) {
        SaveFile::Instance().tutorialStepName() = progression::TutorialListSO::kCompletedStep;
        SaveFile::Instance().quest() = progression::QuestListSO::kCompleted;
    }
    // Runs after the defaults, so a test may set a quest of its own over them, and before the
    // first frame.
    if (arrange) arrange();
    WaitForRanch();
}

void GameTest::Launch() {
    End();
    game.emplace(options);
}

void GameTest::WaitForRanch() {
    const bool playing = RunUntil([] {
        const Handle<level::LevelLoader> loader = Shared<level::LevelLoaderRefSO>().Instance();
        return loader && loader->IsPlaying();
    });
    // An exception ends the test here, since later steps would look for things on a ranch that is
    // not there.
    if (!playing) throw std::runtime_error("The ranch did not open");
}

void GameTest::Restart() {
    game->Close();
    Start();
}

void GameTest::KillAndRestart() {
    Start();
}

void GameTest::SetProgress(const std::string& key, int count) {
    SaveFile::Instance()._progress()[key] = count;
}

int GameTest::Progress(std::string_view key) {
    return SaveFile::Instance().GetProgress(key);
}

int GameTest::Money() {
    return Shared<MoneySO>().Value();
}

void GameTest::SetMoney(int amount) {
    Shared<MoneySO>().SetValue(amount);
}

GameObject& GameTest::Thing(std::string_view name) {
    return Shared<Scenes>().ActiveRoot().Child(name);
}

GameObject& GameTest::Hero() {
    return *Shared<level::PlayerRefSO>().Object();
}

level::BackpackController& GameTest::Stack() {
    return Hero().Get<level::IConsumer>().Backpack();
}

void GameTest::ForEachRanch(const std::function<void(const TuningAssets&)>& check) {
    Launch();
    // One more than the list for the grind ranch: with 4 levels the indexes run from 0 to 4, and 4
    // is the grind ranch.
    const int ranches = Count(Shared<Tuning>().Global().Get<LevelListSO>().Levels) + 1;
    for (int index = 0; index < ranches; ++index) ForRanch(index, check);
}

bool GameTest::ForRanch(int index, const std::function<void(const TuningAssets&)>& check, const Action& arrange) {
    Launch();
    // Copied, because `Start` replaces the game launched just above, and the names are still read
    // afterwards.
    const LevelListSO list = Shared<Tuning>().Global().Get<LevelListSO>();
    if (index < Count(list.Levels)) {
        if (!list.Levels[index].isBuilt) return false;
        SCOPED_TRACE(list.Levels[index].name);
        Start([&] {
            SaveFile::Instance().level = index;
            SaveFile::Instance().CreateCachedLevelData();
            OpenWhatEarlierRanchesOpened();
            if (arrange) arrange();
        });
        check(Shared<Tuning>().Ranch(list.Levels[index].name));
        return true;
    }
    // Only the index just past the list means the grind ranch: with 4 levels, 4 goes on and 5
    // returns false.
    if (index > Count(list.Levels) || !list.GrindLevel.isBuilt) return false;
    SCOPED_TRACE(list.GrindLevel.name);
    Start([&] {
        SaveFile::Instance().areAllLevelsPassed = true;
        SaveFile::Instance().isGrindLevel = true;
        OpenWhatEarlierRanchesOpened();
        if (arrange) arrange();
    });
    check(Shared<Tuning>().Ranch(list.GrindLevel.name));
    return true;
}

bool GameTest::RideTo(Vec3 goal) {
    constexpr float kLongestRide = 35;
    const Handle<meta::MapPlayer> rider = The<meta::MapPlayer>();
    return hands.HeadFor([&] { return rider->Position(); }, goal, 0.5f, kLongestRide);
}

void GameTest::WalkTo(Vec3 point, float tolerance) {
    EXPECT_TRUE(hands.WalkTo([=] { return point; }, tolerance, kLongestWalk))
        << "never got to " << point.x << ", " << point.z;
}

void GameTest::WalkTo(GameObject& object, float tolerance) {
    // The object may be destroyed on the way, as a pickup is when collected. The goal then becomes
    // the hero's own position, which ends the walk as arrived, and the name for the message is
    // read beforehand.
    const Handle<GameObject> goal = object;
    const std::string name = object.Path();
    EXPECT_TRUE(hands.WalkTo([&] { return (goal ? *goal : Hero()).Position(); }, tolerance, kLongestWalk))
        << "never got to " << name;
}

void GameTest::StandAt(GameObject& object, float seconds) {
    WalkTo(object);
    RunFor(seconds);
}

void GameTest::Tap(Control& control) {
    // Read before the tap, which may destroy the control.
    const std::string name = control.Object().Path();
    EXPECT_TRUE(hands.Tap(control, kLongestWaitForButton)) << name << " cannot be tapped";
}

std::filesystem::path GameTest::OnlyTheseThingsInTexas(std::string_view things) {
    namespace fs = std::filesystem;
    // The content is copied once per test; a further call only replaces the things and keeps other
    // changes made to the copy.
    if (!_content) {
        _content.emplace();
        fs::copy(fs::read_symlink("/proc/self/exe").parent_path() / "content", _content->Path(),
                 fs::copy_options::recursive);
    }
    const fs::path folder = _content->Path() / "ranches/texas/things";
    fs::remove_all(folder);
    fs::create_directory(folder);
    std::ofstream(folder / "all.yaml") << things;
    // Takes effect at the next `Launch`, which builds the game from `options`.
    options.contentFolder = _content->Path();
    return _content->Path();
}

void GameTest::Screenshot(const std::filesystem::path& file, glm::ivec2 size) {
    OffscreenView view(size);
    RunFor(2 * tools::Hands::kFrame);
    view.Capture().SavePng(file);
}

void GameTest::End() {
    // The count lives in the game, so it is read before the reset. A second call finds no game and
    // adds nothing.
    if (game) _failures += game->FailureCount();
    game.reset();
}

}  // namespace support
