#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
}

namespace economy {

/// Whoever can dig a pit. Pits find it on the object of the digger's collider.
class IDigger {
public:
    virtual ~IDigger() = default;

    /// Raised at the end of each run of the dig animation.
    virtual Event<>& DiggingCompleted() = 0;
    /// What the pit moves into place.
    virtual GameObject& Transform() const = 0;
    virtual bool CanDig() const = 0;
    virtual void StartDig() = 0;
    virtual void StopDig() = 0;
};

/// A character who brings out a shovel and digs with it.
class Digger : public Component, public IDigger {
public:
    static constexpr std::string_view AnimationLayerName = "FullBodyWork";

    struct Setup {
        Handle<Animator> animator;
        Handle<GameObject> shovel;
    };

    explicit Digger(Setup setup) : _setup(std::move(setup)) {}

    Event<>& DiggingCompleted() override;
    GameObject& Transform() const override { return Object(); }
    void StartDig() override;
    void StopDig() override;

private:
    void OnCreated() override;

    Setup _setup;
};

/// The player digs on foot, standing still, with empty hands and nothing on the rope.
class PlayerDigger final : public Digger {
public:
    using Digger::Digger;

    bool CanDig() const override;
    /// The same, moving or not.
    bool CanDigGolden() const;
};

}  // namespace economy
