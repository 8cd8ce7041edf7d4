/*
 * Runs a market from the order to the payment and decides which goods customers may ask for. The
 * saved order is opened from stock and unlocked production, served from the matching stall, and
 * paid for through the money pile, which books the sum before the items move. Customers appear
 * once the market is unlocked, and the front one holds the order; completing it rotates the queue
 * and gives the new front one its turn. Workers ask the same stock and order data what to fetch
 * next.
 */
#include "economy/market/MarketController.h"

#include "animals/yards/AnimalsManager.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/MarketSettingsSO.h"
#include "economy/market/Customer.h"
#include "economy/market/MoneyStack.h"
#include "engine/render/ParticleEffect.h"
#include "level/plates/UpgradePlate.h"
#include "level/progress/SimpleProgressCaller.h"

namespace economy {
namespace {

using enum ResourceType;

// Pairs a kind of goods with the save key that unlocks it.
struct Source {
    ResourceType type;
    const char* name;
};

/// Goods that need a factory of that id.
constexpr Source kFactories[] = {
    {PumpkinPie, "PumpkinFactory"},
    {Jeans, "JeansFactory"},
    {Hat, "HatFactory"},
    {FlourBag, "CornFactory"},
    {TobaccoBox, "TobaccoFactory"},
    {GobblerCarcass, "GobblerCarcassFactory"},
    {IndianHat, "IndianHatFactory"},
    {Gun, "FactoryWeapon"},
    {Pot, "FactoryPot"},
    {CopperBar, "FactoryCopper"},
    {MetalBar, "FactoryIron"},
    {Medicine, "FactoryMedicine"},
    {Oil, "FactoryOil"},
    {Boots, "FactoryBoots"},
};
/// Goods that need that progress key.
constexpr Source kPurchases[] = {{GobblerEgg, "Bird Nest Upgrade"}, {Amulet, "FactoryAmulet"}, {SnakeEgg, "NestSnake"}};
constexpr ResourceType kMeats[] = {Meat, SheepMeat, PigMeat, BearHead};
constexpr ResourceType kCrops[] = {Pumpkin, Cotton, Corn, Flower};
// These are ordered only while their stall holds at least one, so a customer is never the first to
// ask for them.
constexpr ResourceType kOrderedWhenInStock[] = {BirdGobbler, Plank2, Brick, Fish, Snake};
// Fish and Snake are left out on purpose of this list only: they too need stock to be ordered, but
// a low stall of them can still be listed for a worker.
constexpr ResourceType kNeverFetched[] = {BirdGobbler, Plank2, Brick};

}  // namespace

level::Warehouse* MarketController::FindStall(ResourceType type) const {
    for (const Handle<level::Warehouse>& stall : _setup.stalls) {
        if (stall->Type() == type) return stall.Get();
    }
    return nullptr;
}

int MarketController::GetAmountOnStall(ResourceType type) const {
    const level::Warehouse* stall = FindStall(type);
    return stall ? stall->ItemAmount() : 0;
}

bool MarketController::CanAdd(ResourceType type) const {
    const level::Warehouse* stall = FindStall(type);
    return stall && stall->CanAdd();
}

// The special groups are tested first, then the two key tables. A kind found in none of them can
// be ordered from the start.
bool MarketController::CanOrderItem(ResourceType type) const {
    SaveFile& save = SaveFile::Instance();
    if (Contains(kMeats, type)) return HasButcheryFor(type);
    if (Contains(kCrops, type)) return !save.gardenDatas().empty();
    if (Contains(kOrderedWhenInStock, type)) return GetAmountOnStall(type) > 0;
    if (type == Wool) return _setup.cowManager && _setup.cowManager->HasShearingHouseUnlocked();
    for (const Source& purchase : kPurchases) {
        if (purchase.type == type) return save._progress().Contains(purchase.name);
    }
    for (const Source& factory : kFactories) {
        if (factory.type == type) return Contains(save.converters(), factory.name);
    }
    return true;
}

bool MarketController::IsFirstOrder() const {
    return _setup.forceFirstOrderToBuyFirstResource && SaveFile::Instance().GetProgress(FirstOrderProgress) == 0;
}

void MarketController::OpenOrder() {
    // A duration of 0 marks a blank order, such as CloseOrder leaves for the further markets, and
    // counts as none. A real one is kept, so a saved order goes on after a reload.
    if (const OrderData* open = GetOrder(); open && open->Duration != 0) return;

    const ResourceInfo& goods = ChooseGoods();
    const int stock = GetAmountOnStall(goods.Type);
    int amount = goods.GetItemAmount(stock);
    // A drawn amount of 5 with 3 in stock becomes 3, which can be served at once. With nothing in
    // stock the 5 stays, and the customer has to wait for the goods.
    if (stock > 0) amount = std::min(amount, stock);
    // Until the first sale is reported the counter is 0, and the order is for a single item
    // whatever was drawn.
    if (SaveFile::Instance()._marketOrderCounter == 0) amount = 1;
    SavedOrder() = std::make_shared<OrderData>(
        OrderData{.Type = goods.Type, .Amount = amount, .Duration = goods.OrderDuration.GetRandom()});
}

// Hands the order over to the caller, who keeps it alive after its slot in the save has been
// replaced.
std::shared_ptr<OrderData> MarketController::CloseOrder() {
    // The list of the further markets' orders has no gaps.
    return std::exchange(SavedOrder(), _setup.marketIndex == 0 ? nullptr : std::make_shared<OrderData>());
}

void MarketController::GiveItems(GameObject& moneyFrom, level::BackpackController& backpack, const OrderData& order,
                                 Action onComplete) {
    const ResourceInfo* goods = _setup.marketSettings->Find(order.Type);
    level::Warehouse* stall = FindStall(order.Type);
    // Without a price row or a stall nothing is booked, but the callback still runs, so the
    // customer is not left waiting.
    if (!goods || !stall) return onComplete();

    const int money = PriceOf(*goods, order.Amount);
    _setup.moneyStack->Reserve(money);
    // Runs later, when this method has returned, so it holds copies and handles. It must release
    // the same sum that was reserved above, or the pile's reserved total would no longer match.
    // The goods are held by pointer, so the settings must outlive the hand-over.
    Action pay = [=, pile = _setup.moneyStack, from = Handle(moneyFrom)] {
        onComplete();
        Sounds::Play(SoundType::Sale);
        pile->Release(money, goods->VisualMoneyAmount, from);
    };
    stall->MoveToCustomer(backpack, order.Amount, std::move(pay), _setup.giveCustomerRate);
    ReportSale(order.Type, money);
}

void MarketController::OnOrderComplete() {
    // The front customer goes to the back: A, B, C becomes B, C, A. Each one then walks to the
    // queue point of the new place.
    std::rotate(_customers.begin(), _customers.begin() + 1, _customers.end());
    float delay = 0;
    for (int place = 0; place < Count(_customers); ++place) {
        Customer& customer = *_customers[place];
        Action onArrival;
        if (place == 0) onArrival = [&customer] { customer.SetOrder(); };
        // The delays add up, so the queue moves like a wave. With draws of 0.15 to 0.35, the third
        // customer starts after 0.45 to 1.05 seconds.
        delay += _setup.movementDelayRandomness.GetRandom();
        customer.MoveTo(_setup.queuePoints.at(place), delay, std::move(onArrival));
    }
}

std::vector<MarketController::ResourceAmount> MarketController::GetRandomResourceAmount() const {
    const auto lowPercent = float(_setup.marketSettings->MarketWorkerStallAvailabilityPercent);
    std::vector<ResourceAmount> wanted;
    for (const Handle<level::Warehouse>& stall : _setup.stalls) {
        const ResourceType type = stall->Type();
        if (Contains(kNeverFetched, type) || !CanOrderItem(type) || !stall->CanAdd()) continue;
        // Fullness is a fraction and the setting a percentage: with a limit of 50, a stall at 0.4
        // gives 40 and is listed, while one at exactly 0.5 is not.
        if (stall->NormalizedFullness() * 100 < lowPercent) wanted.emplace_back(stall->GetFreeCapacity(), type);
    }
    return wanted;
}

MarketController::ResourceAmount MarketController::GetTargetResourceAmount() const {
    const OrderData* order = SaveFile::Instance()._currentOrder().get();
    const bool isUntouched = order && order->Duration != 0 && order->PassedTime == 0;
    // The order comes first only while no time has been spent on it and the front customer is not
    // yet buying. For an order of 5 with 2 on the stall, the worker is asked for 3.
    if (isUntouched && !_customers.empty() && !_customers.front()->IsInBuyProcess() && CanAdd(order->Type)) {
        return {order->Amount - GetAmountOnStall(order->Type), order->Type};
    }
    const std::vector<ResourceAmount> wanted = GetRandomResourceAmount();
    return wanted.empty() ? ResourceAmount(0, Hay) : Rng().Pick(wanted);
}

int MarketController::Takings() const {
    return _setup.moneyStack ? _setup.moneyStack->SavedStack() : 0;
}

void MarketController::OnCreated() {
    _setup.upgradePlate->OnUpgraded.Subscribe(this, &MarketController::Upgrade);
    for (const Handle<level::Warehouse>& stall : _setup.stalls) {
        stall->OnItemAdded.Subscribe(this, &MarketController::OnItemAdded);
        stall->OnSpecificItemAdded.Subscribe(
            this, [this](level::BackpackItem& item, level::IConsumer*) { OnSpecificItemAdded(item); });
    }
    Shared<ProductionUpgradeEvent>().Subscribe(this, &MarketController::OnProductionUpgrade);

    // A market that was bought earlier gets its customers shortly after the first frame; otherwise
    // Upgrade brings them when the plate is paid.
    _spawnOnStart = _setup.upgradePlate->HasUnlocked();
    _setup.blocker->SetActive(!_spawnOnStart);
}

void MarketController::OnFirstFrame() {
    StartRoutine(SpawnNextFrame());
}

void MarketController::Upgrade() {
    // Keeps SpawnNextFrame from spawning the customers before the pop delay is over, should the
    // upgrade come that early.
    _spawnOnStart = false;
    _setup.blocker->SetActive(false);
    Tween::DelayedCall(*this, kPopDuration, [this] { SpawnCustomers(); });
}

Routine MarketController::SpawnNextFrame() {
    co_await NextFrame();  // The stalls restore their stock first.
    if (_spawnOnStart) SpawnCustomers();
}

void MarketController::SpawnCustomers() {
    if (!_customers.empty()) return;
    // Must come before the front customer takes up the order, as a saved order for goods without a
    // stall here could never be served.
    ResetWrongOrder();
    for (const Handle<GameObject>& point : _setup.queuePoints) {
        GameObject& object = Instantiate(_setup.customerTemplate, &Object(), point->Position(), point->Rotation());
        object.SetName("Customer " + std::to_string(_customers.size()));
        auto& customer = object.Get<Customer>();
        customer.Init(*this, *_setup.exitPoint, *_setup.enterPoint, _setup.marketSettings->CustomerAnimationSpeed);
        _customers.emplace_back(customer);
    }
    _customers.at(0)->SetOrder();
}

void MarketController::ResetWrongOrder() {
    if (OrderData* order = GetOrder(); order && !FindStall(order->Type)) *order = {};
}

std::shared_ptr<OrderData>& MarketController::SavedOrder() const {
    SaveFile& save = SaveFile::Instance();
    if (_setup.marketIndex == 0) return save._currentOrder();
    // The first market has its own slot, so market 1 uses entry 0 of the list, market 2 entry 1.
    // RecordAt comes before the indexing because the entry may not exist yet.
    RecordAt(save.marketOrders(), _setup.marketIndex - 1);
    return save.marketOrders()[_setup.marketIndex - 1];
}

const ResourceInfo& MarketController::ChooseGoods() const {
    const std::vector<ResourceInfo>& rows = _setup.marketSettings->Resources;
    std::vector<const ResourceInfo*> candidates;
    const ResourceInfo* bestStocked = nullptr;
    for (const ResourceInfo& goods : rows) {
        candidates.push_back(&goods);
        const int stock = GetAmountOnStall(goods.Type);
        // Goods at or over their limit win over all other rules, even the first order's, to clear
        // the fullest stall. Of stocks 12 and 15, both with limit 10, the 15 is taken; on a tie
        // the earlier row stays.
        if (stock >= goods.Limit && (!bestStocked || stock > GetAmountOnStall(bestStocked->Type))) bestStocked = &goods;
    }
    if (bestStocked) return *bestStocked;
    if (IsFirstOrder()) return rows.at(0);

    // Taking the first orderable row after a shuffle gives each orderable row the same chance.
    Rng().Shuffle(candidates);
    for (const ResourceInfo* goods : candidates) {
        if (CanOrderItem(goods->Type)) return *goods;
    }
    return rows.at(0);
}

bool MarketController::HasButcheryFor(ResourceType meat) const {
    // The cow yard decides only when no further yards are given. Otherwise the first yard that
    // lists the meat decides, and a meat that none lists cannot be ordered.
    if (_setup.additionalManagerTypes.empty()) return _setup.cowManager && _setup.cowManager->HasDeathHouseUnlocked();
    for (const ManagerTypes& yard : _setup.additionalManagerTypes) {
        if (Contains(yard.Types, meat)) return yard.Manager->HasDeathHouseUnlocked();
    }
    return false;
}

int MarketController::ItemPrice(ResourceType type) const {
    const ResourceInfo* goods = _setup.marketSettings->Find(type);
    return goods && FindStall(type) ? goods->Cost + SaveFile::Instance().GetProgress(_setup.profitUpgrade) : 0;
}

int MarketController::PriceOf(const ResourceInfo& goods, int amount) const {
    // The player's profit is added once per order, not per item: a cost of 10 with 2 upgrades, an
    // amount of 3 and a profit of 5 make 12 * 3 + 5 = 41.
    return ItemPrice(goods.Type) * amount + SaveFile::Instance().xpData.PlayerProfit;
}

void MarketController::ReportSale(ResourceType type, int money) const {
    SaveFile& save = SaveFile::Instance();
    // Raised before the report below, so the first sale is sent as number 1.
    ++save._marketOrderCounter;
    save.AddProgress(FirstOrderProgress);
    Analytics::ResourceFlow(ResourceFlowType::Source, std::string(NameOf(type)), money, "Market_selling", "Money",
                            ItemFlowReason::Progression);
    Analytics::Design("Order_completed", "Number", std::to_string(save._marketOrderCounter));
    Shared<TutorialProgressEvent>().Invoke(_setup.tutorialOnSell);
}

void MarketController::OnItemAdded() {
    level::Call(_setup.onResourcesAddedProgress);
    OnAmountUpdated.Invoke();
}

void MarketController::OnSpecificItemAdded(level::BackpackItem& item) {
    Shared<StallStockedEvent>().Invoke(item.Type(), 1);
    item.RemoveData();
}

void MarketController::OnProductionUpgrade(bool isBoost) {
    // A toggle that reads the effect's own state: one boost event starts it and the next stops it.
    if (isBoost && _setup.boostEffect) _setup.boostEffect->SetPlaying(!_setup.boostEffect->IsEmitting());
}

}  // namespace economy
