#include "progression/guides/DirectionalArrow.h"

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "level/player/PlayerRefSO.h"

namespace progression {
namespace {

/// An arrow further than this from its place jumps there instead of gliding.
constexpr float kGlideRange = 2;

}  // namespace

void DirectionalArrow::OnCreated() {
    GetSetInitialScale(*_setup.arrow);
    _setup.arrow->SetActive(false);
    Shared<PlayerMountEvent>().Subscribe(this, [this](bool mounted) { _isMounted = mounted; });
}

void DirectionalArrow::OnLateFrame() {
    const GameObject* target = Target();
    const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
    _setup.arrow->SetActive(player && target && target->IsActive());
    if (!_setup.arrow->IsActiveSelf()) return;

    Follow(player->Position(), target->Position());
    SetHidden(IsInRangeXZ(player->Position(), target->Position(), _setup.hideDistance) &&
              IsOnScreen(target->Position()));
}

void DirectionalArrow::Follow(Vec3 anchor, Vec3 target) {
    GameObject& arrow = *_setup.arrow;
    const Vec3 direction = Normalized(Flat(target - arrow.Position()));
    if (direction != kZero) arrow.SetRotation(LookRotation(direction));

    const float reach = std::min(DistanceXZ(anchor, target), _isMounted ? _setup.mountDistance : _setup.distance);
    const Vec3 goal = WithY(MoveTowards(anchor, target, reach), _isMounted ? _setup.mountHeight : _setup.height);
    const bool glides = IsInRangeXZ(arrow.Position(), goal, kGlideRange);
    arrow.SetPosition(glides ? Lerp(arrow.Position(), goal, _setup.arrowSpeed * Time::Delta()) : goal);
}

void DirectionalArrow::SetHidden(bool hidden) {
    if (std::exchange(_hidden, hidden) == hidden) return;
    hidden ? DoPopDown(*_setup.arrow) : DoPulse(*_setup.arrow);
}

}  // namespace progression
