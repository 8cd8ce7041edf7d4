#include "level/zones/NearMiss.h"

#include "core/common/Extensions.h"
#include "core/pops/Pops.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ModelRenderer.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"

namespace level {
namespace {

/// Less than this is the crowd's nudge, not a step.
constexpr float kStill = 0.05f;
/// Between two flashes of the ring, and how long each takes to fade.
constexpr float kFlashEvery = 0.9f;
constexpr float kFlashFade = 0.6f;
/// The arrow lies this far out from the hero's middle, and swings this far to and fro towards the card.
constexpr float kArrowOut = 1.05f;
constexpr float kArrowSwing = 0.12f;
constexpr float kArrowSwingsPerSecond = 1.5f;
/// How wide the frame's bars are, and how high over the ground they lie.
constexpr float kBar = 0.12f;
constexpr float kFrameHeight = 0.02f;

}  // namespace

float GroundCard::DistanceTo(Vec3 point) const {
    return DistanceXZ(point, NearestTo(point));
}

Vec3 GroundCard::NearestTo(Vec3 point) const {
    const Vec3 local = Object().ToLocal(point) - _setup.at;
    const Vec2 half = _setup.size / 2.f;
    Vec2 nearest{local.x, local.z};
    if (_setup.round) {
        if (glm::length(nearest) > half.x) nearest = glm::normalize(nearest) * half.x;
    } else {
        nearest = glm::clamp(nearest, -half, half);
    }
    return Object().ToWorld(_setup.at + Vec3(nearest.x, 0, nearest.y));
}

void GroundCard::OnEnabled() {
    Shared<GroundCards>().Add(*this);
}

void GroundCard::OnDisabled() {
    Shared<GroundCards>().Remove(*this);
}

void GroundCards::Remove(const GroundCard& card) {
    std::erase_if(_cards, [&](const Handle<GroundCard>& each) { return !each || each.Get() == &card; });
}

void NearMissCue::OnCreated() {
    _setup.arrow->SetActive(false);
    _setup.frame->SetActive(false);
}

void NearMissCue::OnLateFrame() {
    const Handle<Player> player = Shared<PlayerRefSO>().Instance();
    const Vec3 here = Position();
    if (!IsInRangeXZ(here, _stoodAt, kStill) || Input::IsTouched() || !player || player->IsMounted()) {
        _stoodAt = here;
        _stillFor = 0;
    } else {
        _stillFor += Time::Delta();
    }
    Show(_stillFor >= _setup.settle ? FindMissed() : nullptr);
}

const GroundCard* NearMissCue::FindMissed() const {
    const Vec3 here = Position();
    const Camera& eye = Camera::Main();
    const NavAgent* agent = Object().Find<NavAgent>();
    const float clearance = agent ? agent->Clearance() : 0;
    const GroundCard* missed = nullptr;
    float nearest = _setup.nearMiss * Input::ScreenSize().y;
    for (const Handle<GroundCard>& card : Shared<GroundCards>().All()) {
        if (!card || !card->IsActiveAndEnabled()) continue;
        const Vec3 point = card->NearestTo(here);
        const float distance = DistanceXZ(point, here);
        if (distance <= _setup.reach) return nullptr;
        if (distance > _setup.reach + _setup.furthest) continue;
        // Seen past a house or a fence, a card may look near; it is a near miss only where a step or two takes him on.
        if (const std::optional<Vec3> stop = Navigation::Raycast(here, point, clearance);
            stop && DistanceXZ(*stop, point) > _setup.reach) {
            continue;
        }
        // From where his ring reaches towards it, as the player sees the gap.
        const Vec3 ring = here + Normalized(Flat(point - here)) * _setup.reach;
        const float looks = glm::length(Vec2(eye.WorldToScreen(point) - eye.WorldToScreen(WithY(ring, point.y))));
        if (looks < nearest) std::tie(missed, nearest) = std::tuple(card.Get(), looks);
    }
    return missed;
}

void NearMissCue::Show(const GroundCard* card) {
    GameObject& arrow = *_setup.arrow;
    if (!card) {
        _missed = nullptr;
        arrow.SetActive(false);
        _setup.frame->SetActive(false);
        return;
    }
    const Vec3 here = Position();
    const Vec3 towards = Normalized(Flat(card->NearestTo(here) - here));
    if (_missed != card) {
        _missed = card;
        _nextFlash = 0;
        arrow.SetActive(true);
        DoPulse(arrow);
        Frame(*card);
    }
    if (Time::Now() >= _nextFlash) {
        _setup.ring->Flash(_setup.flash, kFlashFade);
        _nextFlash = Time::Now() + kFlashEvery;
    }
    const float swing = kArrowSwing * std::sin(Time::Now() * kArrowSwingsPerSecond * 2 * glm::pi<float>());
    arrow.SetPosition(WithY(here + towards * (kArrowOut + swing), arrow.Position().y));
    if (towards != kZero) arrow.SetRotation(LookRotation(towards));
}

}  // namespace level

namespace level {

void NearMissCue::Frame(const GroundCard& card) {
    GameObject& frame = *_setup.frame;
    frame.SetActive(!card.IsRound());
    if (card.IsRound()) return;
    frame.SetPosition(WithY(card.Middle(), kFrameHeight));
    frame.SetRotation(card.Object().Rotation());
    // Along x at the near and far edges, along z at the sides, each just outside the drawing.
    const Vec2 half = card.Size() / 2.f + kBar / 2;
    const Vec3 places[] = {{0, 0, -half.y}, {0, 0, half.y}, {-half.x, 0, 0}, {half.x, 0, 0}};
    const Vec3 sizes[] = {{2 * half.x + kBar, 1, kBar},
                          {2 * half.x + kBar, 1, kBar},
                          {kBar, 1, 2 * half.y + kBar},
                          {kBar, 1, 2 * half.y + kBar}};
    for (std::size_t i = 0; i < frame.Children().size() && i < std::size(places); ++i) {
        GameObject& bar = *frame.Children()[i];
        bar.SetLocalPosition(places[i]);
        bar.SetLocalScale(sizes[i]);
    }
    DoPulse(frame);
}

}  // namespace level
