/*
 * Keeps the flock of one bird type in step with the save. On the first frame the feeder, nests and
 * incubators are initialised, then the saved records of this type become birds in the world. Each
 * path that adds or removes a bird ends by redrawing the population counter, and a flock that
 * drops to none gets a new adult at once. The flock list holds roaming, nesting and baby birds
 * together, so queries filter it by state.
 */
#include "animals/birds/BirdsManager.h"

#include "animals/birds/BaseBird.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/birds/BirdIncubator.h"
#include "animals/birds/BirdNest.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Text.h"

namespace animals {
namespace {

constexpr float kHatchJumpHeight = 1.5f;
constexpr float kHatchJumpTime = 0.5f;
constexpr Color kOverTheCap = Rgb(0xFF0000);
constexpr Color kWithinTheCap = Rgb(0xFFFFFF);

}  // namespace

int BirdsManager::GetMaxBirds() const {
    const auto built = std::count_if(_setup.nests.begin(), _setup.nests.end(), [](auto& n) { return n->Unlocked(); });
    // The count of unlocked nests picks the entry, clamped to the list. With caps {4, 8, 12}, two
    // nests give index 1 and a cap of 8, five nests give 12, and none still gives 4. The list
    // needs at least one entry, because at() throws on an empty one.
    return _setup.maxBirds.at(std::max(std::min(int(built), Count(_setup.maxBirds)) - 1, 0));
}

int BirdsManager::GetOldBirdsAmount() const {
    return int(std::count_if(_birds.begin(), _birds.end(), [](auto& bird) { return bird && bird->IsRoaming(); }));
}

BaseBird* BirdsManager::FindRoamingBird() const {
    for (const Handle<BaseBird>& bird : _birds) {
        if (bird && bird->IsRoaming()) return bird.Get();
    }
    return nullptr;
}

std::vector<Handle<GameObject>> BirdsManager::Buildings() const {
    std::vector<Handle<GameObject>> buildings;
    for (const Handle<BirdNest>& nest : _setup.nests) buildings.emplace_back(nest->Object());
    for (const Handle<BirdIncubator>& incubator : _setup.incubators) buildings.emplace_back(incubator->Object());
    return buildings;
}

BirdNest* BirdsManager::GetFreeNest() const {
    for (const Handle<BirdNest>& nest : _setup.nests) {
        if (nest->Object().IsActive() && nest->CanDropBird()) return nest.Get();
    }
    return nullptr;
}

BirdNest* BirdsManager::GetNestWithEgg(int skip) const {
    for (const Handle<BirdNest>& nest : _setup.nests) {
        // The skip count drops only for active nests with an egg, since the earlier tests
        // short-circuit. With eggs in nests 0 and 2 and skip 1, nest 0 uses up the skip and nest 2
        // is returned.
        if (nest->Object().IsActive() && nest->HaveEgg() && skip-- == 0) return nest.Get();
    }
    return nullptr;
}

BirdIncubator* BirdsManager::GetFreeIncubator() const {
    for (const Handle<BirdIncubator>& incubator : _setup.incubators) {
        if (incubator->Object().IsActive() && !incubator->IsBusy()) return incubator.Get();
    }
    return nullptr;
}

int BirdsManager::EggsInIncubatorsCount() const {
    return int(std::count_if(_setup.incubators.begin(), _setup.incubators.end(),
                             [](auto& incubator) { return incubator->Object().IsActive() && incubator->IsBusy(); }));
}

void BirdsManager::SpawnOld() {
    const auto record = AddRecord(SaveFile::Instance().birds(), {.Status = BirdStatus::Old, .Type = Type()});
    AddBird(GetIdlePoint()).Init(record, _setup.idleAreas);
    UpdatePopulation();
}

void BirdsManager::SpawnChild(Vec3 position) {
    SaveFile& save = SaveFile::Instance();
    const auto record = AddRecord(save.birds(), {.Status = BirdStatus::Born, .Type = Type()});
    BaseBird& chick = AddBird(position);
    chick.SetAsChild();
    // The chick is in the flock and counted straight away, but it gets its record and idle areas
    // only when the jump lands.
    chick.Object()
        .JumpTo(_setup.nursery->GetPoint(), kHatchJumpHeight, 1, kHatchJumpTime)
        .OnComplete([&chick, record, areas = _setup.idleAreas] { chick.Init(record, areas); });
    GetFeeder().Load(chick);
    UpdatePopulation();
    Analytics::Design("Babies_produced",
                      {{"Name", NameOf(Type())}, {"Amount", std::to_string(++save.birdsProducedAmount())}});
}

void BirdsManager::UpdatePopulation() {
    const int cap = GetMaxBirds();
    _setup.populationText->SetText(std::to_string(_birds.size()) + "/" + std::to_string(cap));
    // A flock exactly at the cap stays white although HasMaxBirdsReached is already true: 8/8 is
    // white, 9/8 is red.
    _setup.populationText->SetTint(Count(_birds) > cap ? kOverTheCap : kWithinTheCap);
}

void BirdsManager::OnCreated() {
    Shared<OnBirdDisappearEvent>().Subscribe(this, &BirdsManager::OnBirdDisappear);
}

void BirdsManager::OnFirstFrame() {
    GetFeeder().Init();
    for (const Handle<BirdNest>& nest : _setup.nests) nest->Init(*this);
    for (const Handle<BirdIncubator>& incubator : _setup.incubators) incubator->Init(*this);
    // Comes last because loading hands birds to the feeder and the nests, which must be
    // initialised by then.
    Load();
}

void BirdsManager::Load() {
    // A copy, so that taking nests off it as they fill leaves the configured list whole.
    std::vector<Handle<BirdNest>> vacant = _setup.nests;
    std::erase_if(vacant, [](const Handle<BirdNest>& nest) { return !nest->Unlocked(); });

    for (const std::shared_ptr<BirdsData>& record : SaveFile::Instance().birds()) {
        if (record->Type != Type()) continue;
        // With more nesting birds saved than unlocked nests, the surplus turns into roaming
        // adults. The change goes into the shared record, and it must come before the position is
        // chosen and before the nest step below reads the status.
        if (record->Status == BirdStatus::Nesting && vacant.empty()) record->Status = BirdStatus::Old;
        BaseBird& bird = AddBird(record->Status == BirdStatus::Born ? _setup.nursery->GetPoint() : GetIdlePoint());
        bird.Init(record, _setup.idleAreas);
        if (record->Status == BirdStatus::Born) GetFeeder().Load(bird);
        if (record->Status != BirdStatus::Nesting) continue;
        vacant.front()->Load(bird);
        vacant.erase(vacant.begin());
    }
    // Waits until the loop is over, because SpawnOld adds a record to the list being walked. It
    // also refreshes the counter itself.
    _birds.empty() ? SpawnOld() : UpdatePopulation();
}

BaseBird& BirdsManager::AddBird(Vec3 position) {
    const Quat heading = Yaw(Rng().Range(0.f, 360.f));
    // The reference is to the bird, not to its slot in the vector, so it stays good when the
    // vector grows.
    return *_birds.emplace_back(Instantiate(_setup.birdTemplate, nullptr, position, heading).Get<BaseBird>());
}

void BirdsManager::OnBirdDisappear(BaseBird& bird) {
    // The event channel is shared by all managers, so birds of other types are ignored here.
    if (bird.Type() != Type()) return;
    // Must precede the empty check, or the loss of the last bird would go unnoticed.
    RemoveFirst(_birds, &bird);
    _birds.empty() ? SpawnOld() : UpdatePopulation();
}

}  // namespace animals
