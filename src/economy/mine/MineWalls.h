#pragma once

#include <memory>

#include "core/common/Ranges.h"
#include "core/save/RanchRecords.h"
#include "economy/mine/Mining.h"

namespace core {
struct RockSettingsSO;
}

namespace engine {
class AudioSource;
class NavObstacle;
class ParticleEffect;
}  // namespace engine

namespace economy {

class GroundOre;

/// One lump of a wall, which takes the blows. Its model is its first child, so that the wall's own pose stays put.
class RockPiece final : public Component {
public:
    struct Setup {
        const core::RockSettingsSO* settings = nullptr;
    };

    explicit RockPiece(Setup setup) : _setup(setup) {}

    /// Shakes under a blow.
    void OnHit(bool useHaptic);
    /// Breaks off and tumbles out of the wall, and calls `onLanded` with where it came down, once, before it goes.
    void Break(std::function<void(Vec3)> onLanded);
    bool IsBroken() const { return _broken; }
    /// In front of its face, on the ground.
    Vec3 Front(float distance = 1) const;

private:
    void OnCreated() override;

    GameObject& Model() const { return *Object().Children().at(0); }
    Routine Fall(Vec3 landing, std::function<void(Vec3)> onLanded);

    Setup _setup;
    Vec3 _startScale = kOne;
    Tween _punch;
    bool _broken = false;
};

/// A wall of the mine, with the volume in front of it where miners stand. It starts and stops their mining as they
/// come to be able to mine or cease to; their blows land through `OnMine`.
class MinableWall : public Component, public IMinable {
public:
    struct Setup {
        std::vector<Handle<RockPiece>> rocks;
        std::vector<int> amounts;  ///< Ore of each piece.
        Handle<GroundOre> ground;
        Handle<engine::ParticleEffect> onHit;
        Handle<engine::ParticleEffect> onKill;
        Handle<engine::AudioSource> onKillSound;  ///< Heard when the hero breaks a piece.
    };

    explicit MinableWall(Setup setup) : _wall(std::move(setup)) {}

    virtual bool Finished() const { return false; }
    /// Raised when a rock wall loses a piece, and at every blow on a vein.
    Event<> RockDestroyed;
    void StopAndRemoveMiner(IMiner& miner);
    const std::vector<IMiner*>& Miners() const { return _miners; }

protected:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual bool Accepts() const { return true; }
    void PlayHit(const RockPiece& piece);
    void PlayKill(Vec3 at, bool heard);
    void EndAllMining();

    Setup _wall;

private:
    std::vector<IMiner*> _miners;
};

/// A wall that is mined piece by piece: each has health, and a broken one bursts into ore where it lands. Once the last
/// is gone the wall is finished and the way behind it is open. Its progress is saved.
class RockHolder final : public MinableWall {
public:
    struct Setup {
        MinableWall::Setup wall;
        std::string saveId;
        ResourceType item{};                   ///< What its pieces burst into.
        std::vector<float> healths;            ///< Of each piece.
        Handle<engine::NavObstacle> obstacle;  ///< Blocks the way while it stands.
    };

    explicit RockHolder(Setup setup);

    bool Finished() const override { return _finished; }
    void OnMine(IMiner& miner, bool useHaptic) override;
    const GameObject& LookAtTransform() const override;
    int PiecesLeft() const;

private:
    void OnCreated() override;
    bool Accepts() const override { return !_finished; }

    void SetUpCurrent();
    void Finish();

    ResourceType _item;
    std::vector<float> _healths;
    std::string _saveId;
    Handle<engine::NavObstacle> _obstacle;
    std::shared_ptr<core::RockHolderSave> _save;
    bool _finished = false;
};

/// A seam that never runs out: every blow spills a few pieces of each of its kinds of ore by one of its lumps.
class OreVein final : public MinableWall {
public:
    struct Drop {
        ResourceType item{};
        IntRange amount;  ///< The top is never drawn.
    };
    struct Setup {
        MinableWall::Setup wall;
        std::vector<Drop> drops;
    };

    explicit OreVein(Setup setup) : MinableWall(std::move(setup.wall)), _drops(std::move(setup.drops)) {}

    void OnMine(IMiner& miner, bool useHaptic) override;
    const GameObject& LookAtTransform() const override;

private:
    void OnCreated() override;

    std::vector<Drop> _drops;
    int _randomRockIndex = 0;
};

/// The walls in the order in which they are mined.
class WallsManager final : public Component {
public:
    explicit WallsManager(std::vector<Handle<MinableWall>> walls) : _walls(std::move(walls)) {}

    /// The first that is not finished; none once all are.
    MinableWall* ActiveWall() const;
    const std::vector<Handle<MinableWall>>& Walls() const { return _walls; }

private:
    std::vector<Handle<MinableWall>> _walls;
};

}  // namespace economy
