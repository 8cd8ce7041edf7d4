/*
 * Runs the screen on which badges are spent to build up the diorama selected in the holder.
 * Holding the build button takes a badge from the balance at once and adds a Flight to `_flights`;
 * the part is credited only when that flight lands. Arrows do nothing while badges fly, and
 * building does nothing while `_transition` runs. Render sets the whole screen from the holder,
 * the save and the balance, while UpdatePrices refreshes just the bar and the bubbles. Closing
 * lands every flight before it releases what Show took hold of.
 */
#include "meta/dioramas/DioramasRoot.h"
#include "progression/daily/DailyMissionsView.h"

#include "meta/skinshouse/SkinsHouse.h"
#include "meta/skinshouse/SkinsShop.h"

#include "ads/shop/Shop.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/localisation/TextLocalizer.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "level/plates/ActivationPlate.h"

namespace meta {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHudFadeDuration = 0.2f;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.35f;  ///< Each way.
/// How much further back the cameras stand on a screen of 16 : 9 lying down than on one standing up.
constexpr float kWidePullBack = 1.45f;
constexpr float kWide = 16.f / 9;

float Between(Vec2 range) {
    return Rng().Range(range.x, range.y);
}

}  // namespace

std::vector<float> CombinedFill(float normalizedValue, int images) {
    // A negative count gives an empty list; unclamped, it would convert to an enormous size.
    std::vector<float> fills(std::max(images, 0));
    // For example, 0.5 over 3 images scales to 1.5, which fills them 1, 0.5 and 0.
    for (int i = 0; i < images; ++i) fills[i] = std::clamp(normalizedValue * float(images) - float(i), 0.f, 1.f);
    return fills;
}

// The button

void PressableButton::OnCreated() {
    _setup.button->OnClick.Subscribe(this, [this] { Pressed.Invoke(); });
}

void PressableButton::OnFrame() {
    // Making the button non-interactable ends the stream of holds even if the finger stays down.
    if (_setup.button->IsHeld() && _setup.button->IsInteractable()) OnHold.Invoke();
}

void PressableButton::Show(bool updateInteractability, float duration) {
    _visible = true;
    Object().SetActive(true);
    if (updateInteractability) _setup.button->SetInteractable(true);
    DoPulse(Object(), {.duration = duration});
}

void PressableButton::Hide(bool updateInteractability, float duration) {
    // Recorded before the animation starts, so that its end can tell whether a Show came in
    // between.
    _visible = false;
    if (updateInteractability) _setup.button->SetInteractable(false);
    if (duration <= 0) return Object().SetActive(false);
    DoPopDown(Object(), {.duration = duration, .onPopped = [this] {
                             // A Show during the pop-down has set the flag again, and the object
                             // must then stay active.
                             if (!_visible) Object().SetActive(false);
                         }});
}

// The screen

void DioramasRoot::OnCreated() {
    DioramaSaveData& save = SaveFile::Instance().dioramaSaveData;
    // A lesson in the skins shop cut short by leaving the ranch is not taken up again.
    if (save.SkinsTutorialReached && !save.SkinsTutorialCompleted) save.SkinsTutorialCompleted = true;
    _setup.screen->SetActive(false);
    for (const Handle<VirtualCamera>& camera : _setup.cameras) {
        // Kept in the order of the cameras, and read before FocusCamera first changes any offset.
        _cameraOffsets.push_back(camera->FollowOffset());
        camera->Object().SetActive(false);
    }
}

void DioramasRoot::OnFirstFrame() {
    DioramasHolder& holder = *_setup.holder;
    holder.Construct(SaveFile::Instance().dioramaSaveData);
    holder.Init();
    if (_setup.enterTrigger) _setup.enterTrigger->OnActivated.Subscribe(this, &DioramasRoot::Show);
    _setup.closeButton->Pressed.Subscribe(this, &DioramasRoot::OnClosePressed);
    _setup.getBadgesButton->Pressed.Subscribe(this, &DioramasRoot::OnGetBadgesPressed);
    _setup.buildButton->OnHold.Subscribe(this, &DioramasRoot::OnBuildHolding);
    _setup.skinPackButton->Pressed.Subscribe(this, &DioramasRoot::OnSkinPackButtonPressed);
    _setup.leftArrow->Pressed.Subscribe(this, &DioramasRoot::OnLeftArrowPressed);
    _setup.rightArrow->Pressed.Subscribe(this, &DioramasRoot::OnRightArrowPressed);
}

void DioramasRoot::FocusCamera() {
    // A wide screen shows less height, and its header and buttons take a larger share of it: the cameras stand further
    // back there, so that the whole diorama and its prices stay between them.
    const Vec2 screen = Input::ScreenSize();
    // A screen of no height counts as square, which avoids a division by zero.
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    // Square and upright screens keep a factor of 1 and 16 : 9 or wider gets 1.45. In between it
    // is linear: 4 : 3 lies 0.43 of the way and gets about 1.19.
    const float pullBack = Lerp(1.f, kWidePullBack, Clamp01(InverseLerp(1.f, kWide, aspect)));
    for (int i = 0; i < Count(_setup.cameras); ++i) {
        VirtualCamera& camera = *_setup.cameras[i];
        // Scaled from the stored offset, not the present one, so that repeated calls do not push
        // the camera ever further back.
        camera.SetFollowOffset(_cameraOffsets.at(std::size_t(i)) * pullBack);
        // With the screen closed this turns every camera off, which is how OnClosePressed gives
        // the view back.
        camera.Object().SetActive(_isShown && i == _setup.holder->CurrentIndex());
    }
}

void DioramasRoot::Show() {
    if (_isShown) return;
    // Set before the calls below, because FocusCamera, UpdateArrows and UpdatePrices all show
    // nothing while it is false.
    _isShown = true;
    // Both holds are kept in members until OnClosePressed overwrites them with empty ones.
    _steering = Joystick::HoldSteering();
    _queue = core::UpgradeWatcher::HoldForWindow();
    _setup.screen->SetActive(true);
    ShowHud(false);
    Shared<DioramasVisibilityChangedEvent>().Invoke(true);
    Shared<PlayerOpenedDioramasEvent>().Invoke();
    FocusCamera();
    Render();
}

void DioramasRoot::ShowHud(bool shown) {
    if (!_setup.hud) return;
    _setup.hud->SetBlocksInput(shown);
    _setup.hud->FadeTo(shown ? 1 : 0, kHudFadeDuration);
}

void DioramasRoot::UpdateArrows() {
    // Land asks the holder about the current diorama, so the selection must not change under a
    // badge in the air.
    const bool flying = !_flights.empty();
    _setup.leftArrow->Object().SetActive(_isShown && !flying && _setup.holder->HasPreviousDiorama());
    _setup.rightArrow->Object().SetActive(_isShown && !flying && _setup.holder->HasNextDiorama());
}

void DioramasRoot::Render() {
    const DioramasHolder& holder = *_setup.holder;
    core::Localize(*_setup.name, _setup.names.at(holder.CurrentIndex()));
    _setup.closeButton->Show(true, kShowSeconds);
    UpdatePrices(true);
    UpdateArrows();
    const int badges = Shared<SheriffBadgesSO>().Value();
    const bool finished = holder.IsCurrentDioramaFinished();
    const bool inProgress = holder.IsCurrentDioramaActive() && !finished;
    // A diorama in progress shows exactly one of the two buttons: build with at least one badge in
    // hand, get badges with none. Any other diorama shows neither.
    _setup.buildButton->Object().SetActive(inProgress && badges > 0);
    _setup.buildButton->GetButton().SetInteractable(inProgress && badges > 0);
    _setup.getBadgesButton->Object().SetActive(inProgress && badges <= 0);
    // Until the first badge was ever paid, a finger shows that the build button is held down.
    const DioramaSaveData& save = SaveFile::Instance().dioramaSaveData;
    // CurrentBadgesUsed goes up as a badge leaves, not as it lands, so this is false from the
    // first one sent.
    const bool neverBuilt = save.OpenedDioramas == 0 && save.CurrentOpenedParts == 0 && save.CurrentBadgesUsed == 0;
    if (_setup.tutorialFinger) _setup.tutorialFinger->SetActive(inProgress && badges > 0 && neverBuilt);
    if (finished) {
        // The pack is shown in the skins shop, so the button is there only where a skins house stands.
        if (SkinsHouseHere()) {
            _setup.skinPackButton->Show(false, kShowSeconds);
            PulsePackButton();
        } else {
            _setup.skinPackButton->Hide(false, 0);
        }
        // The text counts from 1, so the diorama at index 0 is announced as 1.
        core::Localize(*_setup.skinPackUnlockedText, "dioramas.unlocked", {std::to_string(holder.CurrentIndex() + 1)});
        _setup.skinPackUnlockedText->Object().SetActive(true);
        DoPopUp(_setup.skinPackUnlockedText->Object());
    } else {
        StopPackPulse();
        _setup.skinPackButton->Hide(false, 0);
        _setup.skinPackUnlockedText->Object().SetActive(false);
    }
}

void DioramasRoot::UpdatePrices(bool oneAfterAnother) {
    const Diorama& diorama = _setup.holder->CurrentDiorama();
    const std::vector<float> fills = CombinedFill(diorama.GetProgress(), Count(_setup.progress));
    int popped = 0;
    for (int i = 0; i < Count(_setup.progress); ++i) _setup.progress[i]->SetFillAmount(fills[i]);
    for (int i = 0; i < Count(_setup.bubbles); ++i) {
        GameObject& bubble = *_setup.bubbles[i];
        // There may be more bubbles than parts or bubble points; the surplus ones stay hidden.
        const bool has = i < Count(diorama.Parts()) && i < Count(diorama.BubblePoints());
        const int remaining = has ? diorama.Parts()[i]->ActualPrice() : 0;
        const bool shows = _isShown && has && remaining > 0;
        if (has) bubble.SetPosition(diorama.BubblePoints()[i]->Position());
        if (shows) _setup.bubblePrices[i]->SetText(std::to_string(remaining));
        // Only a change of visibility starts an animation. OnLateFrame comes here every frame, and
        // would otherwise restart the pop each time.
        if (shows != bubble.IsActiveSelf()) {
            bubble.SetActive(shows);
            if (!shows) continue;
            // As the screen opens the prices come up one part after another, in building order.
            const float delay = oneAfterAnother ? float(popped++) * _setup.settings.PricesBubblesShowDelay : 0.f;
            // Collapsed first, so that the bubble does not stand at full size while it waits for
            // its delay.
            PopDownAtOnce(bubble);
            DoPopUp(bubble).SetDelay(delay);
        }
    }
}

// Called every frame of a hold; each call sends one badge at most, and BadgesSpawnDelay sets the
// pace.
void DioramasRoot::OnBuildHolding() {
    if (!_isShown || _transition.IsActive()) return;
    Diorama& diorama = _setup.holder->CurrentDiorama();
    DioramaPart* part = diorama.CurrentPart();
    if (!part || !_setup.holder->IsCurrentDioramaActive()) return;
    // Badges on their way count, so that holding on never sends more than the part still needs.
    const int inFlight = int(std::count_if(_flights.begin(), _flights.end(),
                                           [&](const Flight& flight) { return flight.part.Get() == part; }));
    // With a remaining price of 3, two badges in flight allow one more, and three allow none until
    // the part is paid.
    if (part->ActualPrice() - inFlight < 1) return;
    if (_setup.tutorialFinger) _setup.tutorialFinger->SetActive(false);
    SheriffBadgesSO& badges = Shared<SheriffBadgesSO>();
    // The balance can run out in the middle of a hold, so the buttons are swapped here without
    // waiting for the last landing to call Render.
    if (badges.Value() < 1) {
        _setup.buildButton->Object().SetActive(false);
        _setup.getBadgesButton->Object().SetActive(true);
        return;
    }
    // The stored time starts far in the past, so the first hold is not delayed.
    if (Time::Now() - _lastHoldingInvokeTime < _setup.settings.BadgesSpawnDelay) return;
    _lastHoldingInvokeTime = Time::Now();
    // Paid on departure. From here the badge exists only as a flight, which therefore has to reach
    // Land.
    badges.Add(-1);
    ++SaveFile::Instance().dioramaSaveData.CurrentBadgesUsed;
    SendBadgeTo(*part);
}

void DioramasRoot::SendBadgeTo(DioramaPart& part) {
    const Vec2 start = _setup.badgeIcon->ScreenPoint();
    // Both ends are fixed in screen coordinates at the start; the badge does not follow later
    // camera movement.
    const Vec2 end(Camera::Main().WorldToScreen(part.SheriffBadgesInputPoint()));
    const Vec2 way = end - start;
    const float length = glm::length(way);
    // The unit vector at right angles to the path: a way of (3, 4) gives (0.8, -0.6). When start
    // and end coincide it is zero, and no division takes place.
    const Vec2 across = length > 1e-5f ? Vec2(way.y, -way.x) / length : Vec2(0);
    const Vec2 control =
        (start + end) * 0.5f + across * Between(_setup.settings.BadgesMidPointOffset) * Canvas::ScaleFactor();
    const float turn = Rng().Range(0.f, 360.f);

    GameObject& badge = Instantiate(_setup.badgePrefab, _setup.flightLayer.Get());
    UiRect& icon = *badge.FindInChildren<UiRect>();
    icon.MoveToScreen(start);
    // The reference points into the vector, so it is good only until the next flight is added or
    // removed; the callbacks below capture handles instead.
    Flight& flight = _flights.emplace_back(Flight{.badge = badge, .part = part});
    Handle<UiRect> tracked = icon;
    Handle<GameObject> root = badge;
    flight.tween = Tween::Progress(badge, Between(_setup.settings.BadgesFlyDuration), [=](float c) {
                       if (!tracked) return;
                       // A quadratic Bezier curve: it leaves from start, arrives at end and is
                       // only drawn towards control, reaching half of the sideways offset at c =
                       // 0.5.
                       const Vec2 point = Lerp(Lerp(start, control, c), Lerp(control, end, c), c);
                       tracked->MoveToScreen(point);
                       tracked->Object().SetLocalRotation(Euler({0, 0, turn * c}));
                       // The badge swells on the way and arrives smaller: scale 1 at the start,
                       // 1.2 at the middle, 0.7 at the end.
                       tracked->Object().SetLocalScale(1.f + 0.35f * std::sin(c * 3.14159f) - 0.3f * c);
                   }).OnComplete([this, root] {
        // Looked up by its badge, since earlier landings shift the indexes. Land erases the entry,
        // so the loop must end with it.
        for (std::size_t i = 0; i < _flights.size(); ++i) {
            if (_flights[i].badge == root) return Land(i);
        }
    });
    UpdateArrows();
}

void DioramasRoot::Land(std::size_t index) {
    // Taken out of the list before anything else, so that the checks below see only the badges
    // still flying.
    Flight flight = std::move(_flights.at(index));
    _flights.erase(_flights.begin() + std::ptrdiff_t(index));
    if (flight.badge) flight.badge->Destroy();
    // Read before the badge is credited, because this badge may be the one that finishes the
    // diorama.
    const bool wasActive = _setup.holder->IsCurrentDioramaActive();
    if (flight.part) flight.part->AddBadges(1);
    UpdatePrices();
    // The buttons and arrows wait for the last badge; until then only the prices and the bar move.
    if (!_flights.empty()) return;
    UpdateArrows();
    // Building can simply go on, so the buttons already fit. A full Render would also play the
    // close button's pulse again.
    if (wasActive && !_setup.holder->IsCurrentDioramaFinished() && Shared<SheriffBadgesSO>().Value() > 0) return;
    if (_isShown) Render();
    const DioramaSaveData& save = SaveFile::Instance().dioramaSaveData;
    if (wasActive && _setup.holder->IsCurrentDioramaFinished() && save.SkinsTutorialReached &&
        !save.SkinsTutorialCompleted) {
        // This has to follow Render, which would switch the arrows back on. They are held back so
        // that the lesson's next step, the pack, is not left behind.
        _setup.leftArrow->Object().SetActive(false);
        _setup.rightArrow->Object().SetActive(false);
    }
}

void DioramasRoot::PulsePackButton() {
    // Once it has popped in, the pack's button breathes until it goes, to say that a reward waits there.
    if (_packPulse.IsActive()) return;
    GameObject& pack = _setup.skinPackButton->Object();
    // The resting scale is used, not the present one, since the button may still be popping in.
    const Vec3 normal = GetSetInitialScale(pack);
    // One breath takes 0.7 seconds, half out and half back. The delay lets the pop-in finish
    // first.
    _packPulse = Sequence(pack)
                     .Append(pack.ScaleTo(normal * kPulseScale, kPulseSeconds))
                     .Append(pack.ScaleTo(normal, kPulseSeconds))
                     .SetEase(Ease::InOutQuad)
                     .SetLoops(kForever)
                     .SetDelay(kShowSeconds);
}

void DioramasRoot::StopPackPulse() {
    if (!_packPulse.IsActive()) return;
    _packPulse.Kill();
    // The pulse can be cut off at any size up to 1.15 times the normal one, so the scale is put
    // back.
    _setup.skinPackButton->Object().SetLocalScale(GetSetInitialScale(_setup.skinPackButton->Object()));
}

void DioramasRoot::SettleFlights() {
    // Every badge paid for lands, so that what the save holds is what the dioramas show.
    while (!_flights.empty()) {
        // Stopped first, so that the tween neither moves a destroyed badge nor lands it a second
        // time.
        _flights.front().tween.Kill();
        Land(0);
    }
}

void DioramasRoot::OnClosePressed() {
    if (!_isShown) return;
    // Comes first because the last landing may call Render and start the pack's pulse, which the
    // steps below then clear away.
    SettleFlights();
    _isShown = false;
    _transition.Kill();
    StopPackPulse();
    _setup.screen->SetActive(false);
    ShowHud(true);
    Shared<DioramasVisibilityChangedEvent>().Invoke(false);
    Shared<PlayerClosedDioramasEvent>().Invoke();
    // With `_isShown` now false, this and UpdatePrices switch off the cameras and hide the
    // bubbles.
    FocusCamera();
    UpdatePrices();
    _steering = {};
    _queue = {};
}

void DioramasRoot::OnGetBadgesPressed() {
    if (Shared<SheriffBadgesSO>().Value() > 0) return;
    // Closed before the page opens, so that the steering and window holds are released by then.
    OnClosePressed();
    // Badges are earned by the daily missions.
    progression::OpenDailyMissionsPage();
}

void DioramasRoot::OnLeftArrowPressed() {
    // OnClosePressed aside, the screen has no other way to leave a diorama, so the conditions of
    // UpdateArrows are checked again here.
    if (!_flights.empty() || !_setup.holder->HasPreviousDiorama()) return;
    _setup.holder->SelectPreviousDiorama();
    Transition();
}

void DioramasRoot::OnRightArrowPressed() {
    if (!_flights.empty() || !_setup.holder->HasNextDiorama()) return;
    _setup.holder->SelectNextDiorama();
    Transition();
}

void DioramasRoot::Transition() {
    // Quick presses restart the wait, and only the diorama reached last is rendered.
    _transition.Kill();
    // They stay hidden until Render, because OnLateFrame leaves the prices alone while the
    // transition is active.
    for (const Handle<GameObject>& bubble : _setup.bubbles) bubble->SetActive(false);
    _setup.buildButton->Object().SetActive(false);
    _setup.getBadgesButton->Object().SetActive(false);
    StopPackPulse();
    _setup.skinPackButton->Hide(false, 0.1f);
    _setup.skinPackUnlockedText->Object().SetActive(false);
    FocusCamera();
    UpdateArrows();
    _transition = Tween::DelayedCall(Object(), _setup.settings.TransitionBetweenDioramasDuration, [this] {
        if (_isShown) Render();
    });
}

void DioramasRoot::OnSkinPackButtonPressed() {
    // The screen closes whether or not the shop can be opened.
    OnClosePressed();
    const Handle<SkinsHouseController> house = Shared<SkinsHouseControllerRefSO>().Instance();
    const Handle<SkinsUIController> shop = Shared<SkinsUIControllerRefSO>().Instance();
    if (!house || !shop || !house->IsShown()) return;
    if (!shop->IsEntered()) house->PortalEnter().DirectEnter();
    shop->OnDioramasVisualClick();
}

bool DioramasRoot::SkinsHouseHere() {
    const Handle<SkinsHouseController> house = Shared<SkinsHouseControllerRefSO>().Instance();
    return house && house->IsShown() && Shared<SkinsUIControllerRefSO>().Instance();
}

void DioramasRoot::OnLateFrame() {
    // Landings refresh the prices themselves, and during a transition this would bring the hidden
    // bubbles back too early.
    if (_isShown && _flights.empty() && !_transition.IsActive()) UpdatePrices();
}

}  // namespace meta
