/*
 * Files the enabled colliders and turns their movements into trigger events. Each step refreshes
 * and refiles what has moved, carries over the visits between volumes at rest, tests the others
 * anew, and reports how the new list differs from the old. Solids have no leaf in either tree and
 * so take no part in visits.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

/// A volume may move this far before it has to be filed anew.
constexpr float kFilingSlack = 0.3f;

btDbvtVolume BoxOf(const Volume& volume) {
    return btDbvtVolume::FromMM(ToBullet(volume.convex.Box().min), ToBullet(volume.convex.Box().max));
}

// Gathers the volumes whose filed boxes a tree search meets. These are candidates only, since a
// filed box may be larger than the volume's own.
struct Neighbours : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Volume*>(leaf->data)); }

    std::vector<Volume*> found;
};

}  // namespace

Volume::Volume(Collider& collider, std::uint64_t serial)
    : collider(collider),
      serial(serial),
      convex(collider.GetShape(), WorldPoseOf(collider.Object())),
      poseVersion(collider.Object().PoseVersion()),
      layer(collider.Object().Layer()) {}

void Volume::Refresh() {
    const GameObject& object = collider.Object();
    if (object.PoseVersion() != poseVersion || object.Layer() != layer) Reshape();
}

void Volume::Reshape() {
    const GameObject& object = collider.Object();
    convex.Place(collider.GetShape(), WorldPoseOf(object));
    poseVersion = object.PoseVersion();
    layer = object.Layer();
    // Only Step clears this, so a refresh made by a ray or overlap question between steps does not
    // hide the move from the next one.
    changed = true;
}

PhysicsWorld::PhysicsWorld() {
    Engine::Current().At(Phase::Physics).Subscribe(this, &PhysicsWorld::Step);
}

// The caller owns the volume while the lists and trees keep plain pointers, so Remove has to run
// before it is destroyed. Serials rise from 1, which keeps _volumes sorted by them.
std::unique_ptr<Volume> PhysicsWorld::Add(Collider& collider) {
    auto volume = std::make_unique<Volume>(collider, ++_serials);
    _volumes.push_back(volume.get());
    if (collider._setup.role == Collider::Role::Solid) {
        _solids.push_back(volume.get());
    } else {
        volume->leaf = TreeOf(*volume).insert(BoxOf(*volume), volume.get());
    }
    return volume;
}

void PhysicsWorld::Remove(Volume& volume) {
    RemoveFirst(_volumes, &volume);
    if (volume.leaf) {
        // TreeOf asks the collider for its role, which must still be the one it was filed under.
        TreeOf(volume).remove(volume.leaf);
    } else {
        RemoveFirst(_solids, &volume);
    }
}

void PhysicsWorld::Report(Contact contact, const Handle<Volume>& first, const Handle<Volume>& second) {
    const auto tell = [contact](const Handle<Volume>& listener, const Handle<Volume>& other) {
        // Checked anew for each side, since the first delivery may disable or destroy either
        // collider.
        if (!listener || !other || other->collider.Object().IsBeingDestroyed()) return;
        listener->collider.Object().Deliver(contact, other->collider);
    };
    tell(first, second);
    tell(second, first);
}

void PhysicsWorld::Step() {
    // Goes first because FindVisits follows both handles unchecked. A visit dropped here is in
    // neither list, so it gets no TriggerExit.
    std::erase_if(_visits, [](const Visit& visit) { return !visit.trigger || !visit.body; });
    const std::vector<Volume*> changed = FileChanged();
    // FindVisits runs before the exchange stores its result, so it still reads the visits of the
    // last step.
    const std::vector<Visit> before = std::exchange(_visits, FindVisits(changed));
    // Cleared before the reports, so that a move made by a listener counts for the next step.
    for (Volume* volume : changed) volume->changed = false;

    const auto reportMissing = [](Contact contact, const std::vector<Visit>& visits, const std::vector<Visit>& from) {
        for (const Visit& visit : visits) {
            if (!std::binary_search(from.begin(), from.end(), visit)) Report(contact, visit.trigger, visit.body);
        }
    };
    reportMissing(Contact::TriggerExit, before, _visits);
    reportMissing(Contact::TriggerEnter, _visits, before);
    for (const Visit& visit : _visits) Report(Contact::TriggerStay, visit.trigger, visit.body);
}

std::vector<Volume*> PhysicsWorld::FileChanged() {
    std::vector<Volume*> changed;
    for (Volume* volume : _volumes) {
        if (!volume->leaf) continue;
        volume->Refresh();
        if (!volume->changed) continue;
        btDbvtVolume box = BoxOf(*volume);
        TreeOf(*volume).update(volume->leaf, box, kFilingSlack);
        changed.push_back(volume);
    }
    return changed;
}

std::vector<PhysicsWorld::Visit> PhysicsWorld::FindVisits(const std::vector<Volume*>& changed) {
    std::vector<Visit> visits;
    for (const Visit& visit : _visits) {
        // Neither side has moved, so the visit stands without a test.
        if (!visit.trigger->changed && !visit.body->changed) visits.push_back(visit);
    }
    const auto test = [&](Volume& trigger, Volume& body) {
        const GameObject& visitor = body.collider.Object();
        if (!visitor.IsIn(trigger.collider._setup.mask) || &visitor == &trigger.collider.Object()) return;
        if (trigger.convex.Touches(body.convex)) visits.push_back({{trigger.serial, body.serial}, trigger, body});
    };

    Neighbours near;
    for (Volume* volume : changed) {
        const bool isTrigger = volume->collider.IsTrigger();
        const btDbvt& others = isTrigger ? _bodies : _triggers;
        near.found.clear();
        others.collideTVNoStackAlloc(others.m_root, BoxOf(*volume), _searchStack, near);
        for (Volume* other : near.found) {
            if (!isTrigger) test(*other, *volume);
            // When both have moved, each finds the other. The body's turn tests the pair and the
            // trigger's turn skips it, so it is listed once.
            if (isTrigger && !other->changed) test(*volume, *other);
        }
    }
    // Step's binary searches need this order, which is by trigger and then by body.
    std::sort(visits.begin(), visits.end());
    return visits;
}

}  // namespace engine
