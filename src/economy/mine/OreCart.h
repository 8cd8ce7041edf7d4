#pragma once

#include "level/carrying/IConsumer.h"

namespace engine {
class AudioSource;
}

namespace core {
struct CartSettingsSO;
}

namespace engine {
class VirtualCamera;
}

namespace level {
class Warehouse;
}

namespace economy {

class MinableWall;

/// The volume over the mine's gallery. It tells when the hero goes in and when he comes out; nobody else counts.
class TunnelTrigger final : public Component {
public:
    Event<bool> EnteredTunnel;
    bool IsHeroInside() const { return _inside; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool _inside = false;
};

/// A closer camera that follows the hero while he is in the gallery.
class TunnelCamera final : public Component {
public:
    struct Setup {
        Handle<engine::VirtualCamera> camera;
        Handle<TunnelTrigger> trigger;
    };

    explicit TunnelCamera(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnEntered(bool inside);

    Setup _setup;
};

/// The cart's track up the gallery, along its own +z from its origin, laid as far as the walls are mined: a piece
/// behind a wall is laid once that wall is gone.
class RailsBuilder final : public Component {
public:
    struct Piece {
        Handle<GameObject> rail;       ///< Its middle on the track.
        Handle<MinableWall> openedBy;  ///< None for one laid from the start.
    };
    struct Setup {
        std::vector<Piece> pieces;  ///< In order from the start; at least one.
        float railSize = 2;
        Handle<engine::AudioSource> laying;  ///< Heard as pieces are laid in play.
    };

    explicit RailsBuilder(Setup setup);

    /// Where along the track the cart must stop: the far end of the last piece laid without a gap.
    float CartStopDistance() const { return _stop; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void Lay(bool loading);

    Setup _setup;
    float _stop = 0;
};

/// The ore cart. While the hero is in the gallery it rolls along behind or ahead of him and takes the ore out of his
/// stack, a piece at a time; when he walks out it rolls back to the start of its track and unloads onto whichever of
/// the piles at the mouth has room for each kind. It never leaves its track. What it carries is saved with it.
class CartController final : public Component, public level::IConsumer {
public:
    struct Setup {
        Handle<GameObject> cart;  ///< Moved along the track.
        Handle<TunnelTrigger> trigger;
        Handle<RailsBuilder> rails;
        Handle<level::BackpackController> backpack;
        const core::CartSettingsSO* settings = nullptr;
        std::vector<Handle<level::Warehouse>> piles;  ///< One for each kind it takes.
        float halfLength = 1;                         ///< From its middle to its markers in front and behind.
        Handle<engine::AudioSource> rolling;          ///< A loop, heard while it moves.
    };

    explicit CartController(Setup setup) : _setup(std::move(setup)) {}

    level::BackpackController& Backpack() const override { return *_setup.backpack; }
    /// Along the track, from its start.
    float TrackPosition() const { return _position; }
    float Speed() const { return _speed; }
    bool IsUnloading() const { return _unloading.IsRunning(); }

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnEnteredTunnel(bool entered);
    void Follow();
    void Rumble();
    void TakeFromHero();
    level::Warehouse* PileWithRoom() const;
    Routine Unload();

    Setup _setup;
    float _position = 0;
    float _speed = 0;
    bool _inTunnel = false;
    bool _returning = false;
    bool _rumbling = false;
    double _lastTaken = -1000;
    RoutineHandle _unloading;
};

}  // namespace economy
