#pragma once

#include "core/Game.h"
#include "engine/scene/Scenes.h"
#include "hands/Hands.h"
#include "scenes/Game.h"
#include "support/ServicesTest.h"

namespace core {
class TuningAssets;
}

namespace level {
class BackpackController;
}

namespace support {

using namespace core;

/// The real game without a window, played by touch. A test arranges the save, starts the game and plays:
///
///     Start([] { SetProgress("Lactation House Upgrade", 1); });
///     StandAt(Thing("milk1").Child("Take"));
///     EXPECT_TRUE(RunUntil([&] { return stack.CanTake(); }));
///
/// A failure caught in any callback fails the test.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void TearDown() override;

    /// Starts the game and waits until the ranch can be played. `arrange` may edit the save before anything reads it.
    void Start(const Action& arrange = {});
    /// Starts it and returns before the first frame.
    void Launch();
    void WaitForRanch();
    /// Closes the window, which saves, and starts again.
    void Restart();
    /// Starts again from whatever was last saved.
    void KillAndRestart();

    /// Starts each built ranch of the campaign in turn, and then the grind ranch, and checks it.
    void ForEachRanch(const std::function<void(const TuningAssets&)>& check);
    /// Starts the ranch at `index` of that order, with the save set up further by `arrange`, and checks it; false,
    /// checking nothing, when there is no such ranch or it is not built.
    bool ForRanch(int index, const std::function<void(const TuningAssets&)>& check, const Action& arrange = {});
    /// Sets a key in the save, unannounced: for `arrange`.
    static void SetProgress(const std::string& key, int count);
    static int Progress(std::string_view key);
    static int Money();
    static void SetMoney(int amount);

    /// The ranch's object of that name: a thing's id, or its prefab's name when it has none.
    static GameObject& Thing(std::string_view name);
    static GameObject& Hero();
    /// What the hero carries.
    static level::BackpackController& Stack();
    /// The first component of that type in the game, or on or under an object. Both throw when there is none.
    template <class T>
    static T& The() {
        return *Handle(Shared<Scenes>().Find<T>());
    }
    template <class T>
    static T& The(GameObject& object) {
        return *Handle(object.FindInChildren<T>());
    }

    void RunFor(float seconds) { hands.Wait(seconds); }
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeout = 30) {
        return hands.WaitUntil(condition, timeout);
    }
    /// Steer the hero there, or as near as he can get, and let go. An object may move meanwhile.
    void WalkTo(Vec3 point, float tolerance = 0.3f);
    void WalkTo(GameObject& object, float tolerance = 0.3f);
    /// On the map: rides straight there, round nothing, and answers whether the rider arrived.
    bool RideTo(Vec3 goal);
    /// Walks there and stands still for a while.
    void StandAt(GameObject& object, float seconds = 1.5f);
    void Tap(Control& control);

    /// Before `Start`: plays a copy of the content in which Texas holds nothing but these things (a thing list in the
    /// form of its `things` folder). Returns the copy, for the test to change more of it.
    std::filesystem::path OnlyTheseThingsInTexas(std::string_view things);

    /// For looking at a scene while working on it: saves what the player sees.
    void Screenshot(const std::filesystem::path& file, glm::ivec2 size = {540, 960});

    TempFolder folder;
    scenes::GameOptions options;
    std::optional<scenes::Game> game;
    tools::Hands hands;
    bool guided = false;  ///< Unless set, `Start` begins with the tutorial and the quests behind the player.
    int expectedFailures = 0;

private:
    void End();

    std::optional<TempFolder> _content;
    int _failures = 0;
};

}  // namespace support
