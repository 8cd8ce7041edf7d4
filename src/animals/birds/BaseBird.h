#pragma once

#include "animals/birds/Poultry.h"
#include "core/common/Ranges.h"
#include "level/carrying/BackpackItem.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine
namespace core {
struct BirdsData;
class FillBar;
}  // namespace core
namespace level {
class IBirdsCatcher;
}

namespace animals {

/// A bird of the poultry yard. A chick eats until it is grown; an adult roams, flees from whoever comes after it, and
/// is carried like any goods once he has kept up with it long enough. Its object stands at its feet.
class BaseBird final : public level::BackpackItem {
public:
    struct Setup {
        BackpackItem::Setup base;
        Handle<FillBar> catchFillBar;
        Handle<Animator> chick;  ///< The two figures, of which one shows.
        Handle<Animator> adult;
        Handle<NavAgent> navMeshAgent;
        Handle<Collider> collider;                            ///< A catcher has to stay inside it.
        Handle<level::SimpleProgressCaller> onCatchProgress;  ///< Optional.
        float catchDuration = 2;
        FloatRange randomReleaseRadius{1.5f, 2.5f};
        FloatRange jumpReleasePower{1, 1.5f};
        FloatRange runSpeed{2.2f, 2.8f};
        FloatRange walkSpeed{0.7f, 1.1f};
        FloatRange idleDelay{4, 8};     ///< Until it picks another place to stroll to.
        FloatRange idleDuration{1, 2};  ///< The breather after a chase.
        FloatRange durationToGrowUp{8, 10};
        float childSize = 0.5f;
        float oldSize = 1;
        /// How far back its figure sits from its place in a stack, so that the head, which reaches out before the
        /// body, stays clear of the back of whoever carries it.
        float carriedSetBack = 0;
        float defaultSpeed = 2;  ///< At which its legs move at their natural pace.
        float maxRunRange = 7;
    };

    explicit BaseBird(Setup setup) : BackpackItem(std::move(setup.base)), _setup(std::move(setup)) {}

    void Init(std::shared_ptr<BirdsData> data, Areas idleAreas);
    /// For a hatchling, until it has landed and gets its record.
    void SetAsChild();
    Vec3 GetIdlePoint() const { return RandomPointIn(_idleAreas); }

    bool AvailableForCatch() const { return _canCatch; }
    /// Also while it is in the air after a release.
    bool IsInBackPack() const { return _isInBackPack; }
    bool IsRoaming() const { return _canCatch && !_isInBackPack; }

    /// Off the nest it jumps to `dropPoint`.
    void SetNesting(bool nesting, Vec3 dropPoint = kZero);
    /// From now on a restart finds it off the nest, so that it cannot lay the same egg again.
    void MarkEggLaid();

    /// One frame's worth of eating.
    void OnFeed();
    void GrowUp();
    Event<BaseBird&> OnGrowUp;

    bool IsBird() const override { return true; }
    void Add(level::BackpackController& backpack) override;
    void Release(Vec3 dropPoint) override;
    void RemoveData() override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    level::IBirdsCatcher* CatcherOf(const Collider& other) const;
    void StartChase(level::IBirdsCatcher& catcher);
    void EndChase();
    void OnCatchComplete();
    void OnLanded(Vec3 point);

    void Roam(bool firstDelay);
    Routine Walk(bool firstDelay);
    Routine Run();
    void SetPace(float speed);

    void ShowAge(bool isChick);
    void ShowCarried(bool carried);
    Animator& Figure() const { return _isChick ? *_setup.chick : *_setup.adult; }
    NavAgent& Agent() const { return *_setup.navMeshAgent; }

    Setup _setup;
    std::shared_ptr<BirdsData> _data;
    Areas _idleAreas;
    Vec3 _idlePos = kZero;
    RoutineHandle _moveRoutine;
    Handle<level::IBirdsCatcher> _catcher;
    float _currentCatchDuration = 0;
    float _cachedWalkSpeed = 0;
    bool _isChick = false;
    bool _isInBackPack = true;
    bool _canCatch = false;
};

}  // namespace animals
