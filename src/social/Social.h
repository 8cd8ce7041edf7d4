#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/NamedEnum.h"
#include "engine/scene/Shared.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

/// The player's account with the publisher's backend. Headers of this layer start from here.
namespace social {

using engine::CancellationToken;
using engine::NameOf;
using engine::Shared;
using engine::Task;

/// Makes the engine's `T`. One left by a start that failed lives on for the tasks that may still use it.
template <class T, class... Args>
T& ProvideNew(Args&&... args) {
    return engine::Provide<T>(std::make_unique<T>(std::forward<Args>(args)...));
}

}  // namespace social
