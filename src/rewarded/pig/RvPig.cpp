/*
 * Runs a repeating event: a pig roams the ranch, the player catches it by staying close, and a
 * window then offers a small free payout or a larger one for a video or a ticket. RvPigSpot drives
 * the cycle, spawning the pig when the saved time comes, answering its Caught event, opening the
 * view, paying and setting the next time. RvPig is steered by one routine at a time, swapped by
 * trigger events and by the routines themselves. PigPointer marks the pig from the border of the
 * screen until it is caught. Progress lives in the save record, so an event left open resumes.
 */
#include "rewarded/pig/RvPig.h"

#include <cmath>

#include <fmt/core.h>

#include "ads/offers/RewardedPanel.h"
#include "core/analytics/Analytics.h"
#include "core/common/Extensions.h"
#include "core/common/NumberText.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/fillbars/FillBar.h"
#include "core/popups/CloseBackground.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tickets/TicketsService.h"
#include "core/widgets/BorderPointers.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "level/player/Player.h"
#include "level/visuals/PlainSight.h"
#include "meta/map/MapController.h"
#include "rewarded/safes/BuyZoneMoneySafe.h"
#include "rewarded/safes/MoneySafe.h"

namespace rewarded {
namespace {

constexpr float kPopDuration = 0.3f;
constexpr float kPopOvershoot = 1.1f;
/// Near enough to a point on its way, across the ground.
constexpr float kArrival = 0.5f;
/// Of the navigation mesh around a point that is tried.
constexpr float kSampleReach = 0.1f;
/// Of the pointer's size, the steps by which it tries places along the border.
constexpr float kBorderStep = 0.25f;

// Returned by reference, so what callers assign through it changes the save record itself.
RvPigSaveData& Saved() {
    return SaveFile::Instance().rvPigSaveData();
}

// May be null, which callers take as having no tickets.
TicketsService* Tickets() {
    return Shared<TicketsServiceRefSO>().Instance().Get();
}

// Compares squares, so no root is needed: 0.3 by 0.4 apart gives 0.25, which still counts as near.
// Height is left out.
bool IsNear(Vec3 a, Vec3 b) {
    const Vec3 way = Flat(a - b);
    return glm::dot(way, way) <= kArrival * kArrival;
}

}  // namespace

// A saved index past MaxIndex() gets the settings at MaxIndex(), and a negative one gets the
// first.
const RvPigAppearanceSettings& RvPigSpotSettings::GetSettingsByIndex(int index) const {
    return AppearanceSettings.at(std::clamp(index, 0, MaxIndex()));
}

// Returns the free reward first and the full one second. The full reward is derived from the free
// one after its limits: with a percent of 0.25, limits of 50 to 200 and a multiplier of 3, a safe
// of 1000 gives 250, cut to 200, and so 600. A safe of 0 still gives 50 and 150. Fractions are
// dropped.
std::pair<int, int> RvPigSpotSettings::Rewards(int safeReward) const {
    int free = int(FreeRewardPercentFromSafe * float(safeReward));
    if (free > MinMaxFreeReward.Max) free = MinMaxFreeReward.Max;
    if (free < MinMaxFreeReward.Min) free = MinMaxFreeReward.Min;
    return {free, int(RewardMultiplier * float(free))};
}

void RvPigAnimator::Run() {
    _animator->SetBool("IsRunning", true);
}

void RvPigAnimator::Idle() {
    _animator->SetBool("IsRunning", false);
    _animator->SetFloat("MoveSpeed", 0);
}

void RvPigAnimator::UpdateRunSpeed(float speed) {
    _animator->SetFloat("MoveSpeed", _settings->MoveSpeedToAnimationSpeedMultiplier * speed);
}

void RvPigAnimator::CalfPose() {
    _animator->SetTrigger("CalfPose");
}

// The settings are kept by pointer and must outlive the pig. Until they are set the trigger
// handlers do nothing. The wander starts last because it needs the settings, the bounds, the
// animator and an enabled agent.
void RvPig::Init(const RvPigSettings& settings, std::vector<Bounds> bounds) {
    _settings = &settings;
    _bounds = std::move(bounds);
    _animator.Construct(settings);
    _setup.catchFillBar->Init(settings.CatchDuration, false);
    _setup.agent->SetEnabled(true);
    Move(Wander(false));
}

// A caught pig is in the player's hands, so it has to leave the holder first and is destroyed in
// the callback. The shared player is the fallback because _player is set only once he has come
// near.
void RvPig::Destroy() {
    const Handle<level::Player> player = _player ? _player : Shared<level::PlayerRefSO>().Instance();
    if (player && player->IsHolding() && player->Item().Get() == &Object()) {
        player->TakeFromHolder(Object(), [](GameObject& item) { item.Destroy(); });
    } else {
        Object().Destroy();
    }
}

// Picks an area, each as likely as the next whatever its size, then a point in it that must lie on
// the navigation mesh. With no areas, or when the tries run out, it returns the pig's own
// position, so a wander ends at once and turns into a stay.
Vec3 RvPig::RandomPointInBounds() const {
    for (int i = 0; i < kMaxPointTries && !_bounds.empty(); ++i) {
        const Bounds& area = _bounds[Rng().Range(0, Count(_bounds))];
        const Vec3 point{Rng().Range(area.min.x, area.max.x), 0, Rng().Range(area.min.z, area.max.z)};
        if (const std::optional<Vec3> found = Navigation::SamplePosition(point, kSampleReach)) return *found;
    }
    return Position();
}

// Edges count as inside and height is ignored. With no areas the answer is false, which sends
// every step of Flee to RandomPointInBounds.
bool RvPig::IsInBounds(Vec3 point) const {
    return std::ranges::any_of(_bounds, [&](const Bounds& area) {
        return point.x >= area.min.x && point.x <= area.max.x && point.z >= area.min.z && point.z <= area.max.z;
    });
}

void RvPig::OnFrame() {
    if (!_playerInRadius || !_player || _isCaught) return;
    if (_player->IsHolding()) return;  // The time so far is kept until his hands are free.
    FillBar& bar = *_setup.catchFillBar;
    // Needed when he came near with full hands: OnTriggerEnter left the bar hidden then.
    if (!bar.IsShown()) bar.Show();
    // The bar was set up with the same CatchDuration, so it is full when the pig is caught. With a
    // duration of 2 and frames of 0.25 that is the eighth frame.
    _currentCatchDuration += Time::Delta();
    bar.SetCurrent(_currentCatchDuration);
    if (_currentCatchDuration >= _settings->CatchDuration) Catch();
}

void RvPig::OnTriggerEnter(Collider& other) {
    auto* player = other.Object().Find<level::Player>();
    if (!player || _isCaught || !_settings) return;
    if (!_player) _player = player;
    _playerInRadius = true;
    if (!player->IsHolding()) _setup.catchFillBar->Show();
    // Each entry starts the count anew, so time gathered before he stepped away is lost.
    _currentCatchDuration = 0;
    _setup.catchFillBar->SetCurrent(0);
    _setup.agent->SetSpeed(_settings->RunSpeed.GetRandom());
    Move(Flee());
}

// Leaving hides the bar but keeps the count, which the next entry clears. The first walk
// afterwards is still at running speed; the stay that follows brings back the usual pace.
void RvPig::OnTriggerExit(Collider& other) {
    if (!other.Object().Find<level::Player>() || _isCaught || !_settings) return;
    _playerInRadius = false;
    _setup.catchFillBar->Hide();
    Move(Wander(true));
}

// Stops the old routine before the new one starts, so that two never steer the agent together.
// Wander and Stay call this on themselves, so it must remain their last statement.
void RvPig::Move(Routine routine) {
    _moveRoutine.Stop();
    _moveRoutine = StartRoutine(std::move(routine));
}

Routine RvPig::Wander(bool afterChase) {
    _animator.Run();
    // Ends the walk even if the target cannot be reached; without it the pig could press on
    // towards the point forever.
    const double deadline = Time::Now() + _settings->MaxWalkToPointDuration.GetRandom();
    const Vec3 target = RandomPointInBounds();
    NavAgent& agent = *_setup.agent;
    agent.SetDestination(target);
    agent.SetSpeed(afterChase ? _settings->RunSpeed.GetRandom() : _settings->WalkSpeed.GetRandom());
    // Reads the speed back from the agent, since the value was drawn at random in the line above
    // and a second draw would not match it.
    _animator.UpdateRunSpeed(agent.Speed());
    while (!IsNear(Position(), target) && Time::Now() <= deadline) co_await NextFrame();
    Move(Stay());
}

// Alternates with Wander until the player comes near.
Routine RvPig::Stay() {
    _animator.Idle();
    _setup.agent->SetSpeed(0);
    co_await Seconds(_settings->IdleStayingDuration.GetRandom());
    Move(Wander(false));
}

// Never ends by itself: OnTriggerExit replaces it through Move, and Catch stops it.
Routine RvPig::Flee() {
    _animator.Run();
    NavAgent& agent = *_setup.agent;
    while (true) {
        // Aims one unit straight away from the player and does so again on each arrival. With the
        // pig at x = 5 and the player at x = 3 on level ground it heads for 6, and at 5.5 it is
        // near enough to choose again.
        const Vec3 away = _player ? Flat(Normalized(Position() - _player->Position())) : kZero;
        const std::optional<Vec3> sampled = Navigation::SamplePosition(Position() + away, kSampleReach);
        Vec3 destination;
        float speed = _settings->RunSpeed.GetRandom();
        if (sampled && IsInBounds(*sampled)) {
            destination = *sampled;
        } else {
            // Cornered at the edge of its ground: it breaks away to somewhere else in it, a little faster.
            destination = RandomPointInBounds();
            speed *= 1.1f;
        }
        agent.SetDestination(destination);
        agent.SetSpeed(speed);
        _animator.UpdateRunSpeed(speed);
        // A point that it cannot reach is given up after a while, as it is in the wander.
        const double deadline = Time::Now() + _settings->MaxWalkToPointDuration.Max;
        while (!IsNear(Position(), destination) && Time::Now() <= deadline) co_await NextFrame();
    }
}

void RvPig::Catch() {
    // Set before anything is switched off, so trigger events from here on are ignored and OnFrame
    // cannot catch the pig twice.
    _isCaught = true;
    _setup.collider->SetEnabled(false);
    _playerInRadius = false;
    _moveRoutine.Stop();
    // The player's holder places the pig from now on, so the agent must no longer move it.
    _setup.agent->SetEnabled(false);
    _setup.catchFillBar->Hide();
    _currentCatchDuration = 0;
    _animator.CalfPose();
    Sounds::Play(SoundType::Oink);
    // The hand-over reports back through a callback, and the handle lets it check that the pig
    // still exists. Caught is raised only then, not at the moment of the catch.
    const Handle<RvPig> self = this;
    _player->GiveToHolder(_setup.itemType, Object(), [self] {
        if (self) self->Caught.Invoke();
    });
}

// Takes the full reward first, the reverse of the order in which RvPigSpotSettings::Rewards
// returns them.
void RvPigView::SetRewards(int fullReward, int freeReward) {
    _setup.partialReward->SetText(PrettifyNumber(freeReward));
    for (const Handle<Text>& text : _setup.fullRewards) text->SetText("+" + PrettifyNumber(fullReward));
}

void RvPigView::Show() {
    if (Visible()) return;
    RewardedView::Show();
    // Held until Hide releases it. The check for visibility above keeps a second Show from taking
    // another hold or restarting the pop.
    _window = UpgradeWatcher::HoldForWindow();
    GameObject& window = *_setup.window;
    window.KillTweens();
    window.SetLocalScale(0);
    // Grows past full size and settles back: 0.225 seconds up to 1.1, then 0.075 seconds down to
    // 1.
    window.ScaleTo(kPopOvershoot, kPopDuration * 0.75f).OnComplete([&window] {
        window.ScaleTo(1, kPopDuration * 0.25f);
    });
    _setup.closeBackground->Show(kPopDuration);
    SetInteractable(true);
    const TicketsService* tickets = Tickets();
    // The ticket button and the video button stand in for each other, so just one of them shows
    // beside the free reward.
    const bool forTicket = tickets && tickets->HasTickets(1);
    _setup.ticketRewardButton->Object().SetActive(forTicket);
    _setup.fullRewardButton->Object().SetActive(!forTicket);
    _setup.partialRewardButton->Object().SetActive(true);
}

void RvPigView::Hide(float duration) {
    if (!Visible()) return;
    RewardedView::Hide(duration);
    _window.Release();
    _setup.closeBackground->Hide(duration);
    // Stops the buttons from being pressed while the window is still fading out.
    SetInteractable(false);
}

void RvPigView::OnCreated() {
    RewardedView::OnCreated();
    _setup.closeBackground->Hide(0);
    _setup.partialRewardButton->OnClick.Subscribe(this, [this] { PartialRewardButtonPressed.Invoke(); });
    // Tapping outside the window counts as taking the free reward, so closing it this way still
    // pays and ends the event.
    _setup.closeBackground->Button().OnClick.Subscribe(this, [this] { PartialRewardButtonPressed.Invoke(); });
    _setup.fullRewardButton->OnClick.Subscribe(this, [this] { FullRewardButtonPressed.Invoke(); });
    _setup.ticketRewardButton->OnClick.Subscribe(this, [this] { TicketRewardButtonPressed.Invoke(); });
}

void RvPigView::SetInteractable(bool interactable) {
    for (const Handle<Button>& button :
         {_setup.partialRewardButton, _setup.fullRewardButton, _setup.ticketRewardButton}) {
        button->SetInteractable(interactable);
    }
}

void PigPointer::StartFollowing(GameObject& target) {
    _target = target;
    if (!_info) _info = TargetInfo{.Pointer = _setup.pointer, .WasDisabled = true, .Rotate = true};
}

// Hides the pointer at once, without the pop; with no target OnFrame then returns early and cannot
// bring it back.
void PigPointer::StopFollowing() {
    _target = {};
    _setup.pointer->SetActive(false);
}

void PigPointer::OnCreated() {
    _setup.pointer->SetActive(false);
}

void PigPointer::OnFirstFrame() {
    if (const auto map = Shared<meta::MapControllerRefSO>().Instance()) map->AddCanvasToHideList(*_setup.canvasGroup);
}

void PigPointer::OnFrame() {
    const Camera* camera = Camera::FindMain();
    if (!_target || !_info || !camera) return;
    TargetInfo& info = *_info;
    GameObject& pointer = *info.Pointer;
    const Vec3 target = _target->Position();
    const Vec3 viewport = camera->WorldToViewport(target);
    const bool onScreen = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    // A point behind the camera can also project to between 0 and 1, so the depth must be positive
    // too: (0.5, 0.5) at depth -3 still needs the pointer.
    if (glm::dot(Vec2(viewport), Vec2(viewport)) < 1e-10f || (onScreen && viewport.z > 0)) {
        info.WasDisabled = true;
        // Waits for a running tween to end, so a pop up and a pop down never fight over the scale.
        // Each clears the tween when it completes.
        if (pointer.IsActiveSelf() && !info.Tween.IsActive()) {
            info.Tween = DoPopDown(pointer).OnComplete([&info] {
                info.Pointer->SetActive(false);
                info.Tween = {};
            });
        }
        return;
    }
    if (!pointer.IsActiveSelf() && !info.Tween.IsActive()) {
        pointer.SetActive(true);
        info.Tween = DoPopUp(pointer, {.target = kOne}).OnComplete([&info] { info.Tween = {}; });
    }
    const Handle<GameObject> hero = Shared<level::PlayerRefSO>().Object();
    const Vec3 way = Normalized(target - (hero ? hero->Position() : camera->Position()));
    // Turns the direction on the ground into a turn on the screen. A pig straight along +z gives
    // 90 - 90 = 0 with an unturned camera, and one along +x gives -90; a camera turned by 90
    // brings the latter back to 0.
    const float heading = glm::degrees(std::atan2(way.z, way.x)) - 90 + EulerAngles(camera->Object().Rotation()).y;
    // The point of the border in the pig's direction, or the nearest one along it that leaves the HUD clear, and
    // what the player must see near his hero as well where some point does.
    const Rect border = ScreenBorder(_setup.screenOffset);
    Vec2 place = BorderPoint(viewport, border);
    const Rect shape = DrawnArea(heading);
    const std::vector<Rect> kept = HudAreas();
    const float step = kBorderStep * std::max(shape.Size().x, shape.Size().y);
    std::vector<Rect> all = kept;
    if (hero)
        std::ranges::copy(Shared<level::PlainSightList>().SeenBy(*camera, hero->Position()), std::back_inserter(all));
    // Tries to clear everything first, then only the HUD. If neither search finds a place, the
    // plain border point stands.
    if (const std::optional<Vec2> clear = ClearAlongBorder(place, shape, border, all, step)) {
        place = *clear;
    } else if (const std::optional<Vec2> clearOfHud = ClearAlongBorder(place, shape, border, kept, step)) {
        place = *clearOfHud;
    }
    // After a spell out of sight the pointer jumps to its place instead of gliding in from where
    // it was last seen.
    if (std::exchange(info.WasDisabled, false)) pointer.SetPosition(Vec3(place, 0));
    // Covers a share of the remaining gap: at speed 10 a frame of 0.02 seconds closes a fifth of
    // it. The clamp keeps a long frame from overshooting.
    pointer.SetPosition(Lerp(pointer.Position(), Vec3(place, 0), Clamp01(Time::Delta() * _setup.pointerSpeed)));
    if (info.Rotate) _setup.arrow->SetLocalRotation(Euler({0, 0, heading}));
}

// The area is relative to the pointer's place and in screen units, hence the canvas scale. Each
// part of the arrow counts as a square with the length of its diagonal, so 30 by 40 becomes 50 by
// 50, and the result grows to hold them all.
Rect PigPointer::DrawnArea(float heading) const {
    const float scale = Canvas::ScaleFactor();
    Rect shape = Rect::Around(Vec2(0), _setup.pointer->Get<UiRect>().Area().Size() * scale);
    const Quat turn = Euler({0, 0, heading});
    for (const GameObject* part : _setup.arrow->Children()) {
        const UiRect* rect = part->Find<UiRect>();
        if (!rect) continue;
        const Vec2 middle(turn * (part->LocalPosition() + Vec3(rect->Area().Center(), 0)) * scale);
        // Upright round its middle however it turns.
        const Rect drawn = Rect::Around(middle, Vec2(glm::length(rect->Area().Size()) * scale));
        shape = {glm::min(shape.min, drawn.min), glm::max(shape.max, drawn.max)};
    }
    return shape;
}

std::vector<Rect> PigPointer::HudAreas() const {
    std::vector<Rect> kept = Shared<UiSystem>().SignFreeAreas();
    if (!_setup.hud) return kept;
    for (const Button* button : _setup.hud->Object().FindAllInChildren<Button>()) {
        // A button can be active yet shrunk to nothing, and such a one takes up no room.
        if (button->Object().IsActive() && button->Object().WorldScale().x > 0) {
            kept.push_back(button->Object().Get<UiRect>().ScreenArea());
        }
    }
    return kept;
}

// The handle stays set until Finish, so no second pig comes while the first is carried or its
// offer is open.
bool RvPigSpot::CanSpawnPig() const {
    return !_pig && ads::AdvertClock() >= Saved().ChangeStateTime;
}

// A missing manager gives 0, which Rewards then lifts to the smallest free reward.
int RvPigSpot::BaseReward() const {
    if (Ruvel::RvMoneySafeAutotriggered())
        return _setup.buyZoneSafeManager ? _setup.buyZoneSafeManager->LastReward() : 0;
    return _setup.moneySafeManager ? _setup.moneySafeManager->PreviousSafe().Settings().reward : 0;
}

void RvPigSpot::OnCreated() {
    if (!Shared<ads::RewardedConfig>().IsEnabled(kRewardedType)) return Object().Destroy();
    RvPigSaveData& saved = Saved();
    _appearance = &_setup.settings.GetSettingsByIndex(saved.CurrentIndex);
    // A negative time means that none was ever set. Later starts keep the saved time, so
    // restarting the game does not begin the wait again.
    if (saved.ChangeStateTime < 0) saved.ChangeStateTime = ads::AdvertClock() + _appearance->ShowDelay;
}

void RvPigSpot::OnFirstFrame() {
    const Handle<ads::RewardedPanel> panel = Shared<ads::RewardedPanelRefSO>().Instance();
    _view = panel->GetViewByType<RvPigView>(kRewardedType);
    _view->FullRewardButtonPressed.Subscribe(this, &RvPigSpot::Watch);
    _view->TicketRewardButtonPressed.Subscribe(this, &RvPigSpot::UseTicket);
    _view->PartialRewardButtonPressed.Subscribe(this, &RvPigSpot::TakePartial);
    // The flag is still set if the game was left before the event was settled, so the pig returns
    // without a new wait.
    if (Saved().IsEnabled) SpawnPig();
}

void RvPigSpot::OnFrame() {
    if (CanSpawnPig()) SpawnPig();
}

void RvPigSpot::SpawnPig() {
    // Nothing has been saved yet at this point, so OnFrame simply tries again.
    if (_setup.spawnPoints.empty()) return;
    const GameObject& at = *_setup.spawnPoints[Rng().Range(0, Count(_setup.spawnPoints))];
    GameObject& object = Instantiate(_setup.pigTemplate, &Object(), at.Position(), at.Rotation());
    RvPig& pig = object.Get<RvPig>();
    pig.Init(_setup.settings.PigSettings, _setup.bounds);
    pig.Caught.Subscribe(this, &RvPigSpot::OnPigCaught);
    _pig = pig;
    Saved().IsEnabled = true;
    ads::AdsService::OnRewardedSuggested(kRewardedType);
    // The moment lives in a routine of this spot, so the queue is let go however the spot ends.
    UpgradeWatcher::Enqueue(*this, [this](Hold moment) { StartRoutine(ShowCamera(std::move(moment))); });
    _setup.pointer->StartFollowing(object);
}

Routine RvPigSpot::ShowCamera(Hold moment) {
    // The queue may reach this moment after the pig has gone. The hold is released either way, or
    // what waits behind it would stay blocked.
    if (_pig) {
        VirtualCamera& camera = *_setup.camera;
        camera.SetTarget(_pig->Object());
        camera.Object().SetActive(true);
        co_await Seconds(_setup.settings.ShowCameraDuration);
        camera.Object().SetActive(false);
    }
    moment.Release();
}

void RvPigSpot::OnPigCaught() {
    _pig->Caught.UnsubscribeAll(this);
    _setup.pointer->StopFollowing();
    // Worked out once, at the catch, so the sums shown in the window are the sums paid later,
    // whatever the safes do meanwhile.
    std::tie(_cachedFreeReward, _cachedFullReward) = _setup.settings.Rewards(BaseReward());
    _view->SetRewards(_cachedFullReward, _cachedFreeReward);
    StartRoutine(OfferAfterDelay());
}

Routine RvPigSpot::OfferAfterDelay() {
    co_await Seconds(_setup.settings.DelayBeforeBanner);
    // The button handlers act only while this is set, and each clears it on going ahead, so one
    // offer is settled once.
    _isOffered = true;
    _view->Show();
}

void RvPigSpot::Watch() {
    if (!_isOffered) return;
    _isOffered = false;
    // Counts the video about to be shown, while the saved count rises only on success: with 2
    // saved, 3 is sent, and sent again next time if this one fails.
    _parameters["Watched_amount"] = std::to_string(Saved().WatchedAmount + 1);
    const Handle<RvPigSpot> self = this;
    ads::AdsService::ShowRewarded({.type = kRewardedType,
                                   .parameters = _parameters,
                                   .onSuccess =
                                       [self] {
                                           if (!self) return;
                                           ++Saved().WatchedAmount;
                                           self->GiveFullReward();
                                       },
                                   .onClose =
                                       [self] {
                                           if (self) self->Finish();
                                       }});
}

void RvPigSpot::UseTicket() {
    if (!_isOffered) return;
    TicketsService* tickets = Tickets();
    // The ticket may have gone since the window opened: the video takes its place.
    if (!tickets || !tickets->HasTickets(1)) return Watch();
    // Cleared only after the fallback above, because Watch returns at once when the flag is down.
    _isOffered = false;
    const Handle<RvPigSpot> self = this;
    tickets->UseTickets(
        1,
        [self] {
            if (self) self->GiveFullReward();
        },
        kRewardedType);
    // Does not wait for the ticket's callback. Finish leaves the cached reward alone, so a
    // callback that comes later still pays the right sum.
    Finish();
}

void RvPigSpot::TakePartial() {
    if (!_isOffered) return;
    _isOffered = false;
    const int claimed = ++Saved().FreeRewardClaimedAmount;
    Analytics::Custom("RV_golden_pig", {{"Reward_claim", std::to_string(claimed)}});
    GivePartialReward();
    Finish();
}

void RvPigSpot::GiveFullReward() {
    Pay(_cachedFullReward);
}

void RvPigSpot::GivePartialReward() {
    Pay(_cachedFreeReward);
}

void RvPigSpot::Pay(int amount) {
    Sounds::Play(SoundType::Money);
    _setup.money->Give(amount);
    Analytics::ResourceFlow(ResourceFlowType::Source, "Money", amount, "RvPigReward", "Money",
                            platform::ItemFlowReason::Progression);
}

// The common end of all three choices; the wait for the next pig counts from here. The index stops
// at its maximum, so with a maximum of 3 it goes 2, 3, 3 and the last settings repeat.
void RvPigSpot::Finish() {
    DestroyPig();
    RvPigSaveData& saved = Saved();
    saved.IsEnabled = false;
    saved.CurrentIndex = std::min(saved.CurrentIndex + 1, _setup.settings.MaxIndex());
    _appearance = &_setup.settings.GetSettingsByIndex(saved.CurrentIndex);
    saved.ChangeStateTime = ads::AdvertClock() + _appearance->ShowDelay;
    _view->Hide(kPopDuration);
}

void RvPigSpot::DestroyPig() {
    // The handle is emptied before the pig is destroyed, so a second call does nothing.
    if (const Handle<RvPig> pig = std::exchange(_pig, {})) pig->Destroy();
}

}  // namespace rewarded
