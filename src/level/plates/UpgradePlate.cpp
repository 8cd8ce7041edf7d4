/*
 * Sells a module's next step: it shows the price, lets the activation plate fill only when the
 * money suffices, and runs the purchase when the plate activates. `Init` connects the events once
 * and redraws for the current level, so it is called again after each step. A purchase flies coins
 * first and then checks the balance, takes the money, unlocks the step and redraws. The coins are
 * just for show; the balance changes in `Take` alone.
 */
#include "level/plates/UpgradePlate.h"

#include "core/analytics/Analytics.h"
#include "core/common/NumberText.h"
#include "core/currencies/Currencies.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/sound/Sounds.h"
#include "core/tuning/ProgressLists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/money/MoneyItem.h"
#include "level/plates/ActivationPlate.h"
#include "level/plates/UpgradeModule.h"
#include "level/player/PlayerRefSO.h"
#include "platform/Haptics.h"

namespace level {
namespace {

constexpr Color kUnaffordableTint = Rgb(0x9A948C);
constexpr int kCoinsPerSpeedUp = 5;
constexpr float kCoinSpeedUp = 0.9f;

}  // namespace

const std::string& UpgradePlate::Progress() const {
    return Module().Progress();
}

bool UpgradePlate::HasUnlocked() const {
    return Module().HasUnlocked();
}

bool UpgradePlate::HasCondition() const {
    return Module().HasCondition();
}

std::optional<int> UpgradePlate::NextPrice() const {
    const PriceItem* item = _setup.priceList->GetItem(Progress());
    const int level = Module().GetProgress();
    // The progress count is the index of the next cost. With three costs, counts 0 to 2 have a
    // price and count 3 has none, which means sold out. A key missing from the list has no price
    // either.
    if (!item || level < 0 || level >= Count(item->Costs)) return std::nullopt;
    return item->Costs[level];
}

void UpgradePlate::Init(bool instant) {
    Connect();
    const std::optional<int> price = NextPrice();
    if (!price) {
        GameObject& tag = _setup.activationPlate->Object();
        if (instant) return tag.SetActive(false);
        // Deactivated after the pop, as the tag would otherwise vanish before the animation could
        // be seen.
        DoPopDown(tag).OnComplete([&tag] { tag.SetActive(false); });
        return;
    }
    if (HasUnlocked() && _setup.upgradePosition) Object().SetLocalPosition(*_setup.upgradePosition);
    _setup.upgradeIcon->SetActive(HasUnlocked());
    _setup.cost->SetText(PrettifyNumber(*price));
    ShowMoneyState();
}

void UpgradePlate::TryUpgrade() {
    const std::optional<int> price = NextPrice();
    // `_isUpgrading` keeps a second activation from starting another purchase while the coins are
    // in the air.
    if (_isUpgrading || !price || Shared<MoneySO>().Value() < *price) return;
    _isUpgrading = true;
    Module().StartRoutine(Purchase(*price));  // The plate itself may be hidden before the coins have landed.
}

void UpgradePlate::Connect() {
    // `Init` runs many times, and a repeated subscription would call the handlers more than once
    // per event.
    if (std::exchange(_isInit, true)) return;
    ShowName();
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &UpgradePlate::ShowName);
    Shared<MoneySO>().OnValueChanged.Subscribe(this, &UpgradePlate::ShowMoneyState);
    _setup.activationPlate->OnEntered.Subscribe(this, &UpgradePlate::ShowMoneyState);
    _setup.activationPlate->OnActivationStarted.Subscribe(this, &UpgradePlate::ShakeIfShort);
    _setup.activationPlate->OnActivated.Subscribe(this, &UpgradePlate::TryUpgrade);
    Module().OnUpgraded.Subscribe(this, [this] { OnUpgraded.Invoke(); });
}

void UpgradePlate::ShowName() {
    if (!_setup.name || !_setup.upgradePlateNamesList) return;
    const std::string english = _setup.upgradePlateNamesList->GetName(Progress());
    _setup.name->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(english, true));
    _setup.name->Object().SetActive(!english.empty());
}

void UpgradePlate::ShowMoneyState() {
    const std::optional<int> price = NextPrice();
    if (!price) return;
    const int money = Shared<MoneySO>().Value();
    const bool affordable = money >= *price;
    _setup.activationPlate->CanActivate = affordable;
    // With 50 in hand and a price of 200 the bar fills red to 0.25. An affordable price or an
    // empty purse gives 0, which also restores the default tint.
    _setup.activationPlate->SetCustomFill(affordable || money <= 0 ? 0 : float(money) / float(*price));
    _setup.moneyIcon->SetTint(affordable ? kWhite : kUnaffordableTint);
}

void UpgradePlate::ShakeIfShort() {
    // With no price left the comparison is against 0, so a purse that is not negative causes no
    // shake.
    if (Shared<MoneySO>().Value() < NextPrice().value_or(0)) _shake.Play(*_setup.canvas);
}

Routine UpgradePlate::Purchase(int cost) {
    co_await FlyCoins();
    // Money spent elsewhere while the coins flew must not leave the balance below nothing.
    if (Shared<MoneySO>().Value() < cost) {
        // Nothing has been taken yet, so giving up only needs the flag cleared and the tag
        // redrawn.
        _isUpgrading = false;
        ShowMoneyState();
        co_return;
    }
    Sounds::Play(SoundType::Buy);
    Shared<MoneySO>().Take(cost);
    ReportSpending(cost);
    Module().Unlock();
    // Comes after `Unlock`, because the price to show depends on the raised count.
    Init(false);
    _isUpgrading = false;
    Shared<platform::Haptics>().Play();
}

Routine UpgradePlate::FlyCoins() {
    const Handle<GameObject> player = Shared<PlayerRefSO>().Object();
    std::vector<Handle<BackpackItem>> coins;
    float rate = _setup.dropRate;
    for (int i = 0; i < _setup.dropMoneyAmount; ++i) {
        MoneyItem& coin = MakeItem(_setup.moneyItem, player->Position() + kUp).Object().Get<MoneyItem>();
        coins.emplace_back(coin);
        coin.DropTo(Position());
        coin.DestroyOnMoveComplete();
        Sounds::Play(SoundType::Drop, Sounds::RunPitch(i));
        co_await Seconds(rate);
        // Shortens the wait after coins 0, 5, 10 and so on: the first wait is the full rate, the
        // next five 0.9 of it, then five at 0.81.
        if (i % kCoinsPerSpeedUp == 0) rate *= kCoinSpeedUp;
    }
    // A coin is destroyed when it lands, so an empty handle counts as landed.
    const auto isFlying = [](const Handle<BackpackItem>& coin) { return coin && coin->Moving(); };
    // Goes on when at most one coin is still flying, so one straggler does not hold up the
    // purchase.
    co_await Until([&] { return std::count_if(coins.begin(), coins.end(), isFlying) <= 1; });
}

void UpgradePlate::ReportSpending(int cost) const {
    constexpr std::string_view kKind = "UpgradePlate";
    std::string name = Object().Name();
    // An object called "UpgradePlate Big Barn" is reported as "BigBarn". The kind is cut out
    // before the spaces go, so it must be written as one word to be found.
    if (const std::size_t at = name.find(kKind); at != std::string::npos) name.erase(at, kKind.size());
    std::erase(name, ' ');
    Analytics::MoneySpent(name);
    Analytics::ResourceFlow(ResourceFlowType::Sink, name, cost, "Upgrade", "Money", ItemFlowReason::Progression);
}

}  // namespace level
