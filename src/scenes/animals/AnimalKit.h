#pragma once

#include <optional>

#include "core/Game.h"
#include "core/kinds/AnimalType.h"
#include "core/kinds/ResourceType.h"
#include "engine/content/Content.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "level/progress/SimpleProgressCaller.h"

// The animals themselves, and the pieces that their yards and houses share.
namespace scenes {

/// What is reported when an animal is taken in some state: {tutorial: step, progress: caller}, both optional.
struct TakeReport {
    std::string tutorial;
    std::optional<level::SimpleProgressCaller::Setup> progress;
};

/// What a yard's entry says about its animals: `animal`, `eatingDuration`, `woolDuration`, and the reports
/// `takePregnant`, `takeNewborn`, `takeToMilk`, `takeToShear` and `takeOld`.
struct AnimalPlan {
    AnimalType type{};
    ResourceType food = ResourceType::Hay;  ///< What its yard's trough takes, which a hungry one asks for.
    float eatingDuration = 10;
    float woolDuration = 10;
    TakeReport pregnant;
    TakeReport newborn;
    TakeReport lactation;
    TakeReport shearing;
    TakeReport old;
    std::string bornAmountProgress;
};
AnimalPlan ReadAnimalPlan(const ContentNode& yard);
Prefab AnimalTemplate(AnimalPlan plan);

/// The entry's `animal`. Fails for a kind that has no model.
AnimalType ReadAnimalType(const ContentNode& thing);
ResourceType YoungOf(AnimalType type);
ResourceType MeatOf(AnimalType type);
Sprite AnimalIcon(AnimalType type);
Sprite HeartIcon();

/// A trigger volume on the ground for the player and his hired hands.
void AddReach(GameObject& object, Vec2 size, Vec3 center = kZero);

/// Makes `place` the place of the tutorial step that the entry names under `key`, and returns that name or "".
std::string AddTutorialPlace(GameObject& place, const ContentNode& thing, std::string_view key);

/// Bits that fly where something lands or is struck.
ParticleEffect::Setup Chaff(Color color);

}  // namespace scenes
