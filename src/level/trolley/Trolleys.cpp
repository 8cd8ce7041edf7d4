/*
 * Plays the two trolley rides: out of a ranch once the fare is paid, and into a new one on the
 * first visit. In both, TrolleyCar seats the riders and turns the wheels, while the trolley that
 * owns the ride moves the car and sets the order with routines. Leaving, the fare and progress are
 * saved before anybody boards, and the map opens at the end. Arriving, the first-visit flag is
 * cleared at the start and set again if the component is destroyed before the player is off.
 */
#include "core/analytics/Analytics.h"
#include "core/common/NumberText.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TownSettings.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "level/plates/ActivationPlate.h"
#include "level/plates/UpgradeModule.h"
#include "level/player/Player.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/trolley/IncomingTrolley.h"
#include "level/trolley/Trolley.h"
#include "meta/map/MapController.h"
#include "platform/Haptics.h"

namespace level {
namespace {

constexpr float kSetOffTurn = 0.3f;
constexpr float kTurn = 0.25f;
constexpr float kJumpOffBoost = 1.5f;
constexpr float kPassengerInterval = 0.5f;
constexpr float kStrollRadius = 2;
constexpr float kStrollSpeed = 2;
constexpr float kEmptyStay = 5;
constexpr float kSignStay = 20;

using Rider = TrolleyCar::Rider;

Player& Hero() {
    return *Shared<PlayerRefSO>().Instance();
}

Handle<meta::MapController> Map() {
    return Shared<meta::MapControllerRefSO>().Instance();
}

// Changes only the figure's animation; callers move the body themselves.
void SetWalking(const Rider& rider, bool walking) {
    rider.animator->SetFloat("Speed", walking ? 1 : 0);
    rider.animator->SetFloat("Z", walking ? 1 : 0);
}

// The two weights add up to 1: at 0.25 for the seated layer, the legs keep 0.75.
void SetSeatedWeight(Animator& animator, float weight) {
    animator.SetLayerWeight("Trolley", weight);
    animator.SetLayerWeight("Legs", 1 - weight);
}

Tween TurnTowards(GameObject& body, Vec3 point, float duration) {
    // The height difference is dropped, so the body turns without tilting.
    return body.RotateTo(LookRotation(Flat(point - body.Position())), duration);
}

void SaveFirstVisit(bool stillToCome) {
    SaveFile::Instance().isNewLevelLoadingFirstTime() = stillToCome;
    SaveFile::Instance().SaveToDefaultPath();
}

}  // namespace

Rider Rider::OfPlayer() {
    return {Hero().Object(), Hero().Animator()};
}

Rider Rider::Of(Animator& passenger) {
    return {passenger.Object(), passenger};
}

Routine TrolleyCar::Board(Rider rider) {
    GameObject& body = *rider.body;
    SetWalking(rider, true);
    // Not awaited, so he turns while he is already walking.
    TurnTowards(body, EnterPoint().Position(), kSetOffTurn);
    // The time is fixed, so a rider who starts further away walks faster.
    co_await body.MoveTo(EnterPoint().Position(), _setup.passengerMoveSpeed).SetEase(Ease::Linear);

    SetWalking(rider, false);
    co_await body.RotateTo(Object().Rotation(), kTurn);
    co_await BlendPose(rider, true);
    rider.animator->SetTrigger("Jump");
    // The jump animation gets this head start before the body leaves the ground.
    co_await Seconds(_setup.afterJumpDelay);

    // The seat must be the parent before the jump, which is aimed at the seat's origin. The local
    // position is then the distance left to cover: 3 units at 0.5 seconds each take 1.5 seconds.
    TakeNextSeat(rider);
    body.LocalJumpTo(kZero, _setup.jumpStrength, 1, Length(body.LocalPosition()) * _setup.jumpOnDuration);
    body.LocalRotateTo(kNoRotation, kTurn);
}

void TrolleyCar::SeatAtOnce(const Rider& rider) {
    SetWalking(rider, false);
    SetSeatedWeight(*rider.animator, 1);
    rider.animator->Play("seatPose");
    TakeNextSeat(rider);
    // Local values count from the seat, so these lines must follow TakeNextSeat.
    rider.body->SetLocalPosition(kZero);
    rider.body->SetLocalRotation(kNoRotation);
}

Routine TrolleyCar::JumpOff(Rider rider, Vec3 landing) {
    // Off the car first, so that the rider no longer moves with it and is not destroyed with it
    // later. His seat is not given back.
    rider.body->SetParent(nullptr);
    TurnTowards(*rider.body, landing, kTurn);
    co_await BlendPose(rider, false);
    co_await rider.body->JumpTo(landing, _setup.jumpStrength * kJumpOffBoost, 1, _setup.jumpOffDuration);
}

// Turns the wheels only; the caller moves the car. From a standstill, with the default speed 10
// and acceleration 5, they need 2 seconds to reach full speed.
void TrolleyCar::StartRolling(bool atFullSpeed) {
    _isMoving = true;
    _wheelsSpeed = atFullSpeed ? _setup.wheelsSpeedMod : 0;
    Sounds::Play(SoundType::TrolleyBell);
    _setup.animator->SetFloat("Speed", 1);
}

void TrolleyCar::StopRolling() {
    _isMoving = false;
    _setup.animator->SetFloat("Speed", 0);
}

void TrolleyCar::OnFrame() {
    if (!_isMoving) return;
    _wheelsSpeed = MoveTowards(_wheelsSpeed, _setup.wheelsSpeedMod, _setup.wheelsAcceleration * Time::Delta());
    const Quat turn = Euler(kRight * (_wheelsSpeed * Time::Delta()));
    // Multiplying on the right turns each wheel about its own axis, however it is mounted.
    for (const Handle<GameObject>& wheel : _setup.wheels) wheel->SetLocalRotation(wheel->LocalRotation() * turn);
}

void TrolleyCar::TakeNextSeat(const Rider& rider) {
    // The index only ever grows, so the car needs a seat for every rider it takes in its life;
    // at() throws when they run out.
    rider.body->SetParent(_setup.seatPoints.at(_seatIndex++).Get());
}

Tween TrolleyCar::BlendPose(const Rider& rider, bool seated) const {
    Animator& animator = *rider.animator;
    // Getting up runs the same blend backwards: at t 0.25 the seated weight is 0.75.
    const auto blend = [&animator, seated](float t) { SetSeatedWeight(animator, seated ? t : 1 - t); };
    return Tween::Progress(animator, _setup.changeLayerDuration, blend).SetEase(Ease::Linear);
}

int Trolley::GetCost() const {
    const PriceItem* price = _setup.priceList->GetItem(_setup.upgradeModule->Progress());
    return price && !price->Costs.empty() ? price->Costs.front() : 0;
}

void Trolley::PayAndSeat() {
    // Read once, before Seat adds progress, so that the amount taken and the amount reported
    // agree.
    const int cost = GetCost();
    Shared<MoneySO>().Take(cost);
    Analytics::MoneySpent("Trolley");
    Analytics::ResourceFlow(ResourceFlowType::Sink, "Trolley", cost, "Upgrade", "Money", ItemFlowReason::Progression);
    Call(_setup.onCollectProgress);
    Shared<TutorialProgressEvent>().Invoke(_setup.trolleyTutorial);
    Seat();
}

void Trolley::OnCreated() {
    // Without a plate of its own the trolley waits for another caller of PayAndSeat, and the cost
    // and population texts stay as they are.
    if (!_setup.activationPlate) return;
    _setup.activationPlate->OnEntered.Subscribe(this, &Trolley::OnEntered);
    _setup.activationPlate->OnActivationStarted.Subscribe(this, &Trolley::OnNoMoney);
    _setup.activationPlate->OnActivated.Subscribe(this, &Trolley::OnInteractionComplete);
    _setup.costText->SetText(PrettifyNumber(GetCost()));
    if (_setup.buildingReceipts)
        _setup.populationText->SetText(std::to_string(_setup.buildingReceipts->GetMaxPopulation()));
}

void Trolley::OnFrame() {
    ActivationPlate* plate = _setup.activationPlate.Get();
    if (!plate || !plate->IsIn() || _isIn) return;
    // Checked each frame, since money or population may change while the player stands on the
    // plate.
    plate->CanActivate = CanPay();
    if (plate->CanActivate) plate->SetCustomFill(0);
}

bool Trolley::CanPay() const {
    const BuildingReceiptsSO* town = _setup.buildingReceipts;
    // Money equal to the fare is enough. Without a town the population is no condition.
    return Shared<MoneySO>().Value() >= GetCost() &&
           (!town || town->GetCurrentPopulation() >= town->GetMaxPopulation());
}

void Trolley::OnEntered() {
    _setup.activationPlate->SetCustomFill(0);
    _setup.activationPlate->CanActivate = CanPay();
}

void Trolley::OnNoMoney() {
    if (_isIn || CanPay()) return;
    // Shows how much of the fare is there: 30 of 120 fills a quarter. This is also reached when
    // only the population falls short.
    _setup.activationPlate->SetCustomFill(InverseLerp(0, float(GetCost()), float(Shared<MoneySO>().Value())));
    _shake.Play(*_setup.canvas);
}

void Trolley::OnInteractionComplete() {
    if (_isIn) return;
    // Checked again as the activation ends, because PayAndSeat takes the fare unchecked.
    if (!CanPay()) return OnNoMoney();
    _setup.activationPlate->CanActivate = false;
    PayAndSeat();
}

void Trolley::Seat() {
    // Set first: it stops the plate's handlers from acting again and tells a receipt plate,
    // through IsBoarded, that the fare is paid.
    _isIn = true;
    if (Map()) Map()->HideExitButton();
    FinishLevel();
    Hero().EnableCatching(false);
    Hero().EnterTrolley();
    StartRoutine(BoardAndLeave());
    Shared<platform::Haptics>().Play();
    DoPopDown(*_setup.canvas);
}

void Trolley::FinishLevel() const {
    SaveFile& save = SaveFile::Instance();
    Shared<platform::ZelvoMorsk>().LevelCompleted();
    Analytics::Design("Level_completed", "Level", save.GetLevelIndexAnalytics(), false);
    // What the fare buys is saved with the fare, so that quitting during the ride loses nothing.
    save.newOpenedLevel = Count(save.levelData);
    save.AddProgress(_setup.upgradeModule->Progress());
    // Heard at once, so that the quest for the fare is done as it is paid and not left counting money during the ride.
    Shared<ProgressEvent>().Invoke(_setup.upgradeModule->Progress());
    if (Map()) Map()->CheckForLastLevel();
    // Written after the event and the map check, so that whatever they change in the save is
    // stored too.
    save.SaveToDefaultPath();
}

Routine Trolley::BoardAndLeave() {
    TrolleyCar& car = *_setup.car;
    _setup.seatCam->SetActive(true);
    // The callback may come at once or many frames later; the flag serves both cases.
    Hero().DismountAndClearUp([this] { _isClearedUp = true; });
    co_await Until([&] { return _isClearedUp; });

    Hero().EnterTrolley();  // Getting off the horse has put him back on his feet.
    co_await StartRoutine(car.Board(Rider::OfPlayer()));
    // One after another, so that seats are taken in the order of the list, behind the player.
    for (const Handle<Animator>& passenger : _setup.passengers) co_await StartRoutine(car.Board(Rider::Of(*passenger)));

    _setup.seatCam->SetActive(false);
    _setup.moveCam->SetActive(true);
    co_await Seconds(_setup.delayBeforeMove);

    car.StartRolling(false);
    // Not awaited: the map opens a set time after the start, whether or not the car has arrived.
    car.Object().MoveTo(_setup.movePoint->Position(), _setup.moveSpeed).SetSpeedBased().SetEase(Ease::InOutQuad);
    // Unscaled, so a slowed or stopped game clock does not hold the map back.
    co_await UnscaledSeconds(_setup.showMapIn);
    if (Map()) Map()->Show();
}

void IncomingTrolley::OnFirstFrame() {
    // Hidden first, because Unload brings it up only after the car is gone.
    _setup.sign->SetActive(false);
    if (!SaveFile::Instance().isNewLevelLoadingFirstTime()) return Object().SetActive(false);
    StartRoutine(ComeIn());
}

void IncomingTrolley::OnDestroyed() {
    // The quests start when the player gets off, so an arrival that was cut short must happen again.
    if (_isComeInInProgress) SaveFirstVisit(true);
}

Routine IncomingTrolley::ComeIn() {
    TrolleyCar& car = *_setup.car;
    // Raised before the save is changed, so that OnDestroyed can put the flag back from here on.
    _isComeInInProgress = true;
    SaveFirstVisit(false);
    Hero().EnterTrolley();
    // The player takes the first seat and the passengers the next ones, so the car needs one seat
    // more than it has passengers.
    car.SeatAtOnce(Rider::OfPlayer());
    for (const Handle<Animator>& passenger : _setup.passengers) car.SeatAtOnce(Rider::Of(*passenger));

    // The car comes in already moving, so the wheels skip their acceleration.
    car.StartRolling(true);
    co_await car.Object().MoveTo(_setup.comeInPoint->Position(), _setup.comeInDuration).SetEase(Ease::InOutQuad);
    car.StopRolling();

    co_await StartRoutine(car.JumpOff(Rider::OfPlayer(), _setup.playerExitPoint->Position()));
    Hero().ExitTrolley();
    Shared<QuestStartEventSO>().Invoke();
    // From here on the visit counts as made; leaving during Unload does not repeat the arrival.
    _isComeInInProgress = false;
    co_await Unload();
}

Routine IncomingTrolley::Unload() {
    TrolleyCar& car = *_setup.car;
    for (const Handle<Animator>& passenger : _setup.passengers) {
        co_await StartRoutine(car.JumpOff(Rider::Of(*passenger), car.EnterPoint().Position()));
        // Not awaited, so the next passenger jumps off while earlier ones are still strolling.
        WalkOff(Rider::Of(*passenger));
        co_await Seconds(kPassengerInterval);
    }
    co_await Seconds(kEmptyStay);
    co_await DoPopDown(car.Object());
    // The passengers have been detached by now, so they outlast the car.
    car.Object().Destroy();

    _setup.sign->SetActive(true);
    co_await DoPopUp(*_setup.sign);
    co_await Seconds(kSignStay);
    co_await DoPopDown(*_setup.sign);
    // Comes last, once the sign has popped down.
    Object().SetActive(false);
}

void IncomingTrolley::WalkOff(const Rider& passenger) const {
    GameObject& body = *passenger.body;
    // A random spot at the point's own height, at most 2 units away from it on the ground.
    const Vec3 goal = _setup.comeInRandomPoint->Position() + Flat(Rng().InsideUnitSphere()) * kStrollRadius;
    SetWalking(passenger, true);
    TurnTowards(body, goal, kTurn);
    // Speed-based, so a walk of 6 units takes 3 seconds. The passenger is destroyed only after he
    // has popped down.
    body.MoveTo(goal, kStrollSpeed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&body] {
        DoPopDown(body).OnComplete([&body] { body.Destroy(); });
    });
}

}  // namespace level
