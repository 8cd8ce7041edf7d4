#pragma once

#include <optional>

#include "playtest/Chores.h"
#include "playtest/Session.h"

namespace engine {
class Button;
}
namespace meta {
class ReviewPanel;
}

namespace tools {

/// Plays the game as a diligent newcomer would: he looks up, picks the errand that the tutorial or the quest points at
/// or else the most pressing one, runs it, and looks up again. He reads the world freely, but only ever touches.
class Playtester {
public:
    /// A limit of 0 is none.
    struct Setup {
        int levels = 0;
        float minutes = 0;
        float frontierMinutes = 0;  ///< Game time on the grind level, once the whole campaign is through.
        float restartEvery = 0;     ///< Seconds of game time.
        float lookAwayEvery = 0;    ///< Seconds of game time between moments out of focus, each of which saves.
        bool monkey = false;
        bool verbose = false;  ///< Notes every errand.
        std::uint64_t seed = 1;
    };

    Playtester(Session& session, Setup setup);

    /// Until a limit is reached. Throws, saying where and on which step, when progress stalls.
    void Play();
    int LevelsFinished() const { return _levelsFinished; }
    /// Game time since he first came to the grind level.
    double FrontierSeconds() const;

private:
    struct Interruption {};

    void Step();
    bool IsOutOfTime() const;
    bool HasFinished() const;
    void PlayUntilInterrupted();
    void TakeTurn();

    void WatchProgress(const Survey& ranch);
    void NoteSavings();
    void NoteProgress(const std::string& line);
    /// The ranch being played, as the notes name it.
    static std::string RanchName();
    [[noreturn]] void GiveUp(const std::string& reason) const;

    std::optional<Errand> ChooseErrand(const Survey& ranch);
    Errands ErrandsOf(Chore chore, const Survey& ranch) const;
    void Run(const Errand& errand);

    bool ClosePopup(const Survey& ranch);
    void AnswerReview(const meta::ReviewPanel& prompt);
    /// Takes up the invitation to the grind level, on the map or off it; answers whether it was up.
    bool AnswerGrindBanner();
    bool TapWayOut(std::vector<Button*> buttons);
    void ChooseHighGraphics(const Survey& ranch);
    /// Once on each ranch, as soon as its button shows: a look at what the shop has, then out again.
    bool LookInShop(const Survey& ranch);
    /// Takes an offer that the HUD shows, as a player who likes what it gives would.
    bool TakeHudOffer(const Survey& ranch);
    /// The popup of an offer that he asked for, once it opens within `patience` seconds.
    void TakeOpenOffer(float patience);
    /// With pictures taken: pictures of the rewarded placements in sight that have none yet.
    void LookAtOffers();
    void OpenMap(const Survey& ranch);
    void LeaveMap();
    void FoolAround();

    Session& _session;
    Setup _setup;
    Hands _hands;
    Random _whims;
    OfferTastes _tastes;
    int _levelsFinished = 0;
    std::optional<double> _frontierSince;  ///< The session's seconds.
    int _shopSeenOn = -1;                  ///< The level of the last look in the shop.

    // Times are the session's seconds.
    double _startedAt = 0;
    double _lookedAwayAt = 0;
    double _progressedAt = 0;
    double _savedMoreAt = 0;
    double _sceneSince = 0;  ///< When the stick was last seen held with no window open.
    int _framesSinceLook = 0;
    OrderedMap<std::string, int> _sightings;    ///< Of the placements on the ranch in sight, how many looks in a row.
    int _mostSaved = 0;                         ///< Money, since the last progress.
    std::vector<double> _waitingSince;          ///< By chore.
    OrderedMap<std::string, double> _failedAt;  ///< By errand.
    OrderedSet<std::string> _milestones;
    std::string _step;
    std::string _lastErrand;
};

}  // namespace tools
