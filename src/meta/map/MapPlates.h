#pragma once

#include "core/Game.h"

namespace engine {
class Image;
}

namespace meta {

class MapPlayer;

/// A plate on the map that fills while the rider stands still on it, and fires once for each visit.
class BaseMapPlate : public Component {
public:
    struct Setup {
        Handle<Image> bar;
        float activationTime = 0.75f;
    };

    explicit BaseMapPlate(Setup setup) : _setup(std::move(setup)) {}

    bool IsRiderOn() const { return _isPlayerIn; }

private:
    virtual void OnActivated() = 0;

    void OnFrame() override;
    void OnDisabled() override { Reset(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Reset();

    Setup _setup;
    float _t = 0;
    Handle<MapPlayer> _rider;  ///< While he is on it.
    bool _isPlayerIn = false;
    bool _hasActivated = false;
};

/// The way into one ranch of the campaign: it shows that ranch's banner, whose Go loads it.
class LevelEnterPlate : public BaseMapPlate {
public:
    struct Setup {
        BaseMapPlate::Setup base;
        int levelIndex = 0;
        std::string levelName;
    };

    explicit LevelEnterPlate(Setup setup) : BaseMapPlate(setup.base), _setup(std::move(setup)) {}

    int GetLevel() const { return _setup.levelIndex; }
    const std::string& GetName() const { return _setup.levelName; }
    /// Whether the player can choose its ranch now, provided that is open.
    virtual bool IsOffered() const;
    virtual void GoToLevel();

private:
    void OnActivated() override;

    Setup _setup;
};

/// One ranch's corner of the map: fenced off under a cloud until the ranch is open, and flagged while it is the
/// current one.
class MapLevelController final : public Component {
public:
    struct Setup {
        int levelIndex = 0;  ///< Or the grind level's.
        Handle<LevelEnterPlate> levelEnterPlate;
        Handle<LevelEnterPlate> resetPlate;  ///< The grind level's region only: the campaign's reset.
        Handle<GameObject> obstacles;
        Handle<GameObject> smoke;
        Handle<GameObject> lock;    ///< Shows with the smoke, under the ranch's name.
        Handle<GameObject> marker;  ///< The flag of the current ranch, which bobs over its place.
        /// Keeps the rider from standing where he and the marker would hide each other; there with the marker.
        Handle<GameObject> markerFooting;
    };

    /// How far the marker rises over its place, in metres.
    static constexpr float kMarkerBob = 1;

    explicit MapLevelController(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnEnabled() override;

    Setup _setup;
};

}  // namespace meta
