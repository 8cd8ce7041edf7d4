#pragma once

#include "level/progress/SimpleProgressCaller.h"

namespace engine {
class Outliner;
}

namespace level {

/// Keeps its object hidden until a progress key has been raised, and then shows it for good.
class EnableOnProgress final : public Component {
public:
    explicit EnableOnProgress(std::string progress) : _progress(std::move(progress)) {}

private:
    /// After its neighbours, which it may hide.
    int Rank() const override { return rank::kLast; }
    void OnCreated() override;

    void Refresh();
    bool IsReached() const;

    std::string _progress;
};

/// Outlines something that a new player should deal with, until they have.
class ProgressOutliner final : public Component {
public:
    struct Setup {
        std::vector<Handle<Outliner>> outlinables;
        int maxProgressToEnable = 0;  ///< No outline once the player has done it more often than this.
    };

    explicit ProgressOutliner(Setup setup) : _setup(std::move(setup)) {}

    void EnableOutlineIfCondition(Handle<SimpleProgressCaller> progressCaller);
    void EnableOutline(bool enabled);
    void OnCalled();

private:
    Setup _setup;
    Handle<SimpleProgressCaller> _simpleProgressCaller;
};

}  // namespace level
