#pragma once

#include "core/events/Channels.h"

namespace progression {

/// Starts the ranch's quest line, unless that has begun already. A plate carries one to do so when it is paid.
class QuestActivator final : public Component {
public:
    void Activate() const { Shared<QuestStartEventSO>().Invoke(); }
};

}  // namespace progression
