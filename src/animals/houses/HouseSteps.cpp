/*
 * Moves animals in and out of houses and works out the shared speed bonus. LeadIn walks an animal
 * to its point and then runs Settle, and the caller's callback fires only after both. AnimalBoost
 * stands apart from this and reads the save afresh at each call.
 */
#include "animals/houses/HouseSteps.h"

#include "animals/herd/BaseAnimal.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/physics/Collider.h"
#include "level/ropes/SimpleRope.h"
#include "level/workers/IInteractor.h"

namespace animals {
namespace {

constexpr float kSettlingSeconds = 0.5f;

Routine Settle(Handle<BaseAnimal> animal, Handle<GameObject> point, Action onSettled) {
    animal->OnBeforePrecisePosition();
    GameObject& body = animal->Object();
    // Each step starts from the current pose, so the animal closes in ever more gently: frames of
    // 0.125 s give shares of 0, 0.25, 0.5 and 0.75, which leave about 9% of the way.
    for (float share = 0; share < 1; share += Time::Delta() / kSettlingSeconds) {
        body.SetPositionAndRotation(Lerp(body.Position(), point->Position(), share),
                                    Slerp(body.Rotation(), point->Rotation(), share));
        co_await NextFrame();
    }
    onSettled();
}

}  // namespace

BaseAnimal* FindRopedAnimal(Collider& unit, AnimalType type) {
    const level::IInteractor* leader = unit.Object().Find<level::IInteractor>();
    BaseAnimal* animal = leader && !leader->IsBandit() ? leader->Rope().GetAnimal() : nullptr;
    return animal && animal->Type() == type ? animal : nullptr;
}

void LeadIn(BaseAnimal& animal, GameObject& point, Action onSettled) {
    animal.DisableInteraction();
    animal.EnterHouse();
    animal.MoveUntilFinish(point.Position(), [&animal, point = Handle<GameObject>(point), onSettled] {
        animal.StartRoutine(Settle(animal, point, onSettled));
    });
}

void PlaceAt(BaseAnimal& animal, const GameObject& point) {
    animal.Object().SetPositionAndRotation(point.Position(), point.Rotation());
}

void TurnAway(BaseAnimal& animal) {
    Shared<AnimalBusyEvent>().Invoke(animal, false);
    animal.MoveToIdlePoint();
}

float AnimalBoost() {
    const SaveFile& save = SaveFile::Instance();
    // The two percentages add up: 20 and 50 give 1.7, not 1.2 × 1.5 = 1.8.
    return 1 + (float(save.xpData.BoostAnimals) + save.overallBoost) / 100;
}

}  // namespace animals
