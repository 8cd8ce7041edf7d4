/*
 * Switches animals into the states of their species and keeps a sheep's fleece in step with its
 * save record. On a frame of a grown sheep the wool amount is moved first and the form is then
 * derived from it, so the look needs no record of its own.
 */
#include "animals/herd/Species.h"

#include "animals/states/AnimalStates.h"
#include "animals/visuals/BlendShape.h"
#include "core/save/RanchRecords.h"

namespace animals {
namespace {

// Shares of a full fleece.
constexpr float kShornBelow = 0.1f;
constexpr float kShortBelow = 0.33f;
constexpr float kHalfBelow = 0.66f;

}  // namespace

void Cow::BecomeLactation() {
    SetState<LactationState>();
}

void Cow::BecomeOld() {
    SetState<OldState>();
}

void SaleAnimal::BecomeWantsToSell() {
    SetState<WantsSellState>();
}

void SaleAnimal::FollowPlayer() {
    SetState<FollowState>();
}

void SaleAnimal::SetInitState() {
    if (SaveData().State == GetStateName<FollowState>()) return BecomeWantsToSell();
    BaseAnimal::SetInitState();
}

void Sheep::Init(AnimalsManager& manager, std::shared_ptr<AnimalSaveData> saveData, GameObject& idlePoint) {
    BaseAnimal::Init(manager, std::move(saveData), idlePoint);
    // Has to follow the base's Init, which gives a newborn the record that FormOfWool reads.
    _setup.blendShape->ChangeFormTo(FormOfWool(), true);
}

bool Sheep::CanShearing() const {
    return SaveData().WoolAmount >= _setup.timeToMaxWool;
}

void Sheep::OnFrame() {
    BaseAnimal::OnFrame();
    if (SaveData().Oldness != AnimalOldness::Middle || IsIn<DeathProcessState>()) return;
    UpdateWool();
    _setup.blendShape->ChangeFormTo(FormOfWool());
}

void Sheep::UpdateWool() {
    AnimalSaveData& record = SaveData();
    if (IsIn<ShearingProcessState>()) {
        // Derived from the process rather than subtracted: with timeToMaxWool 10, a shearing that
        // is 3 of 12 seconds in leaves 7.5.
        record.WoolAmount = _setup.timeToMaxWool * (1 - InverseLerp(0, record.StateDuration, record.StatePassedTime));
    } else if (!IsIn<PregnantState, BirthProcessState, HungryState>()) {
        record.WoolAmount = MoveTowards(record.WoolAmount, _setup.timeToMaxWool, Time::Delta());
    }
}

int Sheep::FormOfWool() const {
    const float share = SaveData().WoolAmount / _setup.timeToMaxWool;
    // Under the shears some wool stays visible for longer: a share of 0.2 gives form 1 while
    // shearing, but form 0 while growing.
    if (share < (IsIn<ShearingProcessState>() ? kShornBelow : kShortBelow)) return 0;
    return share < kHalfBelow ? 1 : 2;
}

}  // namespace animals
