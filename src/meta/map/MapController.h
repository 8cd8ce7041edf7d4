#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class CanvasGroup;
class Joystick;
class VirtualCamera;
}  // namespace engine

namespace meta {

class CloudsTransitionEffect;

/// The map of the West, on which the player rides from ranch to ranch. It lies hidden beside every ranch, which goes
/// on working meanwhile, and comes and goes behind a sweep of clouds. It opens by itself while a newly opened ranch
/// waits to be entered.
class MapController final : public Component {
public:
    struct Setup {
        Handle<GameObject> map;  ///< The landscape with all on it.
        Handle<CanvasGroup> mapCanvas;
        Handle<GameObject> exitButton;
        Handle<GameObject> tutorialHand;
        Handle<GameObject> endOfTrail;  ///< Says that the next ranch is not built, and how to go back.
        Handle<GameObject> mapPlayer;
        std::vector<Handle<GameObject>> playerPoints;  ///< One for each level of the campaign, then the grind level's.
        Handle<VirtualCamera> cutCamera;               ///< Cuts to the map from high above...
        Handle<VirtualCamera> playerCartCamera;        ///< ...and this one comes down to the rider.
        Handle<Joystick> mapJoystick;
        Handle<CloudsTransitionEffect> cloudsEffect;
        std::vector<Handle<CanvasGroup>> toHide;
    };

    explicit MapController(Setup setup) : _setup(std::move(setup)) {}

    /// Both are ignored while the clouds sweep.
    void Show();
    void Hide();
    /// From the middle of the opening until the closing starts.
    static bool IsOnMap();

    /// For the rest of this visit to the ranch, the map can only be left through a plate.
    void HideExitButton();
    /// It cannot be closed, and the ranch that should come next is not built.
    bool IsDeadEnd() const;
    /// Marks the campaign as passed, and saves, once every level has been reached.
    void CheckForLastLevel();
    /// The group fades out while the map is shown.
    void AddCanvasToHideList(CanvasGroup& group);

private:
    enum class State { Hidden, Opening, Arriving, Shown, Closing };

    void OnCreated() override;
    void OnFirstFrame() override { StartRoutine(ShowIfLevelWaits()); }
    void OnFrame() override;

    Routine ShowIfLevelWaits();
    void PlaceRider();
    void OnCloudsMiddle();
    void OnCloudsEnd();
    void SwitchView(bool onMap);
    void SetHudShown(bool shown);
    void SetMapTouchable(bool touchable);

    Setup _setup;
    State _state = State::Hidden;
    LayerMask _levelLayers = kAllLayers;
    Hold _levelSteering;  ///< The hero's stick, from the map's opening until its clouds part again over the ranch.
};

using MapControllerRefSO = BaseRefSO<MapController>;
using MapControllerRefSetter = BaseRefSetter<MapController>;

}  // namespace meta
