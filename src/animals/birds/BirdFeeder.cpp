/*
 * Stores food as seconds of eating and spends it on the chicks that were loaded. Carriers in the
 * zone deliver through Move, which ends in ReceiveFood; every late frame then either burns food
 * and feeds the chicks or shows the hunger icon, and matches the visible food to the fill.
 * _cachedDuration is the cap for all of this and changes with production upgrades, so Init
 * refreshes it before it trims the saved food.
 */
#include "animals/birds/BirdFeeder.h"

#include "animals/birds/BaseBird.h"
#include "animals/yards/YardTools.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/fillbars/FillBar.h"
#include "core/save/SaveFile.h"
#include "level/carrying/BackpackController.h"
#include "level/progress/SimpleProgressCaller.h"
#include "rewarded/feeders/IFeederWorker.h"

namespace animals {
namespace {

// With a cap of 10 an item adds about 2.86, so an empty trough takes four items, the last one cut
// off at the cap.
constexpr float kItemsToFill = 3.5f;
constexpr float kFullOvershoot = 1.3f;
constexpr float kFillLevels[] = {0, 0.33f, 0.66f};

}  // namespace

void BirdFeeder::VisualData::Show(bool shown) {
    // Stores the new state and compares the old one, so that being called every frame starts an
    // animation only on a change.
    if (shown == std::exchange(hasShown, shown)) return;
    for (const Handle<GameObject>& visual : visuals) shown ? DoPopUp(*visual) : DoPopDown(*visual);
}

void BirdFeeder::Init() {
    OnProductionUpgrade(false);
    // Without an index the trough keeps the record it was constructed with: Food() still works,
    // but nothing reaches the save.
    if (_setup.index < 0) return;
    auto& records = SaveFile::Instance().feeders();
    _food = FindByIndex(records, _setup.index);
    if (!_food) _food = AddRecord(records, {.Index = _setup.index});
    Food() = std::min(Food(), _cachedDuration);
    if (Food() > 0) _setup.progressBar->Show();
}

void BirdFeeder::Load(BaseBird& bird) {
    // A chick listed twice would eat twice per frame and be subscribed twice.
    if (Contains(_birds, &bird)) return;
    _birds.emplace_back(bird);
    bird.OnGrowUp.Subscribe(this, &BirdFeeder::RemoveBird);
}

void BirdFeeder::RemoveBird(BaseBird& bird) {
    RemoveFirst(_birds, &bird);
}

void BirdFeeder::ReceiveFood(bool fromPlayer) {
    Food() = std::min(_cachedDuration, Food() + _cachedDuration / kItemsToFill);
    if (Food() >= _cachedDuration) _setup.progressBar->PopUp(kFullOvershoot);
    ShowHunger(false);
    _setup.progressBar->Show();
    Analytics::Design("Feeder_refills", "RefillIndex", std::to_string(++SaveFile::Instance().refillIndex));
    OnFoodReceived.Invoke(*this, fromPlayer);
}

// Goes item by item, so each portion also counts as a refill and raises OnFoodReceived; filling
// from empty does so four times.
void BirdFeeder::ReceiveFullFood() {
    while (Food() < _cachedDuration) ReceiveFood(false);
}

void BirdFeeder::ShowUsingCameraFor(float seconds) {
    _setup.camera->SetActive(true);
    Tween::DelayedCall(*this, seconds, [this] { _setup.camera->SetActive(false); });
}

void BirdFeeder::AddAvailableWorker(rewarded::IFeederWorker& worker) {
    _availableConsumers.Add(worker.Consumer());
}

void BirdFeeder::RemoveAvailableWorker(rewarded::IFeederWorker& worker) {
    _availableConsumers.Remove(worker.Consumer());
}

void BirdFeeder::OnCreated() {
    PopDownAtOnce(*_setup.icon);
    Shared<ProductionUpgradeEvent>().Subscribe(this, &BirdFeeder::OnProductionUpgrade);
}

void BirdFeeder::OnLateFrame() {
    if (Food() > 0) {
        Feed();
    } else if (!_birds.empty()) {
        ShowHunger(true);
    }
    SetVisuals();
}

void BirdFeeder::Move(ConsumerData& data) {
    level::BackpackController& stack = data.consumer->Backpack();
    if (!stack.CanTake() || !CanMoveByTimer(data)) return;
    // The player may fill any trough, a worker only one where he has been registered.
    if (!stack.IsPlayer() && !_availableConsumers.Contains(data.consumer)) return;
    if (!UseUpTopmost(data, FoodType(), DropPoint())) return;
    ReceiveFood(stack.IsPlayer());
    level::Call(_setup.onTakeProgress);
}

void BirdFeeder::OnProductionUpgrade(bool /*isBoost*/) {
    _cachedDuration = GetDuration();
    _setup.progressBar->SetMax(_cachedDuration);
}

void BirdFeeder::Feed() {
    // More chicks empty it faster: 10 seconds of food last four chicks 2.5 seconds. With no chicks
    // it still drains at the rate of one.
    Food() = MoveTowards(Food(), 0, Time::Delta() * float(std::max(Count(_birds), 1)));
    _setup.progressBar->SetCurrent(Food());
    if (Food() <= 0) return _setup.progressBar->Hide();
    // From the last, since a chick that grows up leaves the list.
    for (int i = Count(_birds) - 1; i >= 0; --i) _birds[i]->OnFeed();
}

void BirdFeeder::ShowHunger(bool hungry) {
    // The endless pulse doubles as the flag for the icon being shown, so repeated calls with the
    // same state do nothing.
    if (hungry == _iconTween.IsActive()) return;
    GameObject& icon = *_setup.icon;
    if (!hungry) {
        _iconTween.Kill();
        DoPopDown(icon);
        return;
    }
    DoPopUp(icon);
    // The delay lets the pop-up finish first, as both animate the icon's scale.
    _iconTween = icon.ScaleTo(GetSetInitialScale(icon) * _setup.iconLoopScale, _setup.iconLoopDuration)
                     .SetEase(_setup.iconLoopEase)
                     .SetDelay(kPopDuration)
                     .SetLoops(kForever, Loop::BackAndForth);
}

int BirdFeeder::FillLevel(float fill) {
    if (std::ranges::find(kFillLevels, fill) != std::end(kFillLevels)) return 0;
    return int(std::ranges::count_if(kFillLevels, [=](float mark) { return fill > mark; }));
}

// A fill of 0.5 lies above 0 and 0.33, which gives level 2 and shows groups 0, 1 and 2. Group 0
// shows at any level.
void BirdFeeder::SetVisuals() {
    const int level = FillLevel(NormalizedFill());
    for (int i = 0; i < Count(_setup.visuals); ++i) _setup.visuals[i].Show(level >= i);
}

}  // namespace animals
