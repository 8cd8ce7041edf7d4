/*
 * Keeps one yard: its herd, its houses and its levels. The save decides whether the yard is
 * locked; once it is unlocked, each saved animal of its kind is spawned, given a resting point
 * and, if it was being handled in a house, put back there. _animals holds the available ones,
 * while _animalsPoint keeps the claims of busy ones too, and the size of the herd is counted from
 * the save. An upgrade changes the saved level first and then shows it, through a queued camera
 * show when that level has a camera.
 */
#include "animals/yards/AnimalsManager.h"

#include "animals/feeders/Feeder.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/houses/BirthHouse.h"
#include "animals/houses/DeathHouse.h"
#include "animals/houses/HarvestHouses.h"
#include "animals/houses/HouseSteps.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/Nursery.h"
#include "animals/yards/YardTools.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Text.h"
#include "level/plates/UpgradePlate.h"
#include "level/progress/SimpleProgressCaller.h"

namespace animals {
namespace {

// Seconds, in the show of a new level.
constexpr float kPopInStagger = 0.0175f;
constexpr float kPopDownStagger = 0.05f;
constexpr float kShowTail = 0.2f;

template <class House>
using Houses = std::vector<Handle<House>>;

template <class House>
void Hide(const Houses<House>& houses) {
    for (const auto& house : houses) house->Object().SetActive(false);
}

template <class House>
void Init(const Houses<House>& houses, const std::shared_ptr<AnimalsManagerSaveData>& yard) {
    for (int i = 0; i < Count(houses); ++i) houses[i]->Init(yard, i);
}

template <class House>
House* FindFree(const Houses<House>& houses) {
    // The order of the list is the order of preference, since the first match wins.
    for (const auto& house : houses) {
        if (!house->IsBusy() && house->HasUnlocked()) return house.Get();
    }
    return nullptr;
}

template <class House>
void UnlockNext(const Houses<House>& houses, const std::vector<int>& levels) {
    // The number of saved levels serves as the index of the next house: with one entry and two
    // houses, houses[1] is upgraded. With as many entries as houses nothing happens.
    if (levels.size() < houses.size()) houses[levels.size()]->Upgrade();
}

template <class House>
void LoadInto(const Houses<House>& houses, BaseAnimal& animal) {
    for (const auto& house : houses) {
        if (house->GetIndex() == animal.SaveData().HouseIndex) house->Load(animal);
    }
}

template <class Predicate>
int CountRecords(AnimalType type, Predicate holds) {
    // Reads the save rather than _animals, so animals that are busy or reserved count as well.
    const auto& records = SaveFile::Instance().animals();
    return int(std::count_if(records.begin(), records.end(),
                             [&](const auto& record) { return record->Type == type && holds(*record); }));
}

std::string YardName(AnimalType type) {
    if (type == AnimalType::Horse) return "horseyard";
    if (type == AnimalType::Buffalo) return "buffaloyard";
    return type == AnimalType::Sheep ? "sheepyard" : "cowyard";
}

}  // namespace

// The herd

std::vector<BaseAnimal*> AnimalsManager::AnimalsIn(std::initializer_list<std::string_view> states) const {
    std::vector<BaseAnimal*> found;
    for (const Handle<BaseAnimal>& animal : _animals) {
        if (animal && Contains(states, animal->SaveData().State)) found.push_back(animal.Get());
    }
    return found;
}

int AnimalsManager::GetIdleAmount() const {
    const auto isOutside = [](const Handle<BaseAnimal>& animal) {
        return animal && !animal->IsIn<BirthProcessState, LactationProcessState, DeathProcessState,
                                       ShearingProcessState, BornState, FollowState>();
    };
    return int(std::count_if(_animals.begin(), _animals.end(), isOutside));
}

void AnimalsManager::SetAnimalAsBusy(BaseAnimal& animal, bool busy) {
    if (animal.Type() != Type()) return;
    if (busy) {
        _animals.Remove(&animal);
    } else if (_animalsPoint.Contains(&animal)) {  // One that has left the herd cannot be handed back.
        // The claim on a resting point is what marks an animal as still belonging here. It
        // outlasts being busy and ends when the animal disappears or is removed.
        _animals.Add(animal);
    }
}

void AnimalsManager::SpawnSell() {
    // With no record the animal is placed as a newborn, so its state and age are set afterwards.
    BaseAnimal& animal = Spawn(nullptr, nullptr);
    animal.SetState<WantsSellState>();
    animal.SetAsMiddle();
}

void AnimalsManager::SetSellCooldown() {
    _saveData->CooldownSell = CurrentUpgrade().CooldownSell.GetRandom();
}

void AnimalsManager::UpdateCounter() {
    // CurrentUpgrade reads _saveData, which is null while the yard is locked, so a locked yard
    // shows 0 as its limit.
    const int most = IsUnlocked() ? CurrentUpgrade().MaxAnimalsAmount : 0;
    _setup.counter->SetText(std::to_string(CountAnimalsOfType(Type())) + "/" + std::to_string(most));
}

int AnimalsManager::CountAnimalsOfType(AnimalType type) {
    return CountRecords(type, [](const AnimalSaveData&) { return true; });
}

int AnimalsManager::CountAnimalsHavingOldness(AnimalType type, AnimalOldness oldness) {
    return CountRecords(type, [&](const AnimalSaveData& record) { return record.Oldness == oldness; });
}

int AnimalsManager::CountAnimalsInState(AnimalType type, std::initializer_list<std::string_view> states) {
    return CountRecords(type, [&](const AnimalSaveData& record) { return Contains(states, record.State); });
}

BaseAnimal& AnimalsManager::Spawn(std::shared_ptr<AnimalSaveData> record, BaseAnimal* parent) {
    BaseAnimal& animal = Instantiate(_setup.animalTemplate, &Object().SceneRoot()).Get<BaseAnimal>();
    animal.Object().SetName(std::string(NameOf(Type())) + " " + std::to_string(_spawnIndex++));
    GameObject& idlePoint = ClaimIdlePoint(animal);

    // The saved age picks the place: newborns start at the birth house, children in the nursery
    // and older ones at their resting point. The point is claimed for the young too, because Init
    // takes it below.
    const AnimalOldness age = record ? record->Oldness : AnimalOldness::Born;
    PlaceAt(animal, age == AnimalOldness::Born    ? GetBirthHouse().GetSpawnPoint(parent, animal)
                    : age == AnimalOldness::Child ? GetNursery().GetIdlePoint(animal)
                                                  : idlePoint);
    animal.Warp(animal.Position());

    animal.OnBirthProcessEnd.Subscribe(this, &AnimalsManager::OnChildBorn);
    animal.OnRemoved.Subscribe(this, &AnimalsManager::OnAnimalRemoved);
    _animals.Add(animal);
    animal.Init(*this, std::move(record), idlePoint);
    // Subscribed after Init, so that a state set there does not prune; LoadUnlocked prunes once
    // when the whole herd stands.
    animal.OnStateChanged.Subscribe(this, &AnimalsManager::PruneEatingAnimals);
    OnSpawn(animal);
    UpdateCounter();
    return animal;
}

void AnimalsManager::OnSpawn(BaseAnimal& animal) {
    // These checks need the state that Init has set, which is why Spawn calls this after it. The
    // record's HouseIndex then picks the house among several.
    if (animal.IsIn<BirthProcessState>()) GetBirthHouse().Load(animal);
    if (animal.IsIn<LactationProcessState>()) LoadInto(_setup.lactationHouses, animal);
    if (animal.IsIn<DeathProcessState>()) LoadInto(_setup.deathHouses, animal);
}

GameObject& AnimalsManager::ClaimIdlePoint(BaseAnimal& animal) {
    const auto isFree = [&](const Handle<GameObject>& point) {
        return std::none_of(_animalsPoint.begin(), _animalsPoint.end(),
                            [&](const auto& claim) { return claim.second == point; });
    };
    const auto& points = _setup.spawnPoints;
    const auto free = std::find_if(points.begin(), points.end(), isFree);
    // When all points are taken the first one is shared: with three points, a fourth animal gets
    // points[0]. At least one point must be set up, or at() throws.
    return *(_animalsPoint[animal] = free == points.end() ? points.at(0) : *free);
}

void AnimalsManager::ReleaseIdlePoint(BaseAnimal& animal) {
    _animalsPoint.Remove(&animal);
}

void AnimalsManager::OnChildBorn(BaseAnimal& parent) {
    AddNewborn(&parent);
    // The first foal has a twin, so that there are horses to sell soon.
    const bool isFirstBirth = _setup.onBornProgress && _setup.onBornProgress->GetProgress() <= 1;
    // The first foal is already counted here: with the one mother that Unlock records it makes 2,
    // and the twin makes 3.
    if (isFirstBirth && Type() == AnimalType::Horse && CountAnimalsOfType(AnimalType::Horse) == 2) AddNewborn(nullptr);
}

void AnimalsManager::AddNewborn(BaseAnimal* parent) {
    Spawn(nullptr, parent);
    level::Call(_setup.onBornProgress);
    // The running total of births is raised inside this argument, so dropping the analytics call
    // would also stop the saved count.
    Analytics::Design("Babies_produced",
                      {{"Name", std::string(NameOf(Type()))}, {"Amount", std::to_string(++_saveData->AnimalsAmount)}});
}

void AnimalsManager::OnFoodReceived() {
    // AnimalsIn returns a separate list, so an animal may change its state or leave _animals
    // during the loop without upsetting it.
    for (BaseAnimal* animal : AnimalsIn<HungryState>()) animal->OnFoodReceived();
}

void AnimalsManager::OnAnimalRemoved(BaseAnimal& animal) {
    _animals.Remove(&animal);
    ReleaseIdlePoint(animal);
    PruneEatingAnimals();
    UpdateCounter();
}

void AnimalsManager::PruneEatingAnimals() {
    // An id stays only while a saved animal of this kind has it and is hungry or eating. If animal
    // 7 goes from eating to any other state, its count comes to 0 and the id is erased.
    std::erase_if(_saveData->EatingAnimals, [&](int id) {
        return 0 == CountRecords(Type(), [&](const AnimalSaveData& record) {
                   const bool hasYetToEat =
                       record.State == GetStateName<HungryState>() || record.State == GetStateName<EatingState>();
                   return record.Id == id && hasYetToEat;
               });
    });
}

// Its buildings

Feeder& AnimalsManager::GetFeeder(const AnimalSaveData& animal) const {
    return animal.Oldness == AnimalOldness::Child ? GetNursery().Feeder() : GetFeeder();
}

LactationHouse* AnimalsManager::GetFreeLactationHouse() const {
    return FindFree(_setup.lactationHouses);
}

DeathHouse* AnimalsManager::GetFreeDeathHouse() const {
    return FindFree(_setup.deathHouses);
}

GameObject* AnimalsManager::DoorFor(const BaseAnimal& animal) const {
    const auto doorOf = [](const BaseHouse* house) { return house ? &house->GetWorkerTargetTr() : nullptr; };
    // The state decides the kind of house, and a house that is busy or not yet built gives no
    // door. The birth house and the nursery are not checked for room.
    if (animal.IsIn<LactationState>()) return doorOf(GetFreeLactationHouse());
    if (animal.IsIn<ShearingState>()) return doorOf(GetFreeShearingHouse());
    if (animal.IsIn<OldState>()) return doorOf(GetFreeDeathHouse());
    if (animal.IsIn<PregnantState>()) return &GetBirthHouse().Object().Child("Entrance");
    if (animal.IsIn<BornState>()) return &GetNursery().Object().Child("Entrance");
    return nullptr;
}

bool AnimalsManager::HasDeathHouseUnlocked() const {
    // The order matters: _saveData is null in a locked yard and may not be read before this check.
    return IsUnlocked() && !_saveData->DeathHouseLevels.empty();
}

bool AnimalsManager::HasShearingHouseUnlocked() const {
    return IsUnlocked() && !_saveData->ShearingHouseLevels.empty();
}

void AnimalsManager::ForceUnlockLactation() {
    if (IsUnlocked()) UnlockNext(_setup.lactationHouses, _saveData->LactationHouseLevels);
}

void AnimalsManager::ForceUnlockDeath() {
    if (IsUnlocked()) UnlockNext(_setup.deathHouses, _saveData->DeathHouseLevels);
}

// Levels

const AnimalManagerUpgrade& AnimalsManager::CurrentUpgrade() const {
    return AtClamped(_setup.upgrades, _saveData->Level);
}

void AnimalsManager::OnCreated() {
    _setup.managerUpgradePlate->OnUpgraded.Subscribe(this, &AnimalsManager::Upgrade);
    // A yard without a record is locked, so the lookup has to come before the first IsUnlocked.
    _saveData = FindByIndex(SaveFile::Instance().animalsManagers(), _setup.index);
    ShowLevelsUpTo(IsUnlocked() ? _saveData->Level : 0);
    IsUnlocked() ? LoadUnlocked() : LoadLocked();
    UpdateCounter();
}

void AnimalsManager::LoadLocked() {
    Hide(_setup.lactationHouses);
    Hide(_setup.deathHouses);
    GetNursery().Object().SetActive(false);
    GetFeeder().Object().SetActive(false);
    GetBirthHouse().Object().SetActive(false);
}

void AnimalsManager::LoadUnlocked() {
    Shared<OnAnimalDisappearEvent>().Subscribe(this, &AnimalsManager::ReleaseIdlePoint);
    Shared<AnimalBusyEvent>().Subscribe(this, &AnimalsManager::SetAnimalAsBusy);
    // Houses, nursery and feeder are set up before the herd, because spawning may load an animal
    // straight into one of them. This runs both for a saved yard and right after Unlock.
    Init(_setup.lactationHouses, _saveData);
    Init(_setup.deathHouses, _saveData);
    GetNursery().Init(*this);
    GetFeeder().Init(nullptr);
    GetBirthHouse().Init();
    GetFeeder().OnFoodReceived.Subscribe(this, &AnimalsManager::OnFoodReceived);
    GetNursery().Feeder().OnFoodReceived.Subscribe(this, &AnimalsManager::OnFoodReceived);

    for (const auto& record : SaveFile::Instance().animals()) {
        if (record->Type == Type()) Spawn(record, nullptr);
    }
    PruneEatingAnimals();
}

void AnimalsManager::Upgrade() {
    if (!IsUnlocked()) {
        Unlock();
        Analytics::Design("Build_" + YardName(Type()), "Level", SaveFile::Instance().GetLevelIndexAnalytics(), false);
    } else {
        // The first entry stands for the locked yard, so four entries allow levels 1 to 3, and a
        // yard at 3 stops here.
        if (_saveData->Level >= Count(_setup.upgrades) - 1) return;
        // The level itself goes up inside this argument; without this call the yard would never
        // grow. UnlockCamCut below reads the new value.
        Analytics::Design("Upg_" + YardName(Type()), "Upgrade", std::to_string(++_saveData->Level));
    }
    UnlockCamCut();
    UpdateCounter();
}

void AnimalsManager::Unlock() {
    SaveFile& save = SaveFile::Instance();
    // The mother is only written to the save here. LoadUnlocked then spawns her with the other
    // records, so both records must be added before it runs.
    const AnimalSaveData mother{.State = GetStateName<PregnantState>(),
                                .Type = Type(),
                                .Oldness = AnimalOldness::Middle,
                                .HouseIndex = _setup.index,
                                .Id = save.animalId()++};
    AddRecord(save.animals(), mother);
    _saveData = AddRecord(save.animalsManagers(), {.Index = _setup.index, .Level = 1});
    LoadUnlocked();
}

void AnimalsManager::ShowLevelsUpTo(int level) {
    // Levels are applied in rising order, so the last trough position wins: at level 2 the objects
    // of 1 and 2 are on, those of 3 are off, and the trough stands where 2 puts it, or where 1 did
    // if 2 names no place.
    for (int i = 1; i < Count(_setup.upgrades); ++i) {
        const AnimalManagerUpgrade& upgrade = _setup.upgrades[i];
        for (const Handle<GameObject>& object : upgrade.EnableOnUpgrade) object->SetActive(i <= level);
        if (upgrade.Border && i <= level) upgrade.Border->SetActive(false);
        if (i <= level) MoveFeeder(upgrade);
    }
}

void AnimalsManager::MoveFeeder(const AnimalManagerUpgrade& upgrade) const {
    if (!upgrade.FeederAt || !_setup.feeder) return;
    GameObject& trough = _setup.feeder->Object();
    // The second coordinate of FeederAt is the world's z; the trough keeps its height.
    trough.SetPosition({upgrade.FeederAt->x, trough.Position().y, upgrade.FeederAt->y});
}

void AnimalsManager::UnlockCamCut() {
    const int level = _saveData->Level;
    if (!CurrentUpgrade().UpgradeCam) return ShowLevelsUpTo(level);
    // The show may start later, when the saved level has risen again, so the level is captured
    // now.
    UpgradeWatcher::Enqueue(*this, [this, level](Hold moment) { StartRoutine(ShowLevel(level, std::move(moment))); });
}

Routine AnimalsManager::ShowLevel(int level, Hold moment) {
    const AnimalManagerUpgrade& upgrade = _setup.upgrades.at(level);
    upgrade.UpgradeCam->SetActive(true);
    co_await Seconds(_setup.unlockCamCutDuration / 2);

    float popped = 0;
    for (const Handle<GameObject>& object : upgrade.EnableOnUpgrade) {
        if (object->IsActiveSelf()) continue;
        object->SetActive(true);
        // Only objects that really appear are counted, so those already active leave no gap: the
        // third to pop starts after 0.035 seconds.
        DoPopUp(*object).SetDelay(kPopInStagger * popped++);
    }
    float poppedDown = 0;
    if (upgrade.Border) {
        for (GameObject* piece : upgrade.Border->Children()) {
            // Each piece waits by its place among its siblings, so a fifth piece starts at 0.2
            // seconds. The value left after the loop times the trough's return.
            poppedDown = kPopDownStagger * float(piece->SiblingIndex());
            DoPopDown(*piece).SetDelay(poppedDown);
        }
    }
    if (upgrade.FeederAt && _setup.feeder) {
        // It goes out with its side of the fence and grows again once the old fence is gone.
        GameObject& trough = _setup.feeder->Object();
        PopDownAtOnce(trough);
        MoveFeeder(upgrade);
        DoPopUp(trough).SetDelay(poppedDown + kPopDuration);
    }
    // With the default duration of 2 the whole show takes 1 + 1.2 seconds. The fence is switched
    // off only after this wait, so that its pieces can be seen shrinking, and the moment is held
    // until the camera is off.
    co_await Seconds(_setup.unlockCamCutDuration / 2 + kShowTail);

    if (upgrade.Border) upgrade.Border->SetActive(false);
    upgrade.UpgradeCam->SetActive(false);
    moment.Release();
}

// Sheep

ShearingHouse* SheepManager::GetFreeShearingHouse() const {
    return FindFree(_shearingHouses);
}

void SheepManager::ForceUnlockShearing() {
    if (IsUnlocked()) UnlockNext(_shearingHouses, SaveData()->ShearingHouseLevels);
}

void SheepManager::LoadLocked() {
    Hide(_shearingHouses);
    AnimalsManager::LoadLocked();
}

void SheepManager::LoadUnlocked() {
    // Must come before the base call, which spawns the herd and through OnSpawn may load a sheep
    // into one of these houses.
    Init(_shearingHouses, SaveData());
    AnimalsManager::LoadUnlocked();
}

void SheepManager::OnSpawn(BaseAnimal& animal) {
    AnimalsManager::OnSpawn(animal);
    if (animal.IsIn<ShearingProcessState>()) LoadInto(_shearingHouses, animal);
}

}  // namespace animals
