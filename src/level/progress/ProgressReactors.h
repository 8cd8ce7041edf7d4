#pragma once

#include "level/progress/SimpleProgressCaller.h"

namespace engine {
class Outliner;
}

namespace level {

/// Keeps its object hidden, or shown, until a progress key has been raised, and then switches it for good.
class SwitchOnProgress : public Component {
protected:
    SwitchOnProgress(std::string progress, bool shownAfterwards)
        : _progress(std::move(progress)), _shownAfterwards(shownAfterwards) {}

private:
    /// After its neighbours, which it may hide.
    int Rank() const override { return rank::kLast; }
    void OnCreated() override;

    void Refresh();
    bool IsReached() const;

    std::string _progress;
    bool _shownAfterwards;
};

class EnableOnProgress final : public SwitchOnProgress {
public:
    explicit EnableOnProgress(std::string progress) : SwitchOnProgress(std::move(progress), true) {}
};

class DisableOnProgress final : public SwitchOnProgress {
public:
    explicit DisableOnProgress(std::string progress) : SwitchOnProgress(std::move(progress), false) {}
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

/// Reports progress each time the player walks into its volume.
class TriggerZoneProgress final : public Component {
public:
    explicit TriggerZoneProgress(Handle<SimpleProgressCaller> caller) : _simpleProgressCaller(std::move(caller)) {}

private:
    void OnTriggerEnter(Collider& other) override;

    Handle<SimpleProgressCaller> _simpleProgressCaller;
};

}  // namespace level
