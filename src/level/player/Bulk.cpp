#include "level/player/Bulk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace level {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
/// Of the step that pressing into a body costs, the share that takes him round it instead.
constexpr float kRounding = 0.7f;
/// Of how far he presses into her, the share by which she steps aside.
constexpr float kGivingWay = 0.5f;
/// Enough for a walker between two bodies to settle in a frame.
constexpr int kPasses = 3;
/// Nearer than this, an animal stands at a point.
constexpr float kSamePlace = 1e-3f;
/// So little short of the room that he keeps that it counts as keeping it: one slid round a body to just that far out
/// of it measures a hair inside.
constexpr float kRoomSlack = 1e-4f;
/// Metres along her side from her middle that weigh as much, in choosing the way round her, as drifting along her as
/// fast as he presses into her.
constexpr float kShorterWay = 1;
/// Each step of the search along a walker's line for the point nearest to a body narrows it to this share.
constexpr float kGolden = 0.618034f;
/// Enough to find that point to a millimetre along a horse.
constexpr int kSearchSteps = 20;
/// Further than any animal is long: so far along her side, one who goes round her is past her end.
constexpr float kRoundingLook = 3;

float SignOf(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// The way a walker faces, on the ground.
Vec3 Ahead(const Pose& walker) {
    return Normalized(Flat(walker.rotation * kForward));
}

Vec3 PointAlong(const Pose& walker, float along) {
    return walker.position + Ahead(walker) * along;
}

/// Whether his berth leaves her body alone, being of others' or too far from it to reach it.
bool IsOutOfReach(const Bulk& bulk, const Pose& walker, const Berth& berth) {
    return bulk.IsPerson() != berth.ofPeople || bulk.DistanceTo(walker.position) >= berth.reach + berth.keepOff;
}

/// Whether the ground shuts the way round her from `against`, which lies `room` out from her body, towards `side`.
bool IsShut(const Bulk& bulk, Vec3 against, Vec3 side, float room) {
    const Vec3 round = bulk.PushedOut(against + side * kRoundingLook, room);
    return Navigation::Raycast(against, round).has_value();
}

/// Where he gets instead of `to`, which lies closer than `room` to her body.
Vec3 SlideRound(Bulk& bulk, Vec3 from, Vec3 to, float room) {
    const Vec3 against = bulk.PushedOut(to, room);
    const float pressed = DistanceXZ(against, to);
    const Vec3 outwards = Normalized(Flat(against - bulk.PushedOut(against, 0)));
    const Vec3 side = glm::cross(kUp, outwards);
    // He goes round by the way that he was already drifting and by the shorter way, the one the more the more
    // slanting he came: head-on the shorter way decides, and going the way chosen only makes it shorter, so he keeps
    // to it. Either gives way to the other where a fence or a wall shuts it beside her.
    const float drift = glm::dot(Flat(against - from), side) / std::max(pressed, kSamePlace);
    float way = drift + glm::dot(Flat(against) - bulk.Middle(), side) / kShorterWay;
    if (IsShut(bulk, against, side * SignOf(way), room) && !IsShut(bulk, against, side * -SignOf(way), room))
        way = -way;
    const Vec3 round = against + side * (SignOf(way) * pressed * kRounding);
    const Vec3 slid = bulk.DistanceTo(round) < room ? bulk.PushedOut(round, room) : round;
    bulk.GiveWay(-outwards * (pressed * kGivingWay));
    return slid;
}

}  // namespace

bool Bulk::TakesRoom() const {
    return _setup.agent->IsActiveAndEnabled() && Showing();
}

float Bulk::DistanceTo(Vec3 point) const {
    const Form* form = TakesRoom() ? Showing() : nullptr;
    return form ? DistanceTo(Place(*form), point) : kFar;
}

Bulk::Nearest Bulk::NearestOf(const Pose& walker, float reach) const {
    const Form* form = TakesRoom() ? Showing() : nullptr;
    if (!form) return {.point = walker.position, .distance = kFar};
    const Placed placed = Place(*form);
    if (reach <= 0) return {.point = walker.position, .distance = DistanceTo(placed, walker.position)};
    const auto distanceAt = [&](float along) { return DistanceTo(placed, PointAlong(walker, along)); };
    // Along a straight line the distance to her falls to one least value and rises from there, so a golden-section
    // search finds it.
    float low = -reach;
    float high = reach;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float back = high - (high - low) * kGolden;
        const float front = low + (high - low) * kGolden;
        if (distanceAt(back) < distanceAt(front)) {
            high = front;
        } else {
            low = back;
        }
    }
    const float along = (low + high) / 2;
    return {.point = PointAlong(walker, along), .along = along, .distance = distanceAt(along)};
}

bool Bulk::IsAgainst(const Pose& walker, const Berth& berth) const {
    return NearestOf(walker, berth.reach).distance <= berth.keepOff + kTouching;
}

Vec3 Bulk::PushedOut(Vec3 point, float distance) const {
    const Form* form = Showing();
    if (!form) return point;
    const Placed placed = Place(*form);
    const Vec3 offset = Flat(point) - placed.middle;
    const float across = glm::dot(offset, placed.across);
    const float along = glm::dot(offset, placed.along);
    const float clampedAcross = std::clamp(across, -placed.halfWidth, placed.halfWidth);
    const float clampedAlong = std::clamp(along, -placed.halfLength, placed.halfLength);
    Vec3 out;
    if (clampedAcross != across || clampedAlong != along) {
        const Vec3 edge = placed.middle + placed.across * clampedAcross + placed.along * clampedAlong;
        out = edge + Normalized(Flat(point) - edge) * distance;
    } else if (placed.halfWidth - std::abs(across) < placed.halfLength - std::abs(along)) {
        // Inside, it leaves by the nearer side.
        out = placed.middle + placed.across * (SignOf(across) * (placed.halfWidth + distance)) + placed.along * along;
    } else {
        out = placed.middle + placed.across * across + placed.along * (SignOf(along) * (placed.halfLength + distance));
    }
    return {out.x, point.y, out.z};
}

Vec3 Bulk::Middle() const {
    const Form* form = Showing();
    return form ? Place(*form).middle : Flat(Object().Position());
}

void Bulk::GiveWay(Vec3 offset) {
    if (_givingFrame != Time::Frame()) {
        _givingFrame = Time::Frame();
        _givenWay = 0;
    }
    const float length = Length(Flat(offset));
    const float pace = _setup.isPerson ? 0 : kGivingWayPace;
    const float step = std::min(length, pace * Time::Delta() - _givenWay);
    if (step <= 0) return;
    _givenWay += step;
    _setup.agent->Move(Flat(offset) * (step / length));
}

void Bulk::OnEnabled() {
    Shared<BulkList>().Add(*this);
}

void Bulk::OnDisabled() {
    Shared<BulkList>().Remove(*this);
}

const Bulk::Form* Bulk::Showing() const {
    const auto shows = [](const Form& form) { return form.figure && form.figure->IsActive(); };
    const auto form = std::ranges::find_if(_setup.forms, shows);
    return form == _setup.forms.end() ? nullptr : &*form;
}

float Bulk::DistanceTo(const Placed& placed, Vec3 point) {
    const Vec3 offset = Flat(point) - placed.middle;
    const float across = std::abs(glm::dot(offset, placed.across)) - placed.halfWidth;
    const float along = std::abs(glm::dot(offset, placed.along)) - placed.halfLength;
    if (across <= 0 && along <= 0) return std::max(across, along);
    return std::hypot(std::max(across, 0.f), std::max(along, 0.f));
}

Bulk::Placed Bulk::Place(const Form& form) const {
    const Mat4& world = form.figure->WorldMatrix();
    const Outline& outline = form.outline;
    const Vec3 across = Flat(Vec3(world[0]));
    const Vec3 along = Flat(Vec3(world[2]));
    const Vec3 middle = Vec3(world * Vec4(0, 0, (outline.rear + outline.front) / 2, 1));
    return {.middle = Flat(middle),
            .along = Normalized(along),
            .across = Normalized(across),
            .halfLength = (outline.front - outline.rear) / 2 * Length(along),
            .halfWidth = outline.halfWidth * Length(across)};
}

void BulkList::Add(Bulk& bulk) {
    _bulks.emplace_back(bulk);
}

void BulkList::Remove(const Bulk& bulk) {
    std::erase_if(_bulks, [&](const Handle<Bulk>& kept) { return !kept || kept.Get() == &bulk; });
}

Pose BulkList::Pass(const Pose& from, Pose to, const Berth& berth) {
    for (int pass = 0; pass < kPasses; ++pass) {
        bool slid = false;
        for (const Handle<Bulk>& bulk : _bulks) {
            if (!bulk || IsOutOfReach(*bulk, to, berth)) continue;
            const float before = bulk->NearestOf(from, berth.reach).distance;
            if (before < 0) continue;  // She walked up to him and over him: he gets out any way he likes.
            const float room = std::min(berth.keepOff, before);
            const Bulk::Nearest nearest = bulk->NearestOf(to, berth.reach);
            if (nearest.distance >= room - kRoomSlack) continue;
            // The part of him that presses into her slides round her, and the rest of him goes with it.
            // Where that part was had he only stepped and not turned: a turn swings the end of a long walker's line
            // across her side, which is no drift along it.
            const Vec3 stepped = nearest.point - Flat(to.position - from.position);
            const Vec3 round = SlideRound(*bulk, stepped, nearest.point, room);
            to.position = round - Ahead(to) * nearest.along;
            slid = true;
        }
        if (!slid) return to;
    }
    // Wedged between bodies, he turns where he stood, or stays as he was rather than go into one.
    if (IsClear(from, to, berth)) return to;
    const Pose turned{.position = from.position, .rotation = to.rotation};
    return IsClear(from, turned, berth) ? turned : from;
}

bool BulkList::Touches(const Pose& walker, const Berth& berth) const {
    const auto touches = [&](const Handle<Bulk>& bulk) {
        return bulk && !IsOutOfReach(*bulk, walker, berth) &&
               bulk->NearestOf(walker, berth.reach).distance < berth.keepOff;
    };
    return std::ranges::any_of(_bulks, touches);
}

const Bulk* BulkList::Of(Vec3 point) const {
    for (const Handle<Bulk>& bulk : _bulks) {
        if (!bulk || bulk->IsPerson() || !bulk->TakesRoom()) continue;
        if (DistanceXZ(bulk->Object().Position(), point) < kSamePlace) return bulk.Get();
    }
    return nullptr;
}

bool BulkList::IsClear(const Pose& from, const Pose& to, const Berth& berth) const {
    const auto isClear = [&](const Handle<Bulk>& bulk) {
        if (!bulk || IsOutOfReach(*bulk, to, berth)) return true;
        const float before = bulk->NearestOf(from, berth.reach).distance;
        return bulk->NearestOf(to, berth.reach).distance >= std::min(berth.keepOff, before) - kRoomSlack;
    };
    return std::ranges::all_of(_bulks, isClear);
}

}  // namespace level
