#include "cloudsync/ZelvoCloudSync.h"

#include "engine/base/Log.h"
#include "engine/tasks/Tasks.h"

namespace cloudsync {
namespace {

Task<std::shared_ptr<const GameStateMetadata>> Refuse() {
    Log(LogLevel::Warning,
        "[Social]::[ZelvoCloudSync]::ZelvoCloudSync is not initialized. Please call ZelvoCloudSync.Initialize() "
        "before calling this method.");
    co_return nullptr;
}

}  // namespace

Future<std::shared_ptr<const GameStateMetadata>> ZelvoCloudSync::UploadGameStateAsync(std::string, CancellationToken) {
    return Shared<Tasks>().Start(Refuse());
}

}  // namespace cloudsync
