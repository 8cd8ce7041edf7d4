#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Component;
class Control;
class GameObject;
class Layout;
class UiRect;

/// Knows the canvases that are showing, hands each touch to the control under it, and settles layouts before a frame is
/// drawn. Reached as `Shared<UiSystem>()`.
class UiSystem final : public Tracked {
public:
    UiSystem();

    /// From the bottom to the top.
    std::vector<Canvas*> ScreenCanvases() const;
    const std::vector<Canvas*>& WorldCanvases() const { return _worldCanvases; }

    /// The topmost object that would catch a touch on that pixel, or none.
    GameObject* ObjectAt(Vec2 point) const;
    /// The control that would receive that touch, or none.
    Control* ControlAt(Vec2 point) const;

    /// Has signs in the world that keep on the screen slide out from under a widget of a screen canvas, such as a
    /// HUD's button, while it shows.
    void KeepSignsOff(UiRect& widget);
    /// The pixels of those that show, as they stood when first asked for in this frame: every sign asks, and the HUD
    /// holds still while they do.
    const std::vector<Rect>& SignFreeAreas() const;

    /// Has those signs keep off a figure in the world as well, such as the player's hero, over whom another's bubble
    /// would read as his own: standing upright, `radius` round his position and `height` up from it, not turning with
    /// him. Signs on him or on what he holds stand where they are. Naming him again takes his new measure.
    void KeepSignsOff(GameObject& figure, float radius, float height);
    struct FigureArea {
        const GameObject* figure;
        Rect area;  ///< In pixels.
    };
    /// Where `camera` sees those figures that show, as they stood when first asked for in this frame.
    const std::vector<FigureArea>& SignFreeFigures(const Camera& camera) const;

    /// Has those signs keep off more areas where a short way leads off them, such as what the player must see on the
    /// ground near his hero. Unlike the HUD and the figures, these never have a sign shrink or stray further from its
    /// owner than it would for the HUD; one with no way clear of them all takes the one that covers least of them.
    /// `seen` gives their pixels as a camera sees them, while `owner` is active and enabled; naming the same owner
    /// again replaces what it gave. The signs on a figure stand where they are.
    using AreasSeen = std::function<std::vector<Rect>(const Camera&)>;
    void KeepSignsOffWhereTheyCan(const Component& owner, AreasSeen seen);
    /// Where `camera` sees those areas, as they stood when first asked for in this frame.
    const std::vector<Rect>& PreferredSignFreeAreas(const Camera& camera) const;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Layout;

    /// A widget that signs keep off, with what was found above it: its canvas and the groups that may fade it out.
    struct SignFree {
        Handle<UiRect> widget;
        Handle<const Canvas> canvas;
        std::vector<Handle<const CanvasGroup>> groups;
        /// When those were found: the widget's pose version, which changes with a new parent anywhere above it, and
        /// how many canvases and groups had been added anywhere.
        std::uint32_t poseVersion = 0;
        std::int64_t added = -1;
    };

    /// Either may stand above a widget that signs keep off.
    void NoteCanvasOrGroupAdded() { ++_canvasesAndGroupsAdded; }
    /// Finds a widget's canvas and groups again when what lies above it may have changed since.
    void FindAbove(SignFree& kept) const;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(Layout& layout);
    void Unregister(Layout& layout);

    void RoutePointer();
    void BeginTouch(Control* control, Vec2 point);
    void ContinueTouch(Vec2 point);
    void EndTouch(bool isTap);
    void TurnWheel(Vec2 point, float notches) const;
    void FollowScreenSize();
    void Settle();
    GameObject* WorldObjectAt(Vec2 point) const;

    std::vector<Canvas*> _screenCanvases;
    std::vector<Canvas*> _worldCanvases;
    std::vector<Layout*> _layouts;
    mutable std::vector<SignFree> _signFree;
    std::int64_t _canvasesAndGroupsAdded = 0;
    mutable std::vector<Rect> _signFreeAreas;
    mutable std::int64_t _signFreeFrame = -1;
    struct Figure {
        Handle<GameObject> object;
        float radius;
        float height;
    };
    std::vector<Figure> _figures;
    /// What a camera saw of something in a frame, standing where it stood then.
    template <class Area>
    struct Seen {
        std::int64_t frame = -1;
        const Camera* camera = nullptr;
        Mat4 view{0};
        std::vector<Area> areas;
    };
    /// Whether `seen` is out of date for `camera`; if so, it is emptied and stamped with the camera's frame and view.
    template <class Area>
    static bool Renew(Seen<Area>& seen, const Camera& camera);
    mutable Seen<FigureArea> _figuresSeen;
    struct Preferred {
        Handle<const Component> owner;
        AreasSeen seen;
    };
    std::vector<Preferred> _preferred;
    mutable Seen<Rect> _preferredSeen;
    Handle<Control> _touched;
    Vec2 _touchStart{0};
    Vec2 _screenSize{0};
};

}  // namespace engine
