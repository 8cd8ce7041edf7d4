#pragma once

#include <optional>

#include "core/Game.h"

namespace engine {
class Text;
}

namespace progression {

/// A note at the foot of the screen for what no arrow can show: how a tutorial step is done; for a while, what the
/// tickets that have just appeared at the top are for, and where the money for a quest's purchase comes from when the
/// player is short of it, and again once his money has long stood still; and why a quest step has nowhere to lead just
/// now, for as long as it has not.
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

    /// `leadless` is the quest step's hint while it has nowhere to lead.
    void CountTime(std::string_view leadless);
    std::string_view DueHint(std::string_view leadless) const;
    /// Where the money comes from: the market, or while nothing is left to sell there, what makes more goods.
    std::string_view SavingUpText() const;
    void ShowText();

    Setup _setup;
    std::string _hint;
    float _savingUpTime = 0;
    float _moneyStillTime = 0;  ///< While saving up, since the money last rose.
    int _money = 0;
    float _leadlessTime = 0;
    bool _ticketsWereShown = false;
    std::optional<float> _sinceTicketsShown;  ///< Seconds since the counter first appeared, in this session.
};

}  // namespace progression
