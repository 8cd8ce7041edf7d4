#pragma once

#include "cloudsync/sync/CloudSyncGameFacade.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace core {
struct SavedState;
}

namespace cloudsync {

/// One of the two saves that the player chooses between: how far it got, and when and where it was saved.
class ConflictWindowMetadataInfo final : public Component {
public:
    struct Setup {
        Handle<Text> heroLevel;
        Handle<Text> money;
        Handle<Text> playTime;
        Handle<Text> description;
        Handle<Button> selectButton;
    };

    explicit ConflictWindowMetadataInfo(Setup setup) : _setup(std::move(setup)) {}

    void Show(const SavedState& state, const GameStateMetadata& metadata, Action onSelected);
    Button& SelectButton() const { return *_setup.selectButton; }

private:
    Setup _setup;
};

/// Asks the player which ranch to keep when this device and the cloud have gone separate ways. It stays until one of
/// them is chosen.
class DebugConflictWindow final : public Component {
public:
    struct Setup {
        Handle<GameObject> view;
        Handle<ConflictWindowMetadataInfo> client;
        Handle<ConflictWindowMetadataInfo> server;
    };

    explicit DebugConflictWindow(Setup setup) : _setup(std::move(setup)) {}

    void Open(const SavedState& clientGameState, const GameStateMetadata& clientMetadata,
              const SavedState& serverGameState, const GameStateMetadata& serverMetadata,
              std::function<void(ResolutionStrategy)> onUserResolution);
    bool IsOpen() const { return _setup.view->IsActiveSelf(); }

    ConflictWindowMetadataInfo& ClientPanel() const { return *_setup.client; }
    ConflictWindowMetadataInfo& ServerPanel() const { return *_setup.server; }

private:
    void Choose(ResolutionStrategy strategy);

    Setup _setup;
    std::function<void(ResolutionStrategy)> _onUserResolution;
};

}  // namespace cloudsync
