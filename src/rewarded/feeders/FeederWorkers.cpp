/*
 * Runs the hired feeders: frame by frame a hand walks to the source, waits there until loaded,
 * then joins the next standing trough and walks to it. He learns that his food was taken only by
 * finding that he carries nothing, which sends him back to the source. Enable sets the state to
 * Idle, from which the next frame starts the first trip, and Disable stops the frame work. The
 * spot hands over the settings through Construct, which has to come before Init, since Init reads
 * them.
 */
#include "rewarded/feeders/FeederWorkers.h"

#include "animals/feeders/AnimalFoodGenerator.h"
#include "animals/feeders/BaseItemFeeder.h"
#include "animals/feeders/IFeeder.h"
#include "core/json/JsonBinding.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "level/carrying/BackpackController.h"
#include "level/piles/Warehouse.h"
#include "level/zones/BaseInteractionZone.h"
#include "level/zones/FactoryZones.h"
#include "rewarded/feeders/FoodManager.h"
#include "rewarded/feeders/HayFeederStatus.h"
#include "units/workers/WorkerLegs.h"

namespace rewarded {
namespace {

/// How far a hand may stand off the walkable ground when he is hired.
constexpr float kHaySnapRadius = 10;
// The same for the hands who carry a stack, at a tenth of the distance.
constexpr float kStackSnapRadius = 1;
/// Near enough to the corn to be given it.
constexpr float kAtPoint = 0.5f;

// One kind's entry in the remote text. Percent is a fraction, so 0.33 warns below about a third.
struct FeederSettingsDto {
    FeederWorkerType Type = FeederWorkerType::None;
    float Percent = 0.33f;
    float Duration = 60;
    std::vector<ads::AppearanceDto> Appearances;
    JSON_MEMBERS(Type, Percent, Duration, Appearances);
};

bool Stands(const animals::IFeeder* feeder) {
    return feeder && feeder->FeederObject().IsActive();
}

/// Where a stack is unloaded into a feeder: on a feeder that is itself a zone, on the zone of a trough that is filled
/// from the stack, and otherwise at its drop point.
Vec3 UnloadingPlace(animals::IFeeder& feeder) {
    // The zone test comes first, so a feeder that is itself a zone is never searched for a drop
    // zone among its children.
    if (dynamic_cast<level::BaseInteractionZone*>(&feeder)) return feeder.FeederObject().Position();
    GameObject& trough = feeder.FeederObject();
    if (const auto* zone = trough.FindInChildren<animals::BaseItemFeederDropZone>()) return zone->Position();
    return feeder.DropPoint().Position();
}

}  // namespace

RewardedType FeederSettings::RewardedTypeByFeederType() const {
    switch (Type) {
        case FeederWorkerType::Hay: return RewardedType::HayFeeder;
        case FeederWorkerType::Corn: return RewardedType::CornFeeder;
        case FeederWorkerType::Fish: return RewardedType::FishFeeder;
        default: throw std::out_of_range("a feeder of no kind: " + NameOf(Type));
    }
}

const FeederSettings* AllFeedersLoadable::Find(FeederWorkerType type) const {
    const auto found = std::ranges::find(_data, type, &FeederSettings::Type);
    return found == _data.end() ? nullptr : &*found;
}

void AllFeedersLoadable::Load(const std::string& json) {
    std::optional<std::vector<FeederSettingsDto>> remote;
    try {
        remote =
            JsonSafeParser::Parse<std::vector<FeederSettingsDto>>(TextOrRemote(json, core::Ruvel::FeederJsonParamV2));
    } catch (const platform::JsonError&) {
        return;
    }
    if (!remote) return;
    // The loop walks the shipped kinds, so entries for other kinds are ignored. Values change in
    // place, which keeps the pointers that Find gave out valid.
    for (FeederSettings& settings : _data) {
        const auto given = std::ranges::find(*remote, settings.Type, &FeederSettingsDto::Type);
        if (given == remote->end()) return;
        settings.ExclamationFoodPercent = given->Percent;
        settings.rv.offer.Duration = given->Duration;
        // The percent and duration set just above stay even when the appearances are refused; only
        // the kinds after this one are left untouched.
        if (!settings.rv.LoadFromDto(given->Appearances)) return;
    }
}

animals::IFeeder* FeederRound::Next() {
    const int count = Count(_feeders);
    for (int i = 0; i < count; ++i) {
        // Wraps round the list. With three troughs, _next at 2 and only trough 1 standing, it
        // tries 2, 0 and 1, returns 1 and leaves _next at 2. An empty list skips the loop, so
        // there is no division by zero.
        const int at = (_next + i) % count;
        if (!Stands(_feeders[at].Get())) continue;
        _next = (at + 1) % count;
        return _feeders[at].Get();
    }
    return nullptr;
}

bool FeederRound::AnyActive() const {
    return std::ranges::any_of(_feeders, [](const Handle<animals::IFeeder>& feeder) { return Stands(feeder.Get()); });
}

animals::IFeeder* FeederHand::JoinNextFeeder() {
    animals::IFeeder* feeder = _round.Next();
    if (!feeder) return nullptr;
    // The earlier trough needs no leaving here: both hands come to this from the trip to the
    // source, and GoToSource has already left it.
    _currentFeeder = feeder;
    feeder->AddAvailableWorker(*this);
    return feeder;
}

void FeederHand::LeaveFeeder() {
    // The handle is cleared as it is read, so a second call does nothing, and a trough that is
    // gone is skipped.
    if (const Handle<animals::IFeeder> feeder = std::exchange(_currentFeeder, nullptr)) {
        feeder->RemoveAvailableWorker(*this);
    }
}

bool HayFeeder::CanInteract(const GameObject& with) const {
    return _foodGenerator && &with == &_foodGenerator->Object();
}

void HayFeeder::Init() {
    _hand.Init(_settings->MoveSpeed);
    SetFeederActive(false);
}

void HayFeeder::Enable() {
    LeaveFeeder();
    _state = State::Idle;
    _hand.Enable(kHaySnapRadius);
    SetFeederActive(true);
}

void HayFeeder::Disable(GameObject& parent, float duration) {
    _state = State::Disabled;
    SetFeederActive(false);
    LeaveFeeder();
    _hand.Disable(parent, duration);
}

// The hold limit is checked before the state, so that an armful dropped on the way to a trough
// sends him back to the shed in the same frame. The clock starts on the first frame that finds him
// holding, and also runs while he waits for a trough to stand.
void HayFeeder::OnFrame() {
    if (_state == State::Disabled) return;
    if (!IsHolding()) {
        _loadedAt = -1;
    } else if (_loadedAt < 0) {
        _loadedAt = Time::Now();
    } else if (Time::Now() - _loadedAt > kHoldLimit) {
        // No trough has taken it: he puts it down, and it is gone.
        TakeFromHolder(Object(), [](GameObject& item) { item.Destroy(); });
        _loadedAt = -1;
    }

    if (_state == State::Idle || (_state == State::MovingToFeeder && !IsHolding())) return GoToSource();
    if (_state != State::MovingToFoodGenerator || !IsHolding()) return;
    // With no trough standing he waits where he is, and looks again in the next frame.
    animals::IFeeder* feeder = JoinNextFeeder();
    if (!feeder) return;
    _state = State::MovingToFeeder;
    _hand.Legs().WalkTo(feeder->DropPoint().Position());
}

void HayFeeder::OnDestroyed() {
    SetFeederActive(false);
}

void HayFeeder::GoToSource() {
    _state = State::MovingToFoodGenerator;
    LeaveFeeder();
    _hand.Legs().WalkTo(_foodGenerator->TakeItemPosition());
}

void HayFeeder::SetFeederActive(bool active) {
    // Clearing the flag does not create the shared status where there is none; only setting it
    // does.
    if (FindShared<HayFeederStatus>() || active) Shared<HayFeederStatus>().IsFeederActive = active;
}

core::DefaultRvSaveData& FeederSpot::GetSaveData() const {
    return SaveFile::Instance().feederWorkerSaveData();
}

void FeederSpot::ConstructWorker(ads::IRvWorker* worker) {
    // A worker of another kind gives null here, and then the spot is not offered and nothing holds
    // back its hiding.
    _worker = dynamic_cast<IFeederWorker*>(worker);
    if (_worker) _worker->Construct(*_setup.settings);
}

bool FeederSpot::GetShowExtraConditions() const {
    return _worker && _worker->AnyFeederIsActive();
}

bool FeederSpot::GetHideFromActiveExtraCondition() const {
    // Both are asked because the hay hand reports his load through IsHolding and the stack hands
    // through CanTake.
    return !_worker || (!_worker->IsHolding() && !_worker->CanTake());
}

/// The food gauge finds him through the ranch's troughs.
void FeederSpot::AfterStart() {
    if (const Handle<FoodManager> food = Shared<FoodManagerRefSO>().Instance()) food->SetFeederSpot(*this, *this);
}

void FeederSpot::OnWorkerEnabled() {
    // The queue's hold moves on into the camera show, so it is not released when this callback
    // returns.
    UpgradeWatcher::Enqueue(
        *this, [this](Hold moment) { ShowUsingCameraFor(_setup.settings->CameraShowWorkDuration, std::move(moment)); });
}

void StackFeeder::Init() {
    _hand.Init(_settings->MoveSpeed);
    Backpack().SetBaseCapacity(_settings->Capacity);
}

void StackFeeder::Enable() {
    LeaveFeeder();
    _state = State::Idle;
    _hand.Enable(kStackSnapRadius);
}

void StackFeeder::Disable(GameObject& parent, float duration) {
    _state = State::Disabled;
    LeaveFeeder();
    _hand.Disable(parent, duration);
}

bool StackFeeder::CanTake() const {
    return Backpack().CanTake();
}

bool StackFeeder::AtSource() const {
    // Compared on flattened positions: 0.4 away counts as there, 0.5 does not.
    return Distance(Flat(Position()), Flat(Source())) < kAtPoint;
}

void StackFeeder::OnFrame() {
    if (_state == State::Disabled) return;
    if (_state == State::MovingToFeeder && CanTake() && Time::Now() - _loadedAt > kHoldLimit) {
        // No feeder has taken it: she lets go of it, and it is gone.
        Backpack().ClearBackpack();
    }
    if (_state == State::Idle || (_state == State::MovingToFeeder && !CanTake())) return GoToSource();
    if (_state != State::MovingToSource) return;
    // She leaves only with a full stack; one item short of capacity still waits.
    if (Backpack().CanAdd()) return WaitForLoad();

    // Cleared once the stack is full, so that the next trip can ask again.
    _itemsRequested = false;
    OnLoaded();
    // With no feeder standing she waits where she is, and looks again in the next frame.
    animals::IFeeder* feeder = JoinNextFeeder();
    if (!feeder) return;
    _state = State::MovingToFeeder;
    _loadedAt = Time::Now();
    _hand.Legs().WalkTo(UnloadingPlace(*feeder));
}

void StackFeeder::GoToSource() {
    _state = State::MovingToSource;
    LeaveFeeder();
    OnGoingToSource();
    _hand.Legs().WalkTo(Source());
}

Vec3 CornFeeder::Source() const {
    return _harvestPoint->Position();
}

void CornFeeder::WaitForLoad() {
    // This runs every frame while the stack has room, so the flag keeps a load still on its way
    // from being asked for twice.
    if (_itemsRequested || !AtSource()) return;
    _itemsRequested = true;
    Backpack().AddItems(ResourceType::Corn, Backpack().GetFreeCapacity(), Source());
}

Vec3 FishFeeder::Source() const {
    return _take->GetTakePoint();
}

/// The tank gives to those it lets in.
void FishFeeder::OnGoingToSource() {
    _take->AllowedConsumers.Add(this);
}

void FishFeeder::WaitForLoad() {
    // While the tank has fish she asks for none and stays among its allowed consumers, to be
    // served from it.
    if (_itemsRequested || !AtSource() || _warehouse->CanTake()) return;
    // She leaves the tank's list before the fresh fish is requested, so that the tank does not
    // serve her as well while it is on its way.
    LeaveTake();
    _itemsRequested = true;
    Backpack().AddItems(ResourceType::Fish, Backpack().GetFreeCapacity(), Source());
}

void FishFeeder::OnLoaded() {
    // Needed when the tank itself filled the stack, since WaitForLoad then never took her off the
    // list.
    LeaveTake();
}

void FishFeeder::LeaveTake() {
    _take->AllowedConsumers.Remove(this);
}

}  // namespace rewarded
