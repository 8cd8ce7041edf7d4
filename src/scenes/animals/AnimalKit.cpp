/*
 * Answers what an animal kind means to the rest of a ranch: which young and meat resources stand
 * for it and which picture shows it, along with small helpers that the yards, the houses and the
 * animal itself build with. The pictures are made on first use and then shared.
 */
#include "scenes/animals/AnimalKit.h"

#include "art/animals/Animals.h"
#include "art/animals/Heart.h"
#include "art/ui/Sprites.h"
#include "core/Layers.h"
#include "core/kinds/ResourceType.h"
#include "engine/physics/Collider.h"
#include "scenes/quests/Pointers.h"

namespace scenes {

AnimalType ReadAnimalType(const ContentNode& thing) {
    const auto type = thing["animal"].As<AnimalType>();
    // This goes by enum order: a kind placed after Bear is refused, while one placed before it
    // passes and then needs an entry in AnimalIcon too.
    if (type > AnimalType::Bear) thing["animal"].Fail("expected Cow, Horse, Sheep, Buffalo, Pig, Donkey or Bear");
    return type;
}

ResourceType YoungOf(AnimalType type) {
    // The name is put together at run time, so Cow needs a ChildCow among the resource types, and
    // the compiler will not notice when one is missing.
    return *ParseEnum<ResourceType>("Child" + NameOf(type));
}

ResourceType MeatOf(AnimalType type) {
    if (type == AnimalType::Pig) return ResourceType::PigMeat;
    if (type == AnimalType::Bear) return ResourceType::BearHead;
    return type == AnimalType::Sheep ? ResourceType::SheepMeat : ResourceType::Meat;
}

Sprite AnimalIcon(AnimalType type) {
    using art::sprites::ModelIcon;
    static const OrderedMap<AnimalType, Sprite> icons{
        {AnimalType::Cow, ModelIcon([] { return art::CowPortrait(); })},
        {AnimalType::Horse, ModelIcon([] { return art::HorsePortrait(); })},
        {AnimalType::Sheep, ModelIcon(art::SheepPortrait)},
        {AnimalType::Buffalo, ModelIcon([] { return art::BuffaloPortrait(); })},
        {AnimalType::Pig, ModelIcon([] { return art::PigPortrait(); })},
        {AnimalType::Donkey, ModelIcon([] { return art::DonkeyPortrait(); })},
        {AnimalType::Bear, ModelIcon([] { return art::BearPortrait(); })}};
    return icons.At(type);
}

Sprite HeartIcon() {
    static const Sprite icon = art::sprites::ModelIcon(art::HeartModel);
    return icon;
}

void AddReach(GameObject& object, Vec2 size, Vec3 center) {
    // Raised by kUp, so that the box, 2 high, stands on the ground instead of being half sunk in
    // it.
    object.Add<Collider>(
        {.shape = Shape::Box({size.x, 2, size.y}, center + kUp), .mask = MaskOf(layer::kPlayer, layer::kWorker)});
}

std::string AddTutorialPlace(GameObject& place, const ContentNode& thing, std::string_view key) {
    std::string step = thing.Or(key, "");
    // An entry without the key gets no controller, so callers can pass optional steps straight
    // through.
    if (!step.empty()) place.Add<progression::TutorialStepController>(TutorialPlace(place, step));
    return step;
}

// Returned by value for callers to build on, as the pig butchery does when it appends a second
// emitter.
ParticleEffect::Setup Chaff(Color color) {
    return {.emitters = {{.shape = ParticleShape::Confetti,
                          .colors = {color},
                          .burst = 9,
                          .lifetime = {0.4f, 0.6f},
                          .cone = {10, 55},
                          .speed = {2.5f, 4},
                          .gravity = 9,
                          .size = {0.12f, 0.22f},
                          .spin = {200, 500}}}};
}

}  // namespace scenes
