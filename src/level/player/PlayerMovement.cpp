/*
 * Turns the joystick into one step of the agent per frame. OnLateFrame settles whether this mover
 * is in charge and hands the camera-relative push, scaled by the player's stride, to Advance,
 * which turns the body and moves the agent. On foot, the direction taken then goes to the
 * animator.
 */
#include "level/player/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Joystick.h"
#include "level/player/Player.h"

namespace level {
namespace {

constexpr float kLeastDirection = 0.005f;

}  // namespace

Vec3 PlayerMovement::Steering() {
    const Joystick* joystick = Joystick::Main();
    if (!joystick) return kZero;
    const GameObject& camera = Camera::Main().Object();
    const Vec2 input = joystick->Direction();
    // Flattening shortens the camera's forward, so it is normalized again: pitched 60 degrees
    // down, it is only 0.5 long on the ground, and a push up the screen would count half.
    return Flat(Normalized(Flat(camera.Forward())) * input.y + camera.Right() * input.x);
}

void PlayerMovement::OnLateFrame() {
    const Player& player = *Shared<PlayerRefSO>().Instance();
    // Comparing the two flags lets the joystick drive either the mover on foot or the mount's,
    // never both.
    const bool inCharge = _setup.agent->IsEnabled() && _setup.isMount == player.IsMounted();
    const Vec3 steering = inCharge ? Steering() : kZero;

    _lastMagnitude = Length(steering);
    if (inCharge) player.Animator().SetFloat("Speed", _lastMagnitude * player.Stride());
    const Vec3 heading = Normalized(steering) != kZero ? Advance(steering * player.Stride()) : steering;
    if (!_setup.isMount) ShowDirection(heading);
}

bool PlayerMovement::IsAgainst(const Bulk& bulk) const {
    return _setup.berth.keepOff > 0 && bulk.IsAgainst(Stance(), _setup.berth);
}

Vec3 PlayerMovement::Advance(Vec3 steering) {
    NavAgent& agent = *_setup.agent;
    GameObject& body = agent.Object();
    // Steered at a wall, he goes round it, as the player who steers him there means him to.
    const Vec3 step = agent.WayRound(steering * (agent.Speed() * _speedModifier * Time::Delta()));
    const Quat turned = RotateTowards(body.Rotation(), LookRotation(step), Time::Delta() * agent.AngularSpeed());
    // Only the direction comes from the step; the length stays that of the push, so frame time
    // does not leak into it.
    const Vec3 way = Normalized(step) * Length(steering);
    if (_setup.berth.keepOff <= 0) {
        body.SetRotation(turned);
        agent.Move(step);
        return way;
    }
    const Pose from = Stance();
    const Pose to = Shared<BulkList>().Pass(from, {.position = from.position + step, .rotation = turned}, _setup.berth);
    body.SetRotation(to.rotation);
    agent.Move(to.position - from.position);
    return way;
}

void PlayerMovement::ShowDirection(Vec3 steering) const {
    const GameObject& body = _setup.agent->Object();
    // From 0.005 up, the length of the push is dropped: heading straight to the body's right gives
    // X 1 and Z 0.
    const Vec3 direction = Length(steering) < kLeastDirection ? kZero : Normalized(steering);
    _setup.animator->SetFloat("X", glm::dot(direction, body.Right()));
    _setup.animator->SetFloat("Z", glm::dot(direction, body.Forward()));
}

Pose PlayerMovement::Stance() const {
    return {.position = _setup.agent->Position(), .rotation = _setup.agent->Object().Rotation()};
}

}  // namespace level
