#pragma once

#include "core/Game.h"

namespace progression {

/// An arrow that floats beside the player and points the way: along the walk there, round fences and houses, and
/// not straight at the goal. Once it has chosen a way round something it keeps to it, unless another becomes plainly
/// shorter, so that it does not swing between two ways of nearly the same length. It pops away when the player is close
/// to the goal and can see it. Subclasses say what the goal is. A walk is kept only while the arrow shows: one that
/// points somewhere again, even at the same place, looks the way up afresh.
class DirectionalArrow : public Component {
public:
    struct Setup {
        Handle<GameObject> arrow;  ///< Points along its own +z.
        float distance = 1.5f;     ///< From the player.
        float height = 0.5f;
        float mountDistance = 2.5f;  ///< The same two on horseback.
        float mountHeight = 1;
        float hideDistance = 2;
        float arrowSpeed = 25;  ///< The share of its lag that it makes up in a second.
    };

    explicit DirectionalArrow(Setup setup) : _setup(std::move(setup)) {}

    /// None while there is nothing to point to.
    virtual GameObject* Target() const = 0;
    GameObject& ArrowTr() const { return *_setup.arrow; }

protected:
    void OnCreated() override;

private:
    void OnLateFrame() override;

    /// The next bend of the walk to `target`, or the target itself once the way is straight.
    Vec3 NextBend(Vec3 from, const GameObject& target);
    /// Looks the walk up again, and keeps to the old one unless the new one is plainly shorter.
    void Survey(Vec3 from, const GameObject& target, float clearance);
    /// Whether the walk kept from the last survey still leads from `from` to `end`, brought up to date for it.
    bool Resume(Vec3 from, Vec3 end, float clearance);
    /// Drops the bends that the player at `from` has taken: those underfoot or behind him, and those within `lookout`
    /// from which he can already see the next.
    void TakeBends(Vec3 from, float clearance, float lookout);
    void Follow(Vec3 anchor, Vec3 bend, Vec3 target);
    void SetHidden(bool hidden);

    Setup _setup;
    /// What the walk leads to. A handle, so that something new where a gone target stood is a new goal.
    Handle<const GameObject> _walkTarget;
    Vec3 _walkStart = kZero;
    std::vector<Vec3> _walk;  ///< Its bends still ahead, and then its end.
    Vec3 _legStart = kZero;   ///< Where the way to the next of them began.
    float _nextSurvey = 0;
    bool _isMounted = false;
    bool _hidden = false;
};

}  // namespace progression
