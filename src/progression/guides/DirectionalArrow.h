#pragma once

#include "core/Game.h"

namespace progression {

/// An arrow that floats beside the player and points the way: along the walk there, round fences and houses, and
/// not straight at the goal. It pops away when the player is close to the goal and can see it. Subclasses say what
/// the goal is.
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
    void Follow(Vec3 anchor, Vec3 bend, Vec3 target);
    void SetHidden(bool hidden);

    Setup _setup;
    const GameObject* _walkTarget = nullptr;
    Vec3 _walkStart = kZero;
    Vec3 _bend = kZero;
    float _nextSurvey = 0;
    bool _isMounted = false;
    bool _hidden = false;
};

}  // namespace progression
