#pragma once

#include "core/Game.h"

namespace level {

/// Raises a progress key of this ranch by one and tells everyone who listens for progress.
void ReportProgress(const std::string& key);

struct ConditionLevel {
    std::string Condition;
    int Level = 1;
};

/// How something on the ranch reports that it happened: each call raises a progress key, which quests, the tutorial
/// and unlock conditions watch. It also marks the place that quests about the key point to.
class SimpleProgressCaller : public Component {
public:
    struct Setup {
        std::string progress;
        std::vector<ConditionLevel> conditions;  ///< Calls count only once all these keys have reached their levels.
        bool setTargetTransformOnAwake = true;
        Handle<GameObject> customTargetCameraTransform;  ///< Where quests point instead of at this object.
        bool setIndependentlyProgressLevel = true;
        bool movesQuestBubble = false;
    };

    explicit SimpleProgressCaller(Setup setup) : _setup(std::move(setup)) {}

    void Call();
    Event<> OnCalled;

    const std::string& Progress() const { return _setup.progress; }
    int GetProgress() const;
    bool HasConditionToCall() const;
    /// Where quests that ask for the key point: here, or at the custom target.
    void SetTargetTransform(int level);
    void WithdrawTargetTransform();
    /// Has quests about the key point at `place`, which may move, while it lasts or until it is withdrawn; then they
    /// point where they did before.
    void PointAt(GameObject& place);
    void Withdraw(const GameObject& place);

protected:
    void OnCreated() override;

private:
    Setup _setup;
};

/// Most callers are optional; this calls one if it is there.
void Call(const Handle<SimpleProgressCaller>& caller);

}  // namespace level
