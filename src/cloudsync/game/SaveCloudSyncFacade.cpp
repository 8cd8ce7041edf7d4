/*
 * Connects cloud sync to the one `SaveFile` of the game. A conflict is settled at once when just
 * one side is empty, and otherwise through the window. Both ways end in the same `answer`, which
 * hands back the choice with the JSON to keep.
 */
#include "cloudsync/game/SaveCloudSyncFacade.h"

#include "cloudsync/game/ConflictWindow.h"
#include "core/save/SaveFile.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelLoader.h"

namespace cloudsync {

void SaveCloudSyncFacade::ResolveConflict(const GameStateMetadata& clientMetadata,
                                          const std::string& serverGameStateJson,
                                          const GameStateMetadata& serverMetadata,
                                          ConflictResolutionCallback onConflictResolved) {
    using enum ResolutionStrategy;
    const SaveFile& client = SaveFile::Instance();
    SavedState server;
    // Parsed before anything is decided, so an unreadable copy throws before the callback or the
    // window is reached.
    server.FillFromJson(serverGameStateJson);

    // Play goes on behind the window, so the local state is taken when it is chosen.
    const auto answer = [serverGameStateJson, onConflictResolved](ResolutionStrategy choice) {
        const bool keepsLocal = choice == ChooseLocalAndOverrideServer;
        onConflictResolved(choice, keepsLocal ? SaveFile::Instance().ToCompactJson() : serverGameStateJson);
    };
    // Equal means both played or both empty. With an empty local save and a played cloud save, the
    // server wins and the callback runs before this method returns.
    if (client.IsEmptySaveGame() == server.IsEmptySaveGame()) {
        _conflictCloudSyncWindow->Open(client, clientMetadata, server, serverMetadata, answer);
    } else {
        answer(client.IsEmptySaveGame() ? ChooseServerAndOverrideLocal : ChooseLocalAndOverrideServer);
    }
}

bool SaveCloudSyncFacade::HasGameStarted() const {
    return Shared<Scenes>().ActiveIndex() > level::kSplashScene;
}

void SaveCloudSyncFacade::OverrideLocalGameState(const std::string& gameStateInJsonFormat) {
    const bool isStored = SaveFile::Instance().OverrideFromJson(gameStateInJsonFormat);
    // Turns the failed result into an exception, so that a caller cannot carry on as if the copy
    // were stored.
    if (!isStored) throw std::runtime_error("The cloud copy could not be saved on this device");
}

}  // namespace cloudsync
