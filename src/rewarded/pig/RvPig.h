#pragma once

#include "ads/offers/RewardedView.h"
#include "core/common/Ranges.h"
#include "core/kinds/ResourceType.h"
#include "core/widgets/TargetInfo.h"
#include "engine/ui/Rect.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class NavAgent;
class Text;
class VirtualCamera;
}  // namespace engine

namespace core {
class CloseBackground;
class FillBar;
class MiniMoneyReward;
}  // namespace core

namespace level {
class Player;
}

namespace rewarded {

class BuyZoneMoneySafeManager;
class MoneySafeManager;

/// How the golden pig moves. Speeds are in metres a second, times in seconds.
struct RvPigSettings {
    FloatRange WalkSpeed{3, 3};
    FloatRange RunSpeed{7, 7};  ///< While it flees, and while it wanders right after.
    FloatRange MaxWalkToPointDuration{3, 3};
    FloatRange IdleStayingDuration{1, 3};
    float CatchDuration = 2;  ///< Of the hero at its side with free hands.
    float MoveSpeedToAnimationSpeedMultiplier = 0.3f;
};

/// One appearance of the pig: how long after the last one went, on the advert clock.
struct RvPigAppearanceSettings {
    float ShowDelay = 60;
};

struct RvPigSpotSettings {
    RvPigSettings PigSettings;
    float ShowCameraDuration = 1.5f;
    float DelayBeforeBanner = 1;  ///< From the catch to the window.
    float FreeRewardPercentFromSafe = 0.3f;
    IntRange MinMaxFreeReward{100, 2000};
    float RewardMultiplier = 2;                                   ///< What the video pays, over the free reward.
    std::vector<RvPigAppearanceSettings> AppearanceSettings{{}};  ///< At least one; the last repeats for ever.

    int MaxIndex() const { return Count(AppearanceSettings) - 1; }
    /// The last for an index past the end.
    const RvPigAppearanceSettings& GetSettingsByIndex(int index) const;
    /// The free reward and the full one, from what the ranch's money chests pay.
    std::pair<int, int> Rewards(int safeReward) const;
};

/// Plays the pig's figure: running at its pace, standing, or curled up in the hero's arms.
class RvPigAnimator {
public:
    explicit RvPigAnimator(Handle<Animator> animator) : _animator(std::move(animator)) {}

    void Construct(const RvPigSettings& settings) { _settings = &settings; }
    void Run();
    void Idle();
    void UpdateRunSpeed(float speed);
    void CalfPose();

private:
    Handle<Animator> _animator;
    const RvPigSettings* _settings = nullptr;
};

/// The golden pig: it wanders inside its areas, and flees the hero; standing at its side with free hands for a while
/// catches it, and he takes it up in his arms.
class RvPig final : public Component {
public:
    struct Setup {
        ResourceType itemType = ResourceType::ChildPig;  ///< How the hero carries it.
        Handle<FillBar> catchFillBar;
        Handle<Animator> animator;
        Handle<Collider> collider;  ///< How near he must be to catch it.
        Handle<NavAgent> agent;
    };

    /// Random points are drawn in the areas so many times at most, before it makes do with where it stands.
    static constexpr int kMaxPointTries = 30;

    explicit RvPig(Setup setup) : _setup(std::move(setup)), _animator(_setup.animator) {}

    void Init(const RvPigSettings& settings, std::vector<Bounds> bounds);
    /// The hero lets go of it, and it goes.
    void Destroy();
    bool IsCaught() const { return _isCaught; }
    /// A point of the navigation mesh in its areas, or where it stands when none is found.
    Vec3 RandomPointInBounds() const;
    bool IsInBounds(Vec3 point) const;

    Event<> Caught;  ///< He holds it.

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Move(Routine routine);
    Routine Wander(bool afterChase);
    Routine Stay();
    Routine Flee();
    void Catch();

    Setup _setup;
    RvPigAnimator _animator;
    const RvPigSettings* _settings = nullptr;
    std::vector<Bounds> _bounds;
    Handle<level::Player> _player;
    RoutineHandle _moveRoutine;
    float _currentCatchDuration = 0;
    bool _playerInRadius = false;
    bool _isCaught = false;
};

/// The window that opens once the pig is caught: a part of what it is worth for nothing, or all of it for a video, or
/// for a ticket while the player has one. A tap beside it takes the part.
class RvPigView final : public ads::RewardedView {
public:
    struct Setup {
        Handle<core::CloseBackground> closeBackground;
        Handle<Button> partialRewardButton;
        Handle<Button> fullRewardButton;
        Handle<Button> ticketRewardButton;
        Handle<Text> partialReward;
        std::vector<Handle<Text>> fullRewards;
        Handle<GameObject> window;
    };

    explicit RvPigView(Setup setup) : RewardedView(RewardedType::Pig), _setup(std::move(setup)) {}

    void SetRewards(int fullReward, int freeReward);
    void Show() override;
    void Hide(float duration) override;

    Button& PartialButton() const { return *_setup.partialRewardButton; }
    Button& FullButton() const { return *_setup.fullRewardButton; }
    Button& TicketButton() const { return *_setup.ticketRewardButton; }

    Event<> FullRewardButtonPressed;
    Event<> TicketRewardButtonPressed;
    Event<> PartialRewardButtonPressed;

private:
    void OnCreated() override;

    void SetInteractable(bool interactable);

    Setup _setup;
    Hold _window;  ///< Of the popup queue, while it is open.
};

/// An arrow at the border of the screen that points at the pig while it is out of sight. It keeps clear of the HUD: of
/// what signs keep off and of every button that shows, going along the border round them, and where it can of what
/// the player must see on the ground near his hero too.
class PigPointer final : public Component {
public:
    struct Setup {
        Handle<GameObject> pointer;
        Handle<GameObject> arrow;   ///< Under the pointer, turned to point at the pig.
        Vec2 screenOffset{40, 40};  ///< The margin, in canvas units.
        float pointerSpeed = 8;
        Handle<CanvasGroup> canvasGroup;
        Handle<Canvas> hud;  ///< Whose buttons it keeps clear of.
    };

    explicit PigPointer(Setup setup) : _setup(std::move(setup)) {}

    void StartFollowing(GameObject& target);
    void StopFollowing();
    bool IsShown() const { return _setup.pointer->IsActiveSelf(); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Where it draws about its middle, in pixels, with its arrow turned by `heading` degrees.
    Rect DrawnArea(float heading) const;
    /// What it keeps clear of first, and what it keeps clear of where it can.
    std::vector<Rect> HudAreas() const;

    Setup _setup;
    Handle<GameObject> _target;
    std::optional<TargetInfo> _info;
};

/// Lets a golden pig loose on the ranch from time to time, by its list of appearances on the advert clock, shows it
/// with a close-up and points at it; caught, it is worth what the ranch's money chests pay. Nothing of it is saved:
/// the next start counts its appearances afresh.
class RvPigSpot final : public Component {
public:
    static constexpr RewardedType kRewardedType = RewardedType::Pig;

    struct Setup {
        RvPigSpotSettings settings;
        Prefab pigTemplate;
        Handle<VirtualCamera> camera;  ///< On an object of its own, switched off.
        Handle<PigPointer> pointer;
        Handle<MoneySafeManager> moneySafeManager;  ///< Either may have gone, by the remote switch.
        Handle<BuyZoneMoneySafeManager> buyZoneSafeManager;
        std::vector<Bounds> bounds;  ///< Where the pig may roam; only their ground matters.
        std::vector<Handle<GameObject>> spawnPoints;
        Handle<core::MiniMoneyReward> money;
    };

    explicit RvPigSpot(Setup setup) : _setup(std::move(setup)) {}

    RvPig* Pig() const { return _pig.Get(); }
    const std::vector<Bounds>& Areas() const { return _setup.bounds; }
    bool CanSpawnPig() const;
    /// What the chests pay now, that the pig's rewards are reckoned from.
    int BaseReward() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SpawnPig();
    Routine ShowCamera(Hold moment);
    void OnPigCaught();
    Routine OfferAfterDelay();
    void Watch();
    void UseTicket();
    void TakePartial();
    void GiveFullReward();
    void GivePartialReward();
    void Pay(int amount);
    void Finish();
    void DestroyPig();

    Setup _setup;
    Handle<RvPigView> _view;
    Handle<RvPig> _pig;
    const RvPigAppearanceSettings* _appearance = nullptr;
    int _cachedFreeReward = 0;
    int _cachedFullReward = 0;
    bool _isOffered = false;
    platform::EventParameters _parameters;
};

}  // namespace rewarded
