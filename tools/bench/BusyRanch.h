#pragma once

#include <filesystem>
#include <optional>

#include "hands/Hands.h"
#include "scenes/Game.h"

namespace bench {

using namespace engine;

/// A folder of its own, removed with it.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Ranches on which everything is bought, played for a while since. The save is made once: every step of every plate
/// and every row of the upgrades menu is bought, free of charge, in the order that each ranch offers them, and then the
/// playtester plays the ranch, so that its herds are fed and its piles full. Each `Play` starts afresh from that save.
class BusyRanch {
public:
    struct Setup {
        std::vector<int> levels = {2};  ///< Built in turn; 0 is Texas, 2 Oklahoma. The save ends on the last.
        /// The playtester's time on each ranch after its last purchase. He starts without money, and buys the trolley
        /// to the next ranch once he has earned enough, so he has not for much longer.
        float playMinutes = 4;
        std::uint64_t seed = 7;
    };

    explicit BusyRanch(Setup setup);
    ~BusyRanch();

    /// Starts the game on a copy of the save and waits until the ranch can be played. `scale` multiplies the animals
    /// and the piled goods; the copies of an animal are idle adults.
    void Play(int scale = 1);
    /// Ends the game as closing the window does.
    void Close();

    /// Lets the playtester play the saved ranch for a while, from no money, and returns the milliseconds of each of its
    /// frames.
    std::vector<float> PlayTested(float minutes) const;

    /// One frame of play.
    void Step() { _game->Step(tools::Hands::kFrame); }
    void Wait(float seconds) { _hands->Wait(seconds); }
    tools::Hands& Hands() { return *_hands; }

    /// The game's options for a start from the save in `folder`.
    scenes::GameOptions OptionsFor(const std::filesystem::path& folder) const;
    /// The finished save, to be copied.
    const std::filesystem::path& SavedFolder() const { return _saved.Path(); }

    /// Counts in the running game.
    static int Animals();
    static int PiledItems();

private:
    void Build(int level);
    void BuyEverything();
    void SpendAllMoney(const std::filesystem::path& folder) const;
    /// The playtester's game on the save in `folder`, which is at `level`.
    std::vector<float> PlayTest(const std::filesystem::path& folder, int level, float minutes) const;
    static void Multiply(int scale);

    Setup _setup;
    Folder _saved;
    std::optional<Folder> _playing;
    std::optional<scenes::Game> _game;
    std::optional<tools::Hands> _hands;
};

/// Steps until the ranch's loader says that play has begun, and throws if it does not within a game minute.
void WaitForRanch(tools::Hands& hands);

}  // namespace bench
