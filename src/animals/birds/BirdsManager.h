#pragma once

#include "animals/birds/Poultry.h"

namespace engine {
class Text;
}
namespace core {
enum class ResourceType : int;
struct BirdsData;
}  // namespace core

namespace animals {

class BaseBird;
class BirdFeeder;
class BirdIncubator;
class BirdNest;

/// Where the chicks wait until they are grown.
class BirdNursery final : public Component {
public:
    explicit BirdNursery(Areas spawnAreas) : _spawnAreas(std::move(spawnAreas)) {}

    Vec3 GetPoint() const { return RandomPointIn(_spawnAreas); }

private:
    Areas _spawnAreas;
};

/// The yard of one kind of bird. It brings the saved flock into the world, lets it grow with the number of nests, and
/// replaces the last bird when that is used up.
class BirdsManager final : public Component {
public:
    struct Setup {
        ResourceType type{};
        Prefab birdTemplate;
        std::vector<Handle<BirdNest>> nests;
        Handle<BirdFeeder> feeder;
        Handle<BirdNursery> nursery;
        std::vector<Handle<BirdIncubator>> incubators;
        Areas idleAreas;
        std::vector<int> maxBirds;  ///< With one nest built, with two, and so on.
        Handle<Text> populationText;
    };

    explicit BirdsManager(Setup setup) : _setup(std::move(setup)) {}

    ResourceType Type() const { return _setup.type; }
    /// Roaming, carried, nesting and chicks alike.
    const std::vector<Handle<BaseBird>>& Birds() const { return _birds; }
    int GetMaxBirds() const;
    bool HasMaxBirdsReached() const { return Count(_birds) >= GetMaxBirds(); }
    /// Those that could be caught now, and the first of them.
    int GetOldBirdsAmount() const;
    BaseBird* FindRoamingBird() const;
    Vec3 GetIdlePoint() const { return RandomPointIn(_setup.idleAreas); }

    BirdFeeder& GetFeeder() const { return *_setup.feeder; }
    /// All its nests and incubators, bought or not.
    std::vector<Handle<GameObject>> Buildings() const;

    // Of those that stand

    BirdNest* GetFreeNest() const;
    /// Passes over the first `skip` nests that hold an egg.
    BirdNest* GetNestWithEgg(int skip) const;
    BirdIncubator* GetFreeIncubator() const;
    int EggsInIncubatorsCount() const;

    void SpawnOld();
    void SpawnChild(Vec3 position);
    void UpdatePopulation();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void Load();
    BaseBird& AddBird(Vec3 position);
    void OnBirdDisappear(BaseBird& bird);

    Setup _setup;
    std::vector<Handle<BaseBird>> _birds;
};

}  // namespace animals
