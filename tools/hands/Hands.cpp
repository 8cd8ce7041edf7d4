#include "hands/Hands.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Control.h"
#include "level/player/Bulk.h"
#include "level/player/Player.h"
#include "level/player/PlayerMovement.h"
#include "level/player/PlayerRefSO.h"

namespace tools {
namespace {

/// Where the thumb comes down, as shares of the screen, and how far it travels for a full push, of the screen's height.
constexpr Vec2 kThumbRest{0.5f, 0.3f};
constexpr float kThumbTravel = 0.1f;
/// The push eases off over this last stretch, so that a fast walker does not overshoot.
constexpr float kBrakingDistance = 0.8f;
constexpr float kLightestPush = 0.3f;
constexpr float kRestingDrift = 2;  ///< Pixels a frame.
constexpr float kCornerRadius = 0.05f;

/// Only a corner underfoot is left out: whoever cuts one that is still ahead walks into the end of a fence.
Vec3 NextCorner(const NavPath& path, Vec3 here) {
    const auto next = std::find_if(path.corners.begin() + 1, path.corners.end(),
                                   [&](Vec3 corner) { return DistanceXZ(here, corner) > kCornerRadius; });
    return next == path.corners.end() ? path.corners.back() : *next;
}

/// How to hold the stick to go along the path.
Vec3 PushAlong(const NavPath& path, Vec3 here) {
    const Vec3 heading = Normalized(Flat(NextCorner(path, here) - here));
    return heading * std::clamp(path.Length() / kBrakingDistance, kLightestPush, 1.f);
}

}  // namespace

void Hands::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Hands::WaitUntil(const Condition& condition, float timeout) {
    for (int frames = int(std::round(timeout / kFrame)); frames > 0; --frames) {
        if (condition()) return true;
        _step();
    }
    return condition();
}

bool Hands::HeadFor(const std::function<Vec3()>& mover, Vec3 goal, float tolerance, float timeout) {
    const auto way = [&] { return Flat(goal - mover()); };
    for (float left = timeout; left > 0 && glm::length(way()) >= tolerance; left -= kFrame) Push(Normalized(way()));
    Lift();
    return glm::length(way()) < tolerance;
}

bool Hands::WalkTo(const std::function<Vec3()>& goal, float tolerance, float timeout, const Condition& enough) {
    bool arrived = false;
    for (float left = timeout; left > 0; left -= kFrame) {
        const Vec3 here = steered();
        const Vec3 target = goal();
        const NavPath path = Navigation::FindPath(here, target, HeroClearance());
        if (path.corners.empty()) break;
        arrived =
            (enough && enough()) || DistanceXZ(here, path.corners.back()) <= tolerance || IsAgainstAnimalAt(target);
        if (arrived) break;
        Push(PushAlong(path, here));
    }
    Lift();
    return arrived;
}

bool Hands::Chase(const std::function<Vec3()>& goal, float timeout, const Condition& enough) {
    for (float left = timeout; left > 0 && !enough(); left -= kFrame) {
        const Vec3 here = steered();
        const NavPath path = Navigation::FindPath(here, goal(), HeroClearance());
        if (path.corners.empty()) break;
        Push(PushAlong(path, here));
    }
    Lift();
    return enough();
}

void Hands::Push(Vec3 direction) {
    Input& input = Shared<Input>();
    if (!Input::IsPointerDown()) {
        _pressedAt = Input::ScreenSize() * kThumbRest;
        input.Press(_pressedAt);
        _step();
    }
    const GameObject& eye = Camera::Main().Object();
    const Vec2 stick{glm::dot(direction, eye.Right()), glm::dot(direction, Normalized(Flat(eye.Forward())))};
    input.Drag(_pressedAt + stick * kThumbTravel * Input::ScreenSize().y);
    _step();
}

void Hands::Lift() {
    if (!Input::IsPointerDown()) return;
    Shared<Input>().Release();
    _step();
}

void Hands::Tap(Vec2 screenPoint) {
    Lift();
    Shared<Input>().Press(screenPoint);
    _step();
    Lift();
}

bool Hands::Tap(Handle<Control> control, float timeout) {
    // A button that is still popping in would slip away from under the finger.
    Vec2 seenAt{-1};
    const auto isAtRest = [&] {
        if (!control || !control->IsReachable()) return false;
        return glm::distance(std::exchange(seenAt, control->ScreenPoint()), control->ScreenPoint()) < kRestingDrift;
    };
    if (!WaitUntil(isAtRest, timeout)) return false;
    Tap(control->ScreenPoint());
    return true;
}

Vec3 Hands::HeroPosition() {
    return Shared<level::PlayerRefSO>().Object()->Position();
}

bool Hands::IsAgainstAnimalAt(Vec3 goal) {
    const Handle<level::Player> hero = Shared<level::PlayerRefSO>().Instance();
    const level::Bulk* body = hero ? Shared<level::BulkList>().Of(goal) : nullptr;
    return body && hero->Mover().IsAgainst(*body);
}

/// Also while he rides, since his horse keeps the same.
float Hands::HeroClearance() {
    const Handle<level::Player> hero = Shared<level::PlayerRefSO>().Instance();
    return hero ? hero->Agent().Clearance() : 0;
}

}  // namespace tools
