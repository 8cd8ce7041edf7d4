/*
 * Runs the map as a state machine driven by two callbacks of the clouds effect. Show goes from
 * Hidden to Opening, the clouds' middle swaps the view and makes it Arriving, and their end makes
 * it Shown; Hide goes to Closing, the middle swaps the view back, and the end returns to Hidden.
 * The swap of landscape, camera layers and physics step thus happens at the middle of the sweep,
 * while the HUD starts to fade as soon as Show or Hide is called.
 */
#include "meta/map/MapController.h"

#include "core/Layers.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "meta/map/Campaign.h"
#include "meta/map/CloudsTransitionEffect.h"

namespace meta {
namespace {

// Physics runs at 20 steps a second on the ranch and at 50 on the map.
constexpr float kLevelFixedStep = 0.05f;
constexpr float kMapFixedStep = 0.02f;
constexpr float kHudFadeDuration = 0.2f;
constexpr float kMapFadeDuration = 0.25f;
/// The map unrolls with the rope's swish, pitched down to sound like a sheet of paper.
constexpr float kPaperPitch = 0.7f;

}  // namespace

void MapController::Show() {
    if (_state != State::Hidden) return;
    _state = State::Opening;
    Sounds::Play(SoundType::Swish, kPaperPitch);
    PlaceRider();
    _setup.endOfTrail->SetActive(IsDeadEnd());
    // Held past Hide as well: OnCloudsMiddle lets it go once the ranch is back in view.
    _levelSteering = Joystick::HoldSteering();
    SetHudShown(false);
    _setup.cloudsEffect->PlayEffect();
    Shared<PlayerEnteredMapEvent>().Invoke();
    Shared<MapVisibilityChangedEvent>().Invoke(true);
}

void MapController::Hide() {
    if (_state != State::Shown) return;
    _state = State::Closing;
    Analytics::Design("Map", "Closed", SaveFile::Instance().UpdateAnalyticsCounterAndReturnValue("Map_closed"));
    _setup.cloudsEffect->PlayEffect();
    SetMapTouchable(false);
    _setup.mapCanvas->FadeTo(0, kMapFadeDuration);
    SetHudShown(true);
    Shared<MapVisibilityChangedEvent>().Invoke(false);
    Shared<PlayerExitedMapEvent>().Invoke();
}

// False during Opening and Closing, and also when no map is registered.
bool MapController::IsOnMap() {
    const Handle<MapController> map = Shared<MapControllerRefSO>().Instance();
    return map && (map->_state == State::Arriving || map->_state == State::Shown);
}

void MapController::HideExitButton() {
    _setup.exitButton->SetActive(false);
}

bool MapController::IsDeadEnd() const {
    // Reads the button's own switch, so HideExitButton has to come before Show, which decides on
    // endOfTrail from this answer.
    return campaign::NextLevelIsUnbuilt() && !_setup.exitButton->IsActiveSelf();
}

void MapController::CheckForLastLevel() {
    SaveFile& save = SaveFile::Instance();
    // With a last index of 4 there are five levels, so four records return here and the fifth lets
    // the campaign pass.
    if (Count(save.levelData) <= Shared<Tuning>().Global().Get<LevelListSO>().GetLastIndex()) return;
    save.areAllLevelsPassed = true;
    save.SaveToDefaultPath();
}

void MapController::AddCanvasToHideList(CanvasGroup& group) {
    // A group listed twice would be given two fades at once by SetHudShown.
    if (!Contains(_setup.toHide, &group)) _setup.toHide.emplace_back(group);
}

void MapController::OnCreated() {
    Time::SetFixedStep(kLevelFixedStep);
    _setup.map->SetActive(false);
    _setup.mapCanvas->SetAlpha(0);
    _setup.mapCanvas->Object().SetActive(false);
    SetMapTouchable(false);
    _setup.tutorialHand->SetActive(!SaveFile::Instance().levelsMapTutorPassed);
    _setup.cloudsEffect->OnMiddle.Subscribe(this, &MapController::OnCloudsMiddle);
    _setup.cloudsEffect->OnEnd.Subscribe(this, &MapController::OnCloudsEnd);
}

void MapController::OnFrame() {
    // A touch counts only at full alpha, so one made while the canvas is still fading in does not
    // use up the hint.
    if (!_setup.tutorialHand->IsActive() || !Input::IsTouched() || _setup.mapCanvas->Alpha() < 1) return;
    _setup.tutorialHand->SetActive(false);
    SaveFile::Instance().levelsMapTutorPassed = true;
}

Routine MapController::ShowIfLevelWaits() {
    co_await NextFrame();
    if (!campaign::WaitingLevel()) co_return;
    HideExitButton();
    Show();
}

void MapController::PlaceRider() {
    const SaveFile& save = SaveFile::Instance();
    // The last point is the grind level's and the rest belong to the campaign. With six points,
    // grindPoint is 5 and a saved level of 7 is clamped to 4. The clamp needs at least two points,
    // or its upper bound falls below its lower one.
    const int grindPoint = Count(_setup.playerPoints) - 1;
    const GameObject& point =
        *_setup.playerPoints.at(save.isGrindLevel ? grindPoint : std::clamp(save.level, 0, grindPoint - 1));
    _setup.mapPlayer->SetPositionAndRotation(point.Position(), point.Rotation());
}

void MapController::OnCloudsMiddle() {
    // Other states are left alone, so the view is swapped once for each opening or closing.
    if (_state == State::Opening) {
        _state = State::Arriving;
        SwitchView(true);
        SetMapTouchable(true);
    } else if (_state == State::Closing) {
        SwitchView(false);
        _setup.playerCartCamera->SetEnabled(false);
        _levelSteering.Release();
    }
}

void MapController::OnCloudsEnd() {
    if (_state == State::Arriving) {
        _state = State::Shown;
        // SwitchView has put the cut camera on, so the map is first seen from there; handing over
        // to the rider's camera waits until the clouds are done.
        _setup.playerCartCamera->SetEnabled(true);
        _setup.cutCamera->SetEnabled(false);
        _setup.mapCanvas->FadeTo(1, kMapFadeDuration).SetEase(Ease::InOutQuad);
    } else if (_state == State::Closing) {
        _state = State::Hidden;
    }
}

void MapController::SwitchView(bool onMap) {
    _setup.map->SetActive(onMap);
    _setup.mapCanvas->Object().SetActive(onMap);
    _setup.cutCamera->SetEnabled(onMap);
    Time::SetFixedStep(onMap ? kMapFixedStep : kLevelFixedStep);

    Camera& camera = Camera::Main();
    // Taken before the mask is overwritten, and only on the way in. A second SwitchView(true) in a
    // row would store the map's mask as the ranch's; the states prevent that.
    if (onMap) _levelLayers = camera.CullingMask();
    camera.SetCullingMask(onMap ? MaskOf(layer::kMap) : _levelLayers);
}

void MapController::SetHudShown(bool shown) {
    for (const Handle<CanvasGroup>& group : _setup.toHide) {
        // A listed group may be gone by now. Input is switched at once, without waiting for the
        // fade.
        if (!group) continue;
        group->SetBlocksInput(shown);
        group->FadeTo(shown ? 1 : 0, kHudFadeDuration).SetEase(Ease::InOutQuad);
    }
}

void MapController::SetMapTouchable(bool touchable) {
    _setup.mapCanvas->SetInteractable(touchable);
    _setup.mapCanvas->SetBlocksInput(touchable);
    _setup.mapJoystick->SetEnabled(touchable);
}

}  // namespace meta
