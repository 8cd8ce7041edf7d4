#pragma once

#include "engine/base/NamedEnum.h"

namespace cloudsync {

NAMED_ENUM(CloudSyncStatus, NotInitialized, Idle, Syncing, Uploading, Restarting);

/// Why a sync was asked for; it is only logged.
NAMED_ENUM(CloudSyncReason, None, GameOpened, ReturnFromBackground, UserLogged, ManuallyTriggered, ConnectionRecovered);

}  // namespace cloudsync
