#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <vector>

#include "engine/physics/Convex.h"

namespace engine {

/// An enabled collider, as the physics knows it.
struct Volume : Tracked {
    Volume(Collider& collider, std::uint64_t serial);

    /// Catches up with the collider's object.
    void Refresh();
    void Reshape();

    Collider& collider;
    const std::uint64_t serial;  ///< Rises in the order of enabling, which is the order of everything reported.
    Convex convex;
    std::uint32_t poseVersion;
    int layer;
    bool changed = true;  ///< Since the last fixed step.
    btDbvtNode* leaf = nullptr;
};

/// All enabled colliders, and which bodies are in which triggers. Only what has moved is tested anew.
class PhysicsWorld {
public:
    PhysicsWorld();

    std::unique_ptr<Volume> Add(Collider& collider);
    void Remove(Volume& volume);

    const std::vector<Volume*>& Volumes() const { return _volumes; }
    const std::vector<Volume*>& Solids() const { return _solids; }

    /// Tells both objects, for as long as both colliders stay enabled.
    static void Report(Contact contact, const Handle<Volume>& first, const Handle<Volume>& second);

private:
    struct Visit {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Handle<Volume> trigger;
        Handle<Volume> body;

        bool operator<(const Visit& other) const { return serials < other.serials; }
    };

    void Step();
    std::vector<Volume*> FileChanged();
    std::vector<Visit> FindVisits(const std::vector<Volume*>& changed);
    btDbvt& TreeOf(const Volume& volume) { return volume.collider.IsTrigger() ? _triggers : _bodies; }

    std::vector<Volume*> _volumes;
    std::vector<Volume*> _solids;
    btDbvt _triggers;
    btDbvt _bodies;
    btNodeStack _searchStack;
    std::vector<Visit> _visits;  ///< Sorted.
    std::uint64_t _serials = 0;
};

}  // namespace engine
