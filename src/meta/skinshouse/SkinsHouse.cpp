/*
 * Takes the hero from the ranch into the skins room and back, and runs the shop's cameras around
 * that. The ways in and out are coroutines that move him one step at a time; `BeginStay` takes the
 * steering and marks him as inside, and the last steps of `Exit` undo it. `OnEntered` and `OnExit`
 * tell `SkinsHouseController`, which opens the shop, picks the camera and switches the banner.
 * Apart from that, a second camera is kept in step with the main one to draw the room in the
 * doorway.
 */
#include "meta/skinshouse/SkinsHouse.h"

#include "ads/service/AdsService.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/fillbars/TriggerFillBar.h"
#include "core/save/SaveFile.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureWindow.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Joystick.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"
#include "level/progress/SimpleProgressCaller.h"
#include "meta/map/MapController.h"
#include "meta/settings/GraphicsController.h"
#include "meta/skinshouse/SkinsShop.h"

namespace meta {
namespace {

constexpr float kTurnSeconds = 0.25f;
constexpr float kSlowTurnSeconds = 0.5f;
constexpr float kNavSnap = 0.3f;

// Null while no hero is registered. `BeginStay` and the two ways in use the result unchecked and
// rely on their callers' test.
level::Player* Hero() {
    return Shared<level::PlayerRefSO>().Instance().Get();
}

/// Waits until the hero has walked there; only the skins house walks him meanwhile, so he arrives.
Routine WalkHero(level::Player& hero, Vec3 position) {
    // Lives in the coroutine's frame, so the callback can set it by reference while the routine
    // waits.
    bool arrived = false;
    hero.WalkInSkinsHouse(position, [&arrived] { arrived = true; });
    co_await Until([&arrived] { return arrived; });
}

// He takes on the rotation that `towards` has at the call; he does not turn to face its position.
Tween TurnHero(level::Player& hero, const GameObject& towards, float seconds) {
    return hero.Object().RotateTo(towards.Rotation(), seconds).SetEase(Ease::InOutQuad);
}

void SendEnterEvent() {
    Analytics::Design("SkinsHouseEnter", "Level", SaveFile::Instance().GetLevelIndexAnalytics(), false);
}

}  // namespace

// Doors

void HouseDoorsController::Open(bool open) {
    // The flag changes at once, while the doors still swing for `duration`. The angles are
    // absolute, so opening doors that are already open aims at the same pose.
    _isOpen = open;
    _setup.left->LocalRotateTo(Euler(open ? _setup.leftOpen : kZero), _setup.duration).SetEase(Ease::InOutBounce);
    _setup.right->LocalRotateTo(Euler(open ? _setup.rightOpen : kZero), _setup.duration).SetEase(Ease::InOutBounce);
}

// Teleporter

Vec3 PortalTeleporter::TargetPos() const {
    return _setup.target->Position();
}

void PortalTeleporter::Teleport() {
    level::Player* hero = Hero();
    if (!hero) return;
    const Vec3 receiver = _setup.receiver->Position();
    // The receiver gives x and z, the hero keeps his own height: with the receiver at (10, 2, 5)
    // and the hero at height 0.5 this is (10, 0.5, 5). It is used as it stands when the sampling
    // finds nothing.
    const Vec3 raw{receiver.x, hero->Position().y, receiver.z};
    const Vec3 at = Navigation::SamplePosition(raw, kNavSnap).value_or(raw);
    hero->Object().SetPosition(at);
    hero->Warp(at);
    OnTeleported.Invoke();
    // Off after each jump, so whoever uses it next switches it on first, as both ways in and
    // `Exit` do.
    Object().SetActive(false);
}

// The way in

void PortalEnterTrigger::OnFirstFrame() {
    core::TriggerFillBar& zone = *_setup.triggerFillBar;
    zone.OnEnter.Subscribe(this, &PortalEnterTrigger::OnZoneEntered);
    zone.OnExit.Subscribe(this, &PortalEnterTrigger::OnZoneLeft);
    zone.OnInteractionComplete.Subscribe(this, &PortalEnterTrigger::OnZoneCompleted);
}

GameObject& PortalEnterTrigger::Zone() const {
    return _setup.triggerFillBar->Object();
}

void PortalEnterTrigger::OnZoneEntered() {
    level::Player* hero = Hero();
    if (!hero) return;
    hero->EnableCatching(false);
    // The doors swing open for whoever comes up to them, and the room is seen through the doorway.
    if (!hero->IsInSkinsHouse()) _setup.doorsController->Open(true);
}

void PortalEnterTrigger::OnZoneLeft() {
    level::Player* hero = Hero();
    // `BeginStay` marks him as inside before it switches the zone off, so a leave raised by that
    // would neither shut the doors nor turn catching back on.
    if (!hero || hero->IsInSkinsHouse()) return;
    hero->EnableCatching(true);
    _setup.doorsController->Open(false);
}

void PortalEnterTrigger::OnZoneCompleted() {
    // Called for every completed fill, also when the test below then starts nothing.
    if (_setup.progressCaller) _setup.progressCaller->Call();
    level::Player* hero = Hero();
    if (_routine.IsRunning() || !hero || hero->IsInSkinsHouse()) return;
    _routine = StartRoutine(Enter());
}

void PortalEnterTrigger::BeginStay() {
    Shared<OnSkinsHouseChangingEvent>().Invoke(true);
    Hero()->SetInSkinsHouse(true);
    _setup.triggerFillBar->Object().SetActive(false);
    // Kept in a member so that it outlasts the routine; `ExitTeleportController::Exit` lets it go
    // by assigning an empty hold.
    _steering = Joystick::HoldSteering();
}

Routine PortalEnterTrigger::Enter() {
    BeginStay();
    level::Player& hero = *Hero();
    co_await TurnHero(hero, *_setup.startTr, kTurnSeconds);
    bool clearedUp = false;
    hero.DismountAndClearUp([&clearedUp] { clearedUp = true; });
    co_await Until([&clearedUp] { return clearedUp; });
    // Getting down puts him beside the horse, so he is walked to the starting spot before the
    // doors open.
    co_await StartRoutine(WalkHero(hero, _setup.startTr->Position()));

    _setup.doorsController->Open(true);
    co_await TurnHero(hero, *_setup.startTr, kSlowTurnSeconds);
    PortalTeleporter& teleporter = *_setup.teleporter;
    teleporter.Object().SetActive(true);
    co_await StartRoutine(WalkHero(hero, teleporter.TargetPos()));
    teleporter.Teleport();
    // Switched on only after the jump, as `Exit` switches it off only after the jump back, so the
    // view changes together with the place.
    _setup.houseCamera->SetActive(true);
    co_await StartRoutine(WalkHero(hero, _setup.afterTeleportPos->Position()));
    hero.EnableCatching(false);
    co_await TurnHero(hero, *_setup.afterTeleportPos, kTurnSeconds);
    // Raised last, so that the shop opens once he stands in his place.
    OnEntered.Invoke();
    SendEnterEvent();
}

void PortalEnterTrigger::DirectEnter() {
    level::Player* hero = Hero();
    if (!hero) return;
    // Both the way in and the way out must end before a new routine starts, or two of them would
    // move the hero at once.
    _routine.Stop();
    if (auto* exit = Object().Find<ExitTeleportController>()) exit->Cancel();
    if (_setup.progressCaller) _setup.progressCaller->Call();
    // A way out stopped at one of its waits leaves him still marked as inside, with the zone off
    // and the steering held, because `Exit` restores these only after its last wait. The stay is
    // therefore begun only for a hero who was outside.
    if (!hero->IsInSkinsHouse()) BeginStay();
    _routine = StartRoutine(EnterDirectly());
}

Routine PortalEnterTrigger::EnterDirectly() {
    level::Player& hero = *Hero();
    // Off the horse and with his hands empty, as on the way in; only the walk is left out. Getting down puts him
    // beside the horse, so he is taken in once he stands.
    bool clearedUp = false;
    hero.DismountAndClearUp([&clearedUp] { clearedUp = true; });
    co_await Until([&clearedUp] { return clearedUp; });
    _setup.teleporter->Object().SetActive(true);
    // Puts him at the receiver and raises `OnTeleported`; `Inside` then moves him on to the spot
    // that `Enter` would have walked him to.
    _setup.teleporter->Teleport();
    _setup.houseCamera->SetActive(true);
    Inside(hero);
    OnEntered.Invoke();
    SendEnterEvent();
}

// Stands in for the last walk and turn of `Enter`, and leaves him at the same spot with the same
// rotation.
void PortalEnterTrigger::Inside(level::Player& hero) {
    const GameObject& spot = *_setup.afterTeleportPos;
    hero.Object().SetPosition(spot.Position());
    hero.Warp(spot.Position());
    hero.Object().SetRotation(spot.Rotation());
    hero.EnableCatching(false);
}

// The way out

void ExitTeleportController::ExitHouse() {
    if (_routine.IsRunning()) return;
    _routine = StartRoutine(Exit());
}

Routine ExitTeleportController::Exit() {
    level::Player* found = Hero();
    if (!found) co_return;
    level::Player& hero = *found;
    const PortalWay& way = _setup.way;
    // Raised before the walk, so the shop's cameras go off while he is still in the room; the
    // room's own camera stays on until the jump.
    OnExit.Invoke();
    PortalTeleporter& teleporter = *way.teleporter;
    teleporter.Object().SetActive(true);
    co_await StartRoutine(WalkHero(hero, way.startTr->Position()));
    co_await TurnHero(hero, *way.startTr, kTurnSeconds);
    co_await StartRoutine(WalkHero(hero, teleporter.TargetPos()));
    teleporter.Teleport();
    way.houseCamera->SetActive(false);
    co_await StartRoutine(WalkHero(hero, way.afterTeleportPos->Position()));

    // There is no wait from here to the end, so the ranch's state comes back in one go. The zone
    // returns while he still counts as inside: an entry or a completed fill raised at once would
    // neither open the doors nor start a new way in.
    way.triggerFillBar->Object().SetActive(true);
    _setup.enter->_steering = {};
    hero.ReturnToDefaultState();
    way.doorsController->Open(false);
    hero.SetInSkinsHouse(false);
    Shared<OnSkinsHouseChangingEvent>().Invoke(false);
}

// The doorway's picture

Pose PortalCamera::Mirrored(const Pose& main, const Pose& otherPortal, const Pose& portal) {
    // Turns directions at the ranch's doorway into those at the room's; the conjugate is the
    // inverse for unit quaternions only. With the ranch's doorway unturned at the origin, the
    // room's at (100, 0, 0) turned 180 degrees about y and the main camera at (0, 2, -5), the
    // offset becomes (0, 2, 5) and the result is (100, 2, 5).
    const Quat turn = portal.rotation * glm::conjugate(otherPortal.rotation);
    return {.position = portal.position + turn * (main.position - otherPortal.position),
            .rotation = glm::normalize(turn * main.rotation)};
}

void PortalCamera::OnFirstFrame() {
    Engine::Current().At(Phase::Layout).Subscribe(this, &PortalCamera::Place);
}

void PortalCamera::Place() {
    const Camera* main = Camera::FindMain();
    if (!main || !_setup.camera) return;
    Camera& camera = *_setup.camera;
    // With another field of view the picture would not line up with the doorway, even from the
    // right place.
    camera.SetFieldOfView(main->FieldOfView());
    const Pose placed =
        Mirrored({.position = main->Position(), .rotation = main->Object().Rotation()},
                 {.position = _setup.otherPortal->Position(), .rotation = _setup.otherPortal->Rotation()},
                 {.position = _setup.portal->Position(), .rotation = _setup.portal->Rotation()});
    camera.Object().SetPosition(placed.position);
    camera.Object().SetRotation(placed.rotation);
}

bool PortalRenderer::IsDrawing() const {
    return _setup.targetCamera->GetCamera().IsEnabled();
}

void PortalRenderer::OnLateFrame() {
    const Camera* main = Camera::FindMain();
    const PictureWindow& window = *_setup.window;
    // `main` is tested first because the view test uses it; without a main camera the room is not
    // drawn.
    const bool shown =
        main && window.IsActiveAndEnabled() && main->IsInView(window.WorldBounds()) && !MapController::IsOnMap();
    Camera& camera = _setup.targetCamera->GetCamera();
    if (camera.IsEnabled() != shown) camera.SetEnabled(shown);
}

// The house

void SkinsHouseController::OnCreated() {
    // An empty key counts as reached. Otherwise the house stays hidden until the key's progress is
    // above zero, and only then is there a need to listen for it.
    const bool reached = _setup.progressToShow.empty() || SaveFile::Instance().GetProgress(_setup.progressToShow) > 0;
    Show(reached);
    if (!reached) Shared<ProgressEvent>().Subscribe(this, &SkinsHouseController::OnProgress);
    _setup.portalEnter->OnEntered.Subscribe(this, &SkinsHouseController::OnEntered);
    _setup.exitTeleportController->OnExit.Subscribe(this, &SkinsHouseController::OnExit);
    for (const Handle<GameObject>& camera :
         {_setup.playerSkinsCamera, _setup.horseCamera, _setup.houseVisualCamera, _setup.dioramasCamera}) {
        camera->SetActive(false);
    }
}

void SkinsHouseController::OnFirstFrame() {
    // The lambda is a temporary, so captures would be gone when the coroutine resumes. The
    // controller is passed as a parameter instead, which the coroutine's frame keeps.
    StartRoutine([](SkinsHouseController& self) -> Routine {
        co_await Seconds(0.3f);
        co_await Until([] { return bool(Shared<SkinsUIControllerRefSO>().Instance()); });
        SkinsUIController& shop = *Shared<SkinsUIControllerRefSO>().Instance();
        // Until this is set, `OnEntered` still turns on the camera but opens no shop.
        self._shop = shop;
        shop.OnExit.Subscribe(&self, &SkinsHouseController::OnExitClick);
        shop.OnPlayerSkins.Subscribe(&self, [&self] { self.FocusCamera(self._setup.playerSkinsCamera); });
        shop.OnHorseSkins.Subscribe(&self, [&self] { self.FocusCamera(self._setup.horseCamera); });
        shop.OnHouseVisual.Subscribe(&self, [&self] { self.FocusCamera(self._setup.houseVisualCamera); });
        shop.OnDioramasButtonClicked.Subscribe(&self, [&self] { self.FocusCamera(self._setup.dioramasCamera); });
        shop.SkinBought.Subscribe(&self, [&self] {
            if (self._setup.buyEffect) self._setup.buyEffect->Play();
        });
    }(*this));
}

void SkinsHouseController::Show(bool shown) {
    _isShown = shown;
    _setup.enterTrigger->SetActive(shown);
    _setup.renderer->SetActive(shown);
}

void SkinsHouseController::OnProgress(const std::string& /*key*/) {
    // The key that changed is not looked at; the house reads its own from the save. Once it is
    // shown, listening ends and nothing here hides it again.
    if (SaveFile::Instance().GetProgress(_setup.progressToShow) <= 0) return;
    Show(true);
    Shared<ProgressEvent>().UnsubscribeAll(this);
}

void SkinsHouseController::OnEntered() {
    if (_shop) _shop->OnEnter();
    FocusCamera(_setup.playerSkinsCamera);
    Shared<PlayerEnteredSkinHouseEvent>().Invoke();
    ads::AdsService::HideBanner();
    // The room is seen close up: its shadows are drawn whatever the quality, until the hero leaves.
    Shared<RenderSettings>().shadows = true;
}

void SkinsHouseController::OnExitClick() {
    // Only starts the way out: the graphics calls below do not wait for the hero to reach the
    // ranch.
    _setup.exitTeleportController->ExitHouse();
    Shared<GraphicsController>().SetGraphics();
    Shared<GraphicsController>().AutoSetGraphicsLevel();
}

void SkinsHouseController::OnExit() {
    // An empty handle matches none of the four cameras, so all of them go off.
    FocusCamera({});
    Shared<PlayerExitedSkinHouseEvent>().Invoke();
    ads::AdsService::ShowBanner();
}

// Goes through all four, so that switching one on switches the other three off. Each of them must
// be set.
void SkinsHouseController::FocusCamera(const Handle<GameObject>& camera) {
    for (const Handle<GameObject>& each :
         {_setup.playerSkinsCamera, _setup.horseCamera, _setup.houseVisualCamera, _setup.dioramasCamera}) {
        each->SetActive(each == camera);
    }
}

}  // namespace meta
