#pragma once

#include "core/Game.h"
#include "engine/scene/Hold.h"

namespace engine {
class AudioSource;
class NavObstacle;
}  // namespace engine

namespace economy {

/// The planks across the mine's mouth. Once the mine is bought they fall away and the way in is open; a ranch that
/// loads with it bought has none. While they fall the hero's stick is held, so that he does not walk in under them.
class MineEntrance final : public Component {
public:
    struct Setup {
        std::string openedBy;  ///< The key that buys the mine.
        Handle<engine::NavObstacle> obstacle;
        Vec3 fallRotation{-90, 0, 0};  ///< Degrees, as it lies fallen.
    };

    explicit MineEntrance(Setup setup) : _setup(std::move(setup)) {}

    /// At once, or falling over a second.
    void Hide(bool immediately);
    bool IsOpen() const { return _open; }

private:
    void OnCreated() override;

    Setup _setup;
    bool _open = false;
    Hold _steering;
};

/// A row of torches that lights up the first time the hero walks past it, and stays lit on every later visit.
class TorchActivator final : public Component {
public:
    struct Setup {
        std::string saveId;
        Handle<Collider> trigger;
        std::vector<Handle<GameObject>> flames;  ///< Hidden until lit.
        Handle<engine::AudioSource> lighting;    ///< Heard as they catch, not when they load lit.
    };

    explicit TorchActivator(Setup setup) : _setup(std::move(setup)) {}

    bool IsLit() const { return _lit; }

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

    void Light(bool loaded);

    Setup _setup;
    bool _lit = false;
};

}  // namespace economy
