#pragma once

#include <optional>

#include "core/Game.h"

namespace engine {
class Text;
}

namespace progression {

/// A note at the foot of the screen for what no arrow can show: how a tutorial step is done; for a while, what the
/// tickets that have just appeared at the top are for; where the money for a quest's purchase comes from when the
/// player is short of it and the note helps, that is before his first sale, while nothing is left to sell, or while
/// what he has to sell and collect would bring the money, and again once he has long left that lying without earning
/// anything; and why a quest step has nowhere to lead just now, for as long as it has not.
class HintLine final : public Component {
public:
    struct Setup {
        Handle<GameObject> note;
        Handle<Text> text;
        std::string savingUpText = "Sell goods at the market and collect the money there";
        std::string ticketsText = "Your tickets are at the top. Each one pays for a reward instead of a video";
    };

    explicit HintLine(Setup setup) : _setup(std::move(setup)) {}
    const Text* Label() const { return _setup.text.Get(); }

    /// In English; empty while the note is away.
    const std::string& Hint() const { return _hint; }

private:
    void OnCreated() override;
    void OnLateFrame() override;

    /// What changes while the player is earning: he carries goods, sells them and collects the money.
    struct Earning {
        int money = 0;
        int carried = 0;
        int takings = 0;
        bool operator==(const Earning&) const = default;
    };
    static Earning EarningNow();

    /// `leadless` is the quest step's hint while it has nowhere to lead.
    void CountTime(std::string_view leadless);
    std::string_view DueHint(std::string_view leadless) const;
    bool IsSavingUpDue() const;
    /// The player has left what would bring the money lying for a while.
    bool IsIdleNoteDue() const;
    /// Where the money comes from: the market, or while nothing is left to sell there, what makes more goods.
    std::string_view SavingUpText() const;
    void ShowText();

    Setup _setup;
    std::string _hint;
    float _savingUpTime = 0;
    float _idleTime = 0;  ///< While saving up, since he last earned anything.
    float _idleWait = 0;  ///< Before the note returns to a player who has stopped earning.
    Earning _earning;
    float _leadlessTime = 0;
    bool _ticketsWereShown = false;
    std::optional<float> _sinceTicketsShown;  ///< Seconds since the counter first appeared, in this session.
};

}  // namespace progression
