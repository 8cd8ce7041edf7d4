/*
 * Keeps a nugget's save record up to date while it lies about, and turns the player's touch into a
 * flight that ends in one more nugget on his account. The record outlives the pick-up and goes
 * only when the nugget arrives or falls out of the world. The loader hands saved records back to
 * new nuggets, which must happen before their first frame, or they would make a second record.
 */
#include "level/nuggets/GoldenNugget.h"

#include "core/currencies/CurrencyViews.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "level/player/PlayerRefSO.h"

namespace level {
namespace {

constexpr float kLostHeight = -100;
/// How far in front of the camera a flight ends.
constexpr float kCounterDepth = 6;

Vec3 CounterPoint() {
    const Vec3 icon = Shared<GoldNuggetsViewRefSO>().Instance()->IconTransform().Position();
    return Camera::Main().ScreenToWorld({icon.x, icon.y, kCounterDepth});
}

}  // namespace

void GoldenNugget::Construct(bool fromMine) {
    _saveData = AddRecord(SaveFile::Instance().goldenNuggets(), {.FromMine = fromMine});
    SavePosition();
}

void GoldenNugget::Construct(std::shared_ptr<GoldenNuggetSaveData> saveData) {
    _saveData = std::move(saveData);
    if (!_saveData->FromMine) return;
    Item().EnablePhysics();
    Item().SetSkipAnimatedDrop();
    Item().SetCanTakeFromGround();
}

void GoldenNugget::EnablePickUp() {
    _pickUpEnabled = true;
    TryPickUp();
}

void GoldenNugget::TryPickUp() {
    if (CanPickUp()) PickUp();
}

void GoldenNugget::PickUp() {
    // A second call would start another flight and credit the nugget twice.
    if (std::exchange(_flying, true)) return;
    // Stops the position being saved from the air. The record itself stays, with the last place on
    // the ground, in case the game ends during the flight.
    _pickUpEnabled = _saveDataEnabled = false;
    Item().RemoveFromHarvest();
    Item().DisablePhysics();
    RemoveCollider();  // Or a carrier could still take it from the air.
    StartRoutine(FlyToCounter());
}

void GoldenNugget::DisableSaving() {
    // Cleared along with the record, since `SavePosition` uses it unchecked.
    _saveDataEnabled = false;
    std::erase(SaveFile::Instance().goldenNuggets(), std::exchange(_saveData, nullptr));
}

void GoldenNugget::OnFirstFrame() {
    if (_saveDataEnabled && !_saveData) Construct(Item().CanTakeFromGround());
}

void GoldenNugget::OnFrame() {
    if (_saveDataEnabled && Time::Now() - _lastSaveTime >= _setup.savePeriod) SavePosition();
    if (Position().y <= kLostHeight) Vanish();
}

void GoldenNugget::OnTriggerEnter(Collider& other) {
    if (!Shared<PlayerRefSO>().IsOn(other.Object())) return;
    // Noted even while picking up is disabled, because `EnablePickUp` relies on it for a player
    // who is already inside.
    _playerInRange = true;
    TryPickUp();
}

void GoldenNugget::OnTriggerExit(Collider& other) {
    if (Shared<PlayerRefSO>().IsOn(other.Object())) _playerInRange = false;
}

void GoldenNugget::SavePosition() {
    _lastSaveTime = Time::Now();
    _saveData->SetPosition(Position());
}

void GoldenNugget::Vanish() {
    Object().Destroy();
    DisableSaving();
}

Routine GoldenNugget::FlyToCounter() {
    const Vec3 origin = Position();
    // Taken once, so the flight does not follow a camera that moves meanwhile.
    const Vec3 target = CounterPoint();
    for (float seconds = 0, share = 0; share < 1;) {
        co_await NextFrame();
        seconds += Time::Delta();
        share = _setup.pickUpCurve.Evaluate(seconds);
        Object().SetPosition(Lerp(origin, target, share));
        Object().SetLocalScale(Lerp(1.f, _setup.endPickUpSize, share));
    }
    Vanish();
    // No wait separates this from dropping the record, so no frame passes with the nugget both
    // saved and credited, or neither.
    Shared<GoldNuggetsSO>().Add(1);
    Sounds::Play(SoundType::Gold);
}

void GoldenNuggetLoader::OnCreated() {
    for (const std::shared_ptr<GoldenNuggetSaveData>& record : SaveFile::Instance().goldenNuggets()) {
        GoldenNugget& nugget = Instantiate(_goldenNuggetTemplate, &Object(), record->GetPosition()).Get<GoldenNugget>();
        // The other `Construct` would add a record to the very list this loop walks.
        nugget.Construct(record);
        // Needed for those not from the mine, for which `Construct` returns before enabling it.
        nugget.Item().EnablePhysics();
    }
}

}  // namespace level
