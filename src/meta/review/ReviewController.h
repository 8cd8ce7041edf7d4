#pragma once

#include <optional>

#include "core/Game.h"

namespace core {
struct ReviewSaveData;
}

namespace meta {

class ReviewPanel;
struct ReviewSettings;

/// The rating prompt's rules. The first prompt comes when the review key is raised; after a close, the next comes once
/// the player has played its cooldown on and a while into a session; a rating ends the prompts. While the prompt is
/// open it pauses the game and holds the popup queue, and interstitials are held back from shortly before it is due
/// until a while after it closes. It runs on the routines of the component that owns it.
class ReviewLogic {
public:
    ReviewLogic(Component& host, ReviewPanel& panel, const ReviewSettings& settings, ReviewSaveData& saved);

    void Init();
    /// Every frame.
    void Tick();
    void CleanUp();

private:
    void OnProgress(const std::string& key);
    /// Asks the popup queue for its turn, unless the prompt is open or waits for it already.
    void Prompt();
    void Show(Hold moment);
    void OnClosed();
    void OnRated(int rate);
    void LockInterstitials();
    void UnlockInterstitials();
    Routine UnlockLater();
    Routine OpenStore();

    Component& _host;
    Handle<ReviewPanel> _panel;
    const ReviewSettings& _settings;
    ReviewSaveData& _saved;
    Hold _pause;
    Hold _moment;  ///< The popup queue, while the prompt is open.
    RoutineHandle _unlock;
    bool _waitsForTurn = false;
};

/// Puts the rating prompt's rules to work on a ranch, unless the player has rated the game already.
class ReviewController final : public Component {
private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    std::optional<ReviewLogic> _logic;
};

}  // namespace meta
