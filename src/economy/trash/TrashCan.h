#pragma once

#include "level/piles/BaseWarehouse.h"

namespace engine {
class Animator;
}

namespace economy {

/// Swallows whatever is dropped into it. Its lid is open while somebody is in its object's trigger, and as it closes
/// it reports the kinds of goods that went in.
class TrashCan final : public level::BaseWarehouse {
public:
    struct Setup {
        Handle<GameObject> dropTr;
        Handle<Animator> animator;
        std::vector<ResourceType> ignoredTypes;  ///< These are never thrown away.
    };

    explicit TrashCan(Setup setup) : _setup(std::move(setup)) {}

    bool MoveToWarehouse(level::IConsumer& consumer) override;
    Event<> OnItemAdded;

    /// It takes every kind, and never gives any back.
    ResourceType Type() const override { return {}; }
    bool CanTake() const override { return false; }
    void MoveFromWarehouse(level::IConsumer& /*consumer*/) override {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Setup _setup;
    OrderedSet<Handle<Collider>> _in;
    OrderedSet<ResourceType> _list;  ///< Thrown away since the lid opened.
};

}  // namespace economy
