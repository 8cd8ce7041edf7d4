/*
 * Enabled virtual cameras register with one shared director, which keeps them sorted and treats
 * the last as live. In the Cameras phase it asks the live one for its `Frame` and shows that shot,
 * blended with the shot on screen at the last switch while a blend runs. `Frame` also moves the
 * virtual camera's own object, so a camera that is not live stops following its targets.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/Camera.h"

namespace engine {

/// Picks the live virtual camera each frame and carries the main camera to its shot.
class CameraDirector {
public:
    CameraDirector() { Engine::Current().At(Phase::Cameras).Subscribe(this, &CameraDirector::Direct); }

    void Add(VirtualCamera& camera) {
        const auto outranks = [&](VirtualCamera* other) { return other->_setup.priority > camera._setup.priority; };
        // Goes in before the first camera of higher priority and so after its equals: a new 0
        // among 0, 0, 5 becomes the third of four.
        _candidates.insert(std::find_if(_candidates.begin(), _candidates.end(), outranks), &camera);
        // A new scene's first frame already finds the main camera in place.
        if (!_shown) Show(Live()->Frame(0));
    }
    void Remove(VirtualCamera& camera) { RemoveFirst(_candidates, &camera); }

    VirtualCamera* Live() const { return _candidates.empty() ? nullptr : _candidates.back(); }
    // The second half covers the gap between a switch and the next `Direct`, when the blend is due
    // but has not begun.
    bool IsBlending() const { return _elapsed < _duration || (Live() && _shown != Live() && BlendTime(*Live()) > 0); }

private:
    void Direct() {
        VirtualCamera* live = Live();
        if (!live) {
            // The main camera stays where it is, and a zero duration keeps `IsBlending` from
            // reporting an unfinished blend.
            _duration = 0;
            return;
        }
        if (_shown != live) BeginBlend(*live);
        _elapsed += Time::Delta();
        const Shot to = live->Frame(Time::Delta());
        // A duration of 0 always ends here, which makes the cut and keeps the division below from
        // dividing by 0.
        if (_elapsed >= _duration) return Show(to);

        const float t = Eased(Ease::InOutSine, _elapsed / _duration);
        Show({Lerp(_from.position, to.position, t), Slerp(_from.rotation, to.rotation, t),
              Lerp(_from.fieldOfView, to.fieldOfView, t)});
    }

    float BlendTime(const VirtualCamera& next) const {
        // `Add` shows a shot without setting `_shown`, so the first camera to direct is cut to.
        if (!_shown) return 0;
        // If the shown camera was switched off and `next` was waiting beneath it, the view is
        // going back, and the time to leave counts instead of the time to enter.
        const bool isHandedBack = !_shown->IsActiveAndEnabled() && Contains(_beneathShown, &next);
        return isHandedBack ? _shown->_setup.blendOut : next._setup.blendIn;
    }

    void BeginBlend(VirtualCamera& next) {
        _duration = BlendTime(next);
        _elapsed = 0;
        // Starts from what is on screen, even halfway through another blend, so the view does not
        // jump.
        _from = _shot;
        _shown = next;
        _beneathShown.assign(_candidates.begin(), _candidates.end() - 1);
        next.Snap();
    }

    void Show(const Shot& shot) {
        _shot = shot;
        Camera& camera = Camera::Main();
        camera.Object().SetPositionAndRotation(shot.position, shot.rotation);
        camera.SetFieldOfView(shot.fieldOfView);
    }

    std::vector<VirtualCamera*> _candidates;  ///< The strongest claim last.
    Handle<VirtualCamera> _shown;
    std::vector<Handle<VirtualCamera>> _beneathShown;
    Shot _shot;
    Shot _from;
    float _elapsed = 0;
    float _duration = 0;
};

Vec3 OrbitOffset(float pitch, float yaw, float distance) {
    // Steps back against the viewing direction: no pitch or yaw at distance 10 gives (0, 0, -10).
    return Euler({pitch, yaw, 0}) * kForward * -distance;
}

bool VirtualCamera::IsBlending() {
    return Shared<CameraDirector>().IsBlending();
}

VirtualCamera* VirtualCamera::Live() {
    return Shared<CameraDirector>().Live();
}

void VirtualCamera::SetTarget(Handle<GameObject> target) {
    _setup.follow = target;
    _setup.lookAt = std::move(target);
}

void VirtualCamera::OnEnabled() {
    // Must come before `Add`, which may ask for a frame at once and would otherwise lag from
    // points left over from earlier use.
    Snap();
    Shared<CameraDirector>().Add(*this);
}

void VirtualCamera::OnDisabled() {
    Shared<CameraDirector>().Remove(*this);
}

Shot VirtualCamera::Frame(float seconds) {
    const bool lags = std::exchange(_isSettled, true) && _setup.damping > 0;
    // The exponential makes the lag independent of the frame rate: with a damping of 0.5, half a
    // second closes about 63% of the gap in one step or in many.
    const float catchUp = lags ? 1 - std::exp(-seconds / _setup.damping) : 1;

    if (_setup.follow) {
        // Only the followed point lags; a new `followOffset` takes effect in full at the next
        // frame.
        _followed = Lerp(_followed, _setup.follow->Position() + _setup.aimOffset, catchUp);
        Object().SetPosition(_followed + _setup.followOffset);
    }
    if (const Handle<GameObject>& subject = _setup.lookAt ? _setup.lookAt : _setup.follow) {
        _watched = Lerp(_watched, subject->Position() + _setup.aimOffset, catchUp);
        Object().LookAt(_watched);
    } else {
        // With nothing to watch, the next target is taken up at once rather than approached from
        // an old point.
        _isSettled = false;
    }
    return {Position(), Object().Rotation(), _setup.fieldOfView};
}

}  // namespace engine
