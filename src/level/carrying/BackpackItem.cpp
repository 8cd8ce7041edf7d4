/*
 * Moves one item between the ground, a carrier's stack and wherever it is put down, by routines
 * for flights and tweens for jumps and slides. Joining or leaving a stack changes the list, the
 * saved load and the stack's events at once, while the flight only follows and ends with the
 * item's own OnAdded or OnRemoved. An item on the ground goes through `_drop`: a touch knocks it
 * loose, the drop runs, and a later touch picks it up through Add.
 */
#include "level/carrying/BackpackItem.h"

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/resources/AllResourcesData.h"
#include "core/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/HarvestListSO.h"
#include "level/piles/Warehouse.h"
#include "level/progress/SimpleProgressCaller.h"
#include "platform/Haptics.h"

namespace level {
namespace {

constexpr float kArcHeight = 1;
constexpr float kModelSettleTime = 0.15f;
constexpr float kReturnRise = 2;
constexpr float kReturnScatter = 0.5f;
constexpr float kReturnRiseTime = 0.35f;
constexpr float kReturnJumpTime = 1;

// The apex clears the higher end by kArcHeight: from 2 to 5 the keys become 2, 6 and 5. The curve
// needs at least three keys, or `at` throws.
Curve ArcBetween(Curve arc, float startHeight, float endHeight) {
    arc.keys.at(0).value = startHeight;
    arc.keys.at(1).value = std::max(startHeight, endHeight) + kArcHeight;
    arc.keys.at(2).value = endHeight;
    return arc;
}

void PlayPickupSound(SoundType sound) {
    Sounds::Play(sound, Sounds::RunPitch(Rng().Range(1, 5), 30));
}

}  // namespace

// Undoes the shrinking that a landing with `scaleDown` leaves on the model.
void BackpackItem::Init(ResourceType type) {
    _setup.type = type;
    Child().SetLocalScale(_startScale);
}

void BackpackItem::HideModel(bool hide) {
    Child().SetActive(!hide);
}

void BackpackItem::Add(BackpackController& backpack) {
    // The item joins the list before its flight, so it takes up room at once and the flight can
    // find its slot by index. The count includes it: with a base capacity of 10 the tenth item is
    // saved, the eleventh not until it sinks to that slot.
    backpack._items.emplace_back(this);
    if (Count(backpack._items) <= backpack.BaseCapacity()) Save(backpack);
    if (backpack.IsPlayer()) {
        if (!_setup.progressOnTake.empty()) ReportProgress(_setup.progressOnTake);
        for (const Handle<SimpleProgressCaller>& caller : _setup.onAddToPlayerProgresses) Call(caller);
        Shared<platform::Haptics>().Play();
    }
    backpack.OnItemAdded.Invoke();
    StartFlight(MoveToBackPack(backpack));
}

void BackpackItem::MoveToStack(BackpackController& from, BackpackController& to) {
    LeaveStack(from);
    from.RemoveSpaces();
    Object().SetParent(nullptr);
    Add(to);
}

// Leaves the gap in the stack open for the caller to close with RemoveSpaces.
void BackpackItem::Remove(BackpackController& backpack, Landing landing) {
    LeaveStack(backpack);
    // This item is off the list by now, so the test finds out whether it was the last building
    // item. The event waits for the landing and follows the caller's own callback.
    if (backpack.IsPlayer() && _setup.isBuildingItem && !backpack.HaveBuildingItems()) {
        landing.onFinish = [landed = landing.onFinish] {
            if (landed) landed();
            Shared<OnBuildingItemsDroppedEvent>().Invoke();
        };
    }
    Curve arc = ArcBetween(backpack.Settings().yCurve, Position().y, landing.position.y);
    StartFlight(MoveFromBackPack(std::move(arc), backpack.Settings().moveTime, std::move(landing)));
    Child().LocalMoveTo(kZero, kModelSettleTime);
}

void BackpackItem::RemoveAndDestroy(BackpackController& backpack) {
    LeaveStack(backpack);
    KillMovement();
    backpack.RemoveSpaces();
    Object().SetParent(nullptr);
    OnRemoved.Invoke(Type());
    Object().Destroy();
}

Sequence BackpackItem::JumpDropTo(Vec3 position, Quat rotation, float jumpTime, Action onComplete) {
    const Sequence jump = Sequence(*this)
                              .Append(Object().JumpTo(position, kArcHeight, 1, jumpTime))
                              .Join(Object().RotateTo(rotation, jumpTime))
                              .Join(Child().LocalMoveTo(kZero, jumpTime));
    AddMoveTween(jump.OnComplete(std::move(onComplete)), true);
    return jump;
}

void BackpackItem::MoveToLastWarehouse(Vec3 position, Quat rotation, float jumpTime, bool disableAtFinish) {
    JumpDropTo(position, rotation, jumpTime, [=, this] {
        if (disableAtFinish) Object().SetActive(false);
    });
}

// Without a warehouse to go back to, the item is destroyed. Otherwise it rises to a random spot
// above its place and jumps from there.
void BackpackItem::ReturnToLastWarehouse() {
    if (!LastWarehouse) return Object().Destroy();
    Object().SetParent(nullptr);
    Object().SetActive(true);
    const Vec3 above = Rng().Inside(Bounds::Around(Position() + kUp * kReturnRise, Flat(Vec3(2 * kReturnScatter))));
    AddMoveTween(Object().MoveTo(above, kReturnRiseTime).SetEase(Ease::InOutSine).OnComplete([this] {
        LastWarehouse->MoveToWarehouse(*this, kReturnJumpTime);
    }),
                 true);
}

// A routine and a tween would both set the position, so a new movement first stops either kind.
// SlideTo passes false, as it only shifts the item within the stack.
void BackpackItem::AddMoveTween(Tween tween, bool setMoving) {
    KillMovement();
    _moveTween = std::move(tween);
    _tweenIsMove = setMoving;
}

void BackpackItem::KillMovement() {
    _moveRoutine.Stop();
    _moveTween.Kill();
}

void BackpackItem::SetCanTakeFromGround() {
    _canTakeFromGround = true;
    if (_setup.ground.harvestList) _setup.ground.harvestList->RipeItems.emplace_back(this);
}

// The item is listed as ripe before it is knocked loose and as dropped afterwards, and this serves
// both stages.
void BackpackItem::RemoveFromHarvest() {
    if (!_setup.ground.harvestList) return;
    RemoveFirst(_setup.ground.harvestList->RipeItems, this);
    RemoveFirst(_setup.ground.harvestList->DroppedItems, this);
}

void BackpackItem::OnAnimatedDropEnded() {
    _drop = Drop::Ended;
    if (_setup.ground.harvestList) _setup.ground.harvestList->DroppedItems.emplace_back(this);
}

void BackpackItem::OnCreated() {
    if (!Object().Children().empty()) _startScale = Child().LocalScale();
}

// Runs at each physics step while something touches the item. An item that has not dropped yet is
// only knocked loose, even by a carrier with a full backpack. Touches during the drop do nothing,
// and one after it picks the item up if there is room.
void BackpackItem::OnTriggerStay(Collider& other) {
    BackpackController* backpack = _canTakeFromGround ? GroundCarrier(other.Object()) : nullptr;
    if (!backpack) return;
    // Emptied before it is invoked, so its subscribers hear of the first touch only.
    std::exchange(OnTakenFromGround, {}).Invoke();
    if (_drop == Drop::NotYet) return KnockLoose(backpack->IsPlayer());
    if (_drop == Drop::Running || !backpack->CanAdd()) return;

    _canTakeFromGround = false;
    RemoveFromHarvest();
    // It never lies on the ground again, and a volume riding on someone's back would be tested at every step.
    if (Collider* volume = Object().Find<Collider>(); volume && volume->IsTrigger()) volume->SetEnabled(false);
    if (backpack->IsPlayer()) PlayPickupSound(SoundType::Take);
    std::exchange(OnPickedUp, {}).Invoke();
    Add(*backpack);
}

void BackpackItem::StartFlight(Routine flight) {
    KillMovement();
    // Free of its parent first: a routine does not start under a hidden one.
    Object().SetParent(nullptr);
    Object().SetActive(true);
    _moveRoutine = StartRoutine(std::move(flight));
}

void BackpackItem::Save(BackpackController& backpack) {
    // These kinds and wooden planks stay out of the saved load, and `_saved` keeps the others from
    // being counted twice.
    const bool isBird = IsBird() || Type() == ResourceType::BirdGobbler || Type() == ResourceType::Snake;
    if (_saved || isBird || Type() == ResourceType::WoodenPlank || !backpack.IsSaved()) return;
    _saved = true;
    backpack.CountSaved(Type(), true);
}

// `_saved` is cleared as it is read, so only a counted item is counted out, and the next stack can
// save it anew. Listeners run when the item is off the list but the gap is still open.
void BackpackItem::LeaveStack(BackpackController& backpack) {
    RemoveFirst(backpack._items, this);
    if (std::exchange(_saved, false)) backpack.CountSaved(Type(), false);
    if (backpack.IsPlayer()) Shared<platform::Haptics>().Play();
    backpack.OnItemRemoved.Invoke(Type());
}

// The item has to be in the list already, as its index gives the slot.
void BackpackItem::RestInSlot(BackpackController& backpack) {
    Object().SetParent(&backpack.DownPoint());
    Object().SetLocalPosition(backpack.GetBackpackLocalPosition(IndexOf(backpack._items, this)));
    Object().SetLocalRotation(Euler(CustomRot()));
}

void BackpackItem::SlideTo(Vec3 slot, float seconds) {
    const Sequence slide = Sequence(*this).Append(Object().LocalMoveTo(slot, seconds));
    // A flight that is cut short would leave the item askew.
    if (Moving()) slide.Join(Object().LocalRotateTo(Euler(CustomRot()), seconds));
    AddMoveTween(slide, false);
}

Routine BackpackItem::MoveToBackPack(Handle<BackpackController> backpack) {
    // Decided at take-off with this item counted in: at a capacity of 10, the eleventh is hidden
    // on landing.
    const bool hide = backpack->Capacity() < Count(backpack->_items);
    const Vec3 start = Position();
    const Quat startRotation = Object().Rotation();
    // Worked out anew at each step, because the carrier moves and the item's index can change in
    // flight.
    const auto slot = [&] { return backpack->GetBackpackPosition(IndexOf(backpack->_items, this)); };
    const Curve arc = ArcBetween(backpack->Settings().yCurve, start.y, slot().y);

    for (float timer = 0; timer < 1;) {
        // `timer` is the share of the flight done: at 60 frames a second and a `moveTime` of 0.28,
        // a step adds about 0.06 and the flight takes 17 frames.
        timer += Time::Delta() / backpack->Settings().moveTime;
        Object().SetPositionAndRotation(WithY(Lerp(start, slot(), timer), arc.Evaluate(timer)),
                                        Slerp(startRotation, LookRotation(backpack->DownPoint().Forward()), timer));
        co_await EndOfFrame();
        if (!backpack) co_return Object().Destroy();  // Its carrier has left the ranch.
    }
    EndFlight();
    RestInSlot(*backpack);
    hide ? Object().SetActive(false) : backpack->PlayEffect(*this);
    OnAdded.Invoke(Type());
}

// Holds its own arc, time and landing, so the flight doesn't depend on the backpack it left.
Routine BackpackItem::MoveFromBackPack(Curve arc, float moveTime, Landing landing) {
    const Vec3 start = Position();
    const Quat startRotation = Object().Rotation();
    const Vec3 startScale = Child().LocalScale();
    for (float timer = 0; timer < 1;) {
        timer += Time::Delta() / moveTime;
        Object().SetPositionAndRotation(WithY(Lerp(start, landing.position, timer), arc.Evaluate(timer)),
                                        Slerp(startRotation, landing.rotation, timer));
        if (landing.scaleDown) Child().SetLocalScale(Lerp(startScale, kZero, timer));
        co_await EndOfFrame();
    }
    EndFlight();
    if (landing.onFinish) landing.onFinish();
    OnRemoved.Invoke(Type());
    if (landing.destroyAtFinish) Object().Destroy();
    if (landing.disableAtFinish) Object().SetActive(false);
}

// The player takes an item not reserved for workers without further tests. A worker must be on an
// allowed layer, accept this kind and, if it is after one particular item, be after this one.
BackpackController* BackpackItem::GroundCarrier(const GameObject& toucher) const {
    const IConsumer* consumer = toucher.Find<IConsumer>();
    if (!consumer) return nullptr;
    BackpackController& backpack = consumer->Backpack();
    const GroundSetup& ground = _setup.ground;
    if (backpack.IsPlayer() && !ground.onlyWorkersCanTake) return &backpack;
    if (ground.onlyPlayerCanTake || !toucher.IsIn(ground.layers)) return nullptr;
    return backpack.CanAddDroppedResource(Type()) && backpack.CanAddDroppedResource(*this) ? &backpack : nullptr;
}

void BackpackItem::KnockLoose(bool byPlayer) {
    // Set before the callbacks, so further touches find the drop under way.
    _drop = Drop::Running;
    RemoveFromHarvest();
    std::exchange(OnDropped, {}).Invoke(*this);
    if (_skipAnimatedDrop) {
        OnAnimatedDropEnded();
    } else {
        StartRoutine(AnimateDrop());
    }
    if (!byPlayer) return;
    Shared<platform::Haptics>().Play();
    PlayPickupSound(SoundType::Drop);
}

Routine BackpackItem::AnimateDrop() {
    const GroundSetup& ground = _setup.ground;
    const Vec3 spot = Position() + Flat(Rng().InsideUnitSphere()) * ground.radius;
    Object().RotateTo(Yaw(float(Rng().Range(0, 360))), ground.jumpDuration);
    co_await Object().JumpTo(spot, ground.jumpStrength, 1, ground.jumpDuration);
    // The item still counts as dropping during this delay, so it can't be picked up yet.
    co_await Seconds(ground.delayToTake);
    OnAnimatedDropEnded();
}

BackpackItem& MakeItem(const Prefab& itemTemplate, Vec3 position, Quat rotation) {
    return Instantiate(itemTemplate, nullptr, position, rotation).Get<BackpackItem>();
}

BackpackItem& MakeItem(ResourceType type, Vec3 position, Quat rotation) {
    const ResourceData* resource = Shared<AllResourcesData>().Get(type);
    if (!resource || !resource->Template) throw std::logic_error("There is no item of the kind " + NameOf(type));
    return MakeItem(resource->Template, position, rotation);
}

}  // namespace level
