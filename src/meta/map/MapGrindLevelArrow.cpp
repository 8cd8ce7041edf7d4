/*
 * Each late frame turns the arrow towards the grind level, sets it between the rider and that
 * place, and pops it down or up as the rider crosses hideDistance. Enabling the component decides
 * from the save whether the arrow shows at all.
 */
#include "meta/map/MapGrindLevelArrow.h"

#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "meta/map/GrindLevel.h"

namespace meta {
namespace {

/// Closer than this, the arrow glides to its place rather than jumping there.
constexpr float kGlideReach = 2;

bool IsGrindLevelOffered() {
    const SaveFile& save = SaveFile::Instance();
    return save.areAllLevelsPassed && !save.isGrindLevel;
}

}  // namespace

void MapGrindLevelArrow::Enable(bool enabled) {
    _setup.arrow->SetActive(enabled);
    SetEnabled(enabled);
}

void MapGrindLevelArrow::CheckForDisable() {
    const auto key = std::string(GrindLevelEnterPlate::GrindLevelPlateActivatedProgress);
    if (SaveFile::Instance().grindLevel.Progress.ValueOr(key, 0) > 0) Enable(false);
}

void MapGrindLevelArrow::OnCreated() {
    // The size that DoPopUp later brings the arrow back to.
    _initialScale = _setup.arrow->LocalScale();
}

void MapGrindLevelArrow::OnEnabled() {
    _setup.arrow->SetActive(IsGrindLevelOffered());
    CheckForDisable();
}

void MapGrindLevelArrow::OnLateFrame() {
    if (!_setup.arrow->IsActive()) return;
    GameObject& arrow = *_setup.arrow;
    const Vec3 goal = _setup.grindLevel->Position();
    const Vec3 rider = _setup.mapPlayer->Position();

    const Vec3 heading = Flat(goal - arrow.Position());
    // A heading of almost no length cannot be normalized, so the arrow keeps its last rotation.
    if (Length(heading) >= 0.00001f) arrow.SetRotation(LookRotation(Normalized(heading)) * Euler(_setup.rotMod));

    const float away = DistanceXZ(rider, goal);
    const Vec3 toward = away > 0 ? Normalized(Flat(goal - rider)) : kZero;
    // The arrow never passes the goal: at a distance of 1.5 it lies 1.5 ahead when the goal is 10
    // away, but on the goal when that is 1 away.
    Vec3 target = rider + toward * std::min(away, _setup.distance);
    target.y = rider.y + _setup.height;
    if (DistanceXZ(arrow.Position(), target) <= kGlideReach) {
        // At a speed of 25, a frame of 0.02 s covers half of the gap that is left; the clamp stops
        // long frames from overshooting.
        arrow.SetPosition(Lerp(arrow.Position(), target, Clamp01(_setup.arrowSpeed * Time::Delta())));
    } else {
        arrow.SetPosition(target);
    }

    const bool isNear = away <= _setup.hideDistance;
    // Pops only on a change, or the animation would restart every frame.
    if (isNear == _hidden) return;
    _hidden = isNear;
    if (isNear) {
        DoPopDown(arrow);
    } else {
        DoPopUp(arrow, {.target = _initialScale});
    }
}

}  // namespace meta
