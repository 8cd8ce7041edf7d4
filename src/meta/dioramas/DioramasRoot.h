#pragma once

#include "core/Game.h"
#include "core/references/BaseRefSO.h"
#include "meta/dioramas/Dioramas.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
class UiRect;
class VirtualCamera;
}  // namespace engine

namespace level {
class ActivationPlate;
}

namespace meta {

/// A button that tells a click from a hold: `OnHold` is raised every frame while a finger is on it.
class PressableButton final : public Component {
public:
    struct Setup {
        Handle<Button> button;
    };

    explicit PressableButton(Setup setup) : _setup(std::move(setup)) {}

    Button& GetButton() const { return *_setup.button; }
    bool Visible() const { return _visible; }
    void Show(bool updateInteractability, float duration);
    void Hide(bool updateInteractability, float duration);

    Event<> Pressed;
    Event<> OnHold;

private:
    void OnCreated() override;
    void OnFrame() override;

    Setup _setup;
    bool _visible = true;
};

/// The screen of the diorama house: the diorama framed by its camera, its name and progress, the price over each part,
/// the buttons, and the badges that fly from the counter to the part being built.
class DioramasRoot final : public Component {
public:
    struct Flight {
        Handle<GameObject> badge;
        Handle<DioramaPart> part;  ///< What it pays for.
        Tween tween;
    };
    struct Setup {
        GeneralDioramasSettings settings;
        Handle<DioramasHolder> holder;
        Handle<level::ActivationPlate> enterTrigger;
        std::vector<Handle<VirtualCamera>> cameras;  ///< One at each diorama's camera point.
        Handle<GameObject> screen;
        std::vector<std::string> names;  ///< The text of each diorama's name.
        Handle<Text> name;
        std::vector<Handle<Image>> progress;  ///< The bar's segments, filled one after another.
        std::vector<Handle<GameObject>> bubbles;
        std::vector<Handle<Text>> bubblePrices;
        Handle<PressableButton> closeButton;
        Handle<PressableButton> buildButton;
        Handle<PressableButton> getBadgesButton;
        Handle<PressableButton> skinPackButton;
        Handle<PressableButton> leftArrow;
        Handle<PressableButton> rightArrow;
        Handle<Text> skinPackUnlockedText;
        Handle<UiRect> badgeIcon;
        Handle<GameObject> flightLayer;     ///< Where the flying badges are, over the rest of the screen.
        Prefab badgePrefab;                 ///< One flying badge.
        Handle<GameObject> tutorialFinger;  ///< On the build button until the first badge is sent.
        Handle<CanvasGroup> hud;            ///< The level's HUD, away while the screen is open.
    };

    explicit DioramasRoot(Setup setup) : _setup(std::move(setup)) {}

    void Show();
    bool IsShown() const { return _isShown; }
    int BadgesInFlight() const { return Count(_flights); }

    void OnClosePressed();
    void OnGetBadgesPressed();
    void OnBuildHolding();
    void OnLeftArrowPressed();
    void OnRightArrowPressed();
    /// Shows the diorama's pack in the skins shop, with the hero put straight into the skins house.
    void OnSkinPackButtonPressed();
    /// Whether the ranch has a skins house open, where a pack can be tried on.
    static bool SkinsHouseHere();

    DioramasHolder& Holder() const { return *_setup.holder; }
    const Setup& Parts() const { return _setup; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void Render();
    void UpdatePrices(bool oneAfterAnother = false);
    void UpdateArrows();
    void ShowHud(bool shown);
    void PulsePackButton();
    void StopPackPulse();
    void Transition();
    void SendBadgeTo(DioramaPart& part);
    void Land(std::size_t index);
    void SettleFlights();
    /// The camera of the diorama shown directs the view while the screen is open; it glides between them.
    void FocusCamera();

    Setup _setup;
    std::vector<Flight> _flights;
    std::vector<Vec3> _cameraOffsets;  ///< As each camera was set up, for an upright screen.
    double _lastHoldingInvokeTime = -1e9;
    bool _isShown = false;
    Tween _transition;
    Tween _packPulse;
    Hold _steering;
    Hold _queue;
};

using DioramasRootRefSO = BaseRefSO<DioramasRoot>;
using DioramasRootRefSetter = BaseRefSetter<DioramasRoot>;

/// Fills the images of one bar in order: with n of them, image i holds clamp(v n - i, 0, 1).
std::vector<float> CombinedFill(float normalizedValue, int images);

}  // namespace meta
