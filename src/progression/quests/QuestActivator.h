#pragma once

#include "core/events/Channels.h"

namespace progression {

/// Starts the ranch's quest line, unless that has begun already, when a key is raised: that of a plate, or the one with
/// which the tutorial ends.
class QuestActivator final : public Component {
public:
    explicit QuestActivator(std::string progress) : _progress(std::move(progress)) {}

    void Activate() const { Shared<QuestStartEventSO>().Invoke(); }

private:
    void OnCreated() override {
        Shared<ProgressEvent>().Subscribe(this, [this](const std::string& key) {
            if (key == _progress) Activate();
        });
    }

    std::string _progress;
};

}  // namespace progression
