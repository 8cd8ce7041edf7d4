#pragma once

#include "core/Game.h"
#include "core/references/BaseRefSO.h"
#include "engine/scene/Hold.h"

namespace engine {
class Camera;
class ParticleEffect;
class PictureWindow;
}  // namespace engine

namespace core {
class TriggerFillBar;
}

namespace level {
class Player;
class SimpleProgressCaller;
}  // namespace level

namespace meta {

class SkinsUIController;

/// Swings the two doors of the skins house open and shut, about their hinges.
class HouseDoorsController final : public Component {
public:
    struct Setup {
        Handle<GameObject> left;
        Handle<GameObject> right;
        Vec3 leftOpen{0, 100, 0};  ///< Local angles in degrees, swung out; shut is (0, 0, 0).
        Vec3 rightOpen{0, -100, 0};
        float duration = 0.25f;
    };

    explicit HouseDoorsController(Setup setup) : _setup(std::move(setup)) {}

    void Open(bool open);
    bool IsOpen() const { return _isOpen; }

private:
    Setup _setup;
    bool _isOpen = false;
};

/// Where the hero walks to go through a doorway of the skins house, and what puts him at the other end.
class PortalTeleporter final : public Component {
public:
    struct Setup {
        Handle<GameObject> receiver;  ///< Where it puts him.
        Handle<GameObject> target;    ///< The point he walks to, in the doorway.
    };

    explicit PortalTeleporter(Setup setup) : _setup(std::move(setup)) {}

    Vec3 TargetPos() const;
    /// Puts him at the receiver on its walkable ground, raises `OnTeleported` and goes quiet.
    void Teleport();

    Event<> OnTeleported;

private:
    Setup _setup;
};

/// What both ways through the doorway share: the hero, his stick, the room's camera and the doors.
struct PortalWay {
    Handle<level::SimpleProgressCaller> progressCaller;  ///< May be none.
    Handle<PortalTeleporter> teleporter;
    Handle<core::TriggerFillBar> triggerFillBar;  ///< The entrance zone on the ranch.
    Handle<GameObject> startTr;                   ///< The spot before the doorway on this side.
    Handle<GameObject> houseCamera;               ///< The room's camera.
    Handle<GameObject> afterTeleportPos;          ///< Where he walks to at the other side.
    Handle<HouseDoorsController> doorsController;
};

/// The way into the skins house: standing still in the entrance zone gets the hero off his horse, lays down what he
/// carries and walks him through the doors into the room, where the shop opens.
class PortalEnterTrigger final : public Component {
public:
    using Setup = PortalWay;

    explicit PortalEnterTrigger(Setup setup) : _setup(std::move(setup)) {}

    /// Straight into the room without the walk, as the dioramas screen's pack button does: he is cleared up at once and
    /// taken in as soon as he stands on his feet, and whatever way in or out was under way ends.
    void DirectEnter();
    bool IsEntering() const { return _routine.IsRunning(); }
    /// Where the hero stands to go in.
    GameObject& Zone() const;

    Event<> OnEntered;

private:
    friend class ExitTeleportController;

    void OnFirstFrame() override;

    void OnZoneEntered();
    void OnZoneLeft();
    void OnZoneCompleted();
    void BeginStay();
    Routine Enter();
    Routine EnterDirectly();
    void Inside(level::Player& hero);

    Setup _setup;
    RoutineHandle _routine;
    Hold _steering;  ///< From the start of the way in to the end of the way out.
};

/// The way out: the hero walks back through the doorway onto the ranch, and gets his horse's reins, his lasso and his
/// stack back.
class ExitTeleportController final : public Component {
public:
    struct Setup {
        PortalWay way;
        Handle<PortalEnterTrigger> enter;
    };

    explicit ExitTeleportController(Setup setup) : _setup(std::move(setup)) {}

    /// Ignored while he is on his way out.
    void ExitHouse();
    bool IsExiting() const { return _routine.IsRunning(); }
    /// Ends a way out under way, as a direct entry does.
    void Cancel() { _routine.Stop(); }

    Event<> OnExit;

private:
    Routine Exit();

    Setup _setup;
    RoutineHandle _routine;
};

/// Places the camera that draws the room for the doorway on the ranch: where the main camera stands to the doorway on
/// the ranch, it stands to the doorway of the room, so that the picture lines up with the doorway. It is placed once
/// the main camera is, in the same frame.
class PortalCamera final : public Component {
public:
    struct Setup {
        Handle<Camera> camera;
        Handle<GameObject> portal;       ///< The doorway in the room.
        Handle<GameObject> otherPortal;  ///< The doorway on the ranch.
    };

    explicit PortalCamera(Setup setup) : _setup(std::move(setup)) {}

    Camera& GetCamera() const { return *_setup.camera; }
    /// Where the room's doorway has the main camera, for a main camera standing so to the ranch's.
    static Pose Mirrored(const Pose& main, const Pose& otherPortal, const Pose& portal);

private:
    void OnFirstFrame() override;
    void Place();

    Setup _setup;
};

/// The doorway on the ranch: it shows the room, and its camera draws only while the doorway is in view and the map is
/// not shown.
class PortalRenderer final : public Component {
public:
    struct Setup {
        Handle<PortalCamera> targetCamera;
        Handle<PictureWindow> window;
    };

    explicit PortalRenderer(Setup setup) : _setup(std::move(setup)) {}

    /// Whether the room's camera draws this frame.
    bool IsDrawing() const;

private:
    void OnLateFrame() override;

    Setup _setup;
};

/// Ties the skins house to its shop: the way in opens the shop, each of its panels has a camera of its own, a bought
/// skin sparkles, and the shop's exit walks the hero out. The entrance and the doorway show once their key is reached.
class SkinsHouseController final : public Component {
public:
    struct Setup {
        Handle<PortalEnterTrigger> portalEnter;
        Handle<ExitTeleportController> exitTeleportController;
        Handle<GameObject> playerSkinsCamera;
        Handle<GameObject> horseCamera;
        Handle<GameObject> houseVisualCamera;
        Handle<GameObject> dioramasCamera;
        Handle<GameObject> enterTrigger;  ///< The entrance, shown with the doorway.
        Handle<GameObject> renderer;      ///< The doorway's picture.
        Handle<ParticleEffect> buyEffect;
        std::string progressToShow;  ///< Empty: always there.
    };

    explicit SkinsHouseController(Setup setup) : _setup(std::move(setup)) {}

    PortalEnterTrigger& PortalEnter() const { return *_setup.portalEnter; }
    bool IsShown() const { return _isShown; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void Show(bool shown);
    void OnProgress(const std::string& key);
    void OnEntered();
    void OnExitClick();
    void OnExit();
    void FocusCamera(const Handle<GameObject>& camera);

    Setup _setup;
    Handle<SkinsUIController> _shop;
    bool _isShown = false;
};

using SkinsHouseControllerRefSO = BaseRefSO<SkinsHouseController>;
using SkinsHouseControllerRefSetter = BaseRefSetter<SkinsHouseController>;

}  // namespace meta
