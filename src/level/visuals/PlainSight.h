#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace engine {
class CanvasGroup;
class UiRect;
}  // namespace engine

namespace level {

/// A patch of the ranch that the player must see, such as a plate, a zone, the place where a customer waits or the
/// emblem on a building's front: the pieces of the HUD that can give way keep from covering it. It is a box that
/// stands on a point of its object, on the ground for all but an emblem, and turns with it; a flat one has no height.
class PlainSight final : public Component {
public:
    struct Setup {
        Vec3 size{0};     ///< Across, up and along, in metres.
        Vec3 at = kZero;  ///< The middle of its foot, in its object's space.
        /// Metres from the hero beyond which it need not be seen, for one that matters only to a player nearby, such
        /// as the emblem of a building he deals with; 0 for any distance.
        float seenWithin = 0;
    };

    explicit PlainSight(Setup setup) : _setup(setup) {}

    /// Where `camera` sees it, in pixels; none while any of it is behind the camera.
    std::optional<Rect> SeenBy(const Camera& camera) const;
    std::optional<Rect> SeenBy(const Camera::Projector& camera) const;
    /// Whether it is a square on the ground, such as a plate or a zone, rather than something that stands up.
    bool IsFlat() const { return _setup.size.y == 0; }
    /// The middle of its foot, in the world.
    Vec3 Middle() const;
    /// Whether it must be seen by a hero who stands at `hero`.
    bool MattersAt(Vec3 hero) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Setup _setup;
};

/// The patches that show, in the order they appeared.
class PlainSightList {
public:
    void Add(PlainSight& patch);
    void Remove(const PlainSight& patch);
    const std::vector<Handle<PlainSight>>& Patches();

    /// The pixels of those that `camera` sees and that matter to the hero at `hero`, within `reach` metres of him on
    /// the ground; a reach of 0 takes all.
    std::vector<Rect> SeenBy(const Camera& camera, Vec3 hero, float reach = 0);
    /// The same for the squares on the ground alone.
    std::vector<Rect> SquaresSeenBy(const Camera& camera, Vec3 hero, float reach);

private:
    /// A patch on the screen, how far it lies from the hero on the ground, and whether it is a square.
    struct Seen {
        Rect area;
        float distance;
        bool isFlat;
    };

    std::vector<Rect> Near(const Camera& camera, Vec3 hero, float reach, bool squaresOnly);

    /// Every piece of the HUD that gives way asks each frame, so what one camera sees for one hero is worked out once
    /// a frame and kept until the frame, the camera's view, the hero or the patches change.
    const std::vector<Seen>& Project(const Camera& camera, Vec3 hero);

    std::vector<Handle<PlainSight>> _patches;
    std::vector<Seen> _seen;
    struct Key {
        std::int64_t frame = -1;
        const Camera* camera = nullptr;
        std::optional<Camera::Projector> view;
        Vec3 hero{0};
    } _key;
};

/// Has the signs in the world keep off the squares on the ground near the hero wherever a short way leads off them, as
/// the pieces of the HUD give way to them: a chest's banner that slides off the hero goes aside onto bare ground
/// rather than over the egg square beside it.
class SignsKeepOffSquares final : public Component {
public:
    struct Setup {
        float reach = 10;  ///< Metres from the hero within which squares count.
    };

    SignsKeepOffSquares() = default;
    explicit SignsKeepOffSquares(Setup setup) : _setup(setup) {}

private:
    void OnCreated() override;

    Setup _setup;
};

/// Lets the ranch show through a piece of the HUD while a patch that it must not hide lies under it, near the hero: the
/// tool bar over a plate, the hint over a customer. It fades `group`, which holds the piece and nothing else, and
/// comes back once the patch is clear of it. Faded past reading, the piece lets touches through to the ranch, so that
/// a drag there walks the hero; it takes them again as it comes back.
class GiveWayToGround final : public Component {
public:
    /// The alpha below which a piece no longer reads as one to tap.
    static constexpr float kLegible = 0.4f;
    /// Metres from the hero within which what lies under a piece along the top of the screen makes it give way. There
    /// the ground is far up the screen from him: what lies further off comes out from under the piece as he walks
    /// towards it, while the piece stays solid, to be read at a glance and tapped.
    static constexpr float kNearHero = 10;

    struct Setup {
        Handle<UiRect> piece;       ///< What covers the ground.
        Handle<CanvasGroup> group;  ///< Faded; owned by this alone.
        /// Metres from the hero beyond which patches do not count. With none, every patch seen under the piece
        /// counts, however far off a screen of its shape shows the ground there.
        float reach = 0;
        float seeThrough = 0.3f;  ///< The group's alpha over a patch.
        float fade = 0.2f;        ///< Seconds to fade either way.
    };

    explicit GiveWayToGround(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnLateFrame() override;

    bool CoversAPatch() const;

    Setup _setup;
};

/// Draws the words on its object at full strength while the group of a `GiveWayToGround` over them fades, so that a
/// line that says what to do still reads while the ground shows through the panel round it.
class StaysLegible final : public Widget {
public:
    struct Setup {
        Handle<CanvasGroup> group;  ///< That of the `GiveWayToGround`, which fades it alone.
    };

    explicit StaysLegible(Setup setup) : _setup(std::move(setup)) {}

    void Restyle(UiBrush& brush, const Rect& area) const override;

private:
    Setup _setup;
};

}  // namespace level
