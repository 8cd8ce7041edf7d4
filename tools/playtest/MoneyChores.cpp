/*
 * Turns money into errands: what to buy now and which takings are worth collecting. Both chores
 * rest on ShoppingList, which gathers offers from plates, trolleys and the upgrade menu, drops
 * those that are too dear or would delay the quest's goal, and sorts the rest by price. A purchase
 * counts as made when the progress under its key in the save rises above the value noted when the
 * errand was built.
 */
#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "economy/market/MoneyStack.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "level/plates/ActivationPlate.h"
#include "level/plates/UpgradeModule.h"
#include "level/plates/UpgradePlate.h"
#include "level/trolley/Trolley.h"
#include "meta/upgrades/UpgradeButton.h"
#include "meta/upgrades/UpgradeUI.h"
#include "playtest/Chores.h"
#include "progression/quests/Quest.h"

namespace tools {
namespace {

using namespace core;

/// While he saves up for a quest, he still buys what costs no more than this share of it.
constexpr float kPettyShare = 0.1f;
constexpr float kWaitForButton = 2;

// Keeps the price beside the errand, because the list is filtered and sorted by it; the progress
// key is read from the errand.
struct Offer {
    int price = 0;
    Errand errand;
};

int Money() {
    return Shared<MoneySO>().Value();
}

int Progress(const std::string& key) {
    return SaveFile::Instance().GetProgress(key);
}

/// Of the ranch being played, which on the grind level is not the level of the save.
const TuningAssets& RanchTuning() {
    return Shared<Tuning>().Ranch(Shared<Scenes>().ActiveName());
}

// The common part of a purchase, without a place or an act, which the callers add. With a progress
// of 2 now, it is done at 3.
Errand Purchase(const std::string& key) {
    return {.name = "buy " + key, .isDone = [key, had = Progress(key)] { return Progress(key) > had; }, .key = key};
}

/// A plate serves once for each visit, so whoever already stands on it steps off first.
Errand PurchaseAt(const GameObject& thing, const std::string& key) {
    const Handle<level::ActivationPlate> plate = thing.FindInChildren<level::ActivationPlate>();
    Errand errand = Purchase(key);
    errand.place = plate->Object();
    // The test and the patience are copied, as the local errand is gone when this runs; a patience
    // set later would not be seen here.
    errand.act = [plate, isDone = errand.isDone, patience = errand.patience](Hands& hands) {
        // Waits first, since arriving may be enough to buy. Only when that fails does he step 3
        // away from the plate and come back.
        if (hands.WaitUntil(isDone, patience)) return;
        const Vec3 spot = plate->Position();
        hands.WalkTo([=] { return spot - kForward * 3.f; }, 0.3f, patience);
        hands.WalkTo([=] { return spot; }, 0.3f, patience);
    };
    return errand;
}

/// Drags the list until the button is at its middle, or as near as the list goes.
void ScrollTo(const Button& button, Hands& hands) {
    constexpr int kDragFrames = 20;
    const Vec2 middle = button.Object().FindInParents<ScrollView>()->ScreenPoint();
    // With the middle at 400 and the button at 700 the way is -300, so the finger moves from 400
    // to 100 in 20 steps of 15, without going sideways.
    const Vec2 way{0, middle.y - button.ScreenPoint().y};
    Shared<Input>().Press(middle);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        hands.Wait(Hands::kFrame);
        Shared<Input>().Drag(middle + way * float(frame) / float(kDragFrames));
    }
    // Holds the finger still for a moment, so that the touch does not end in mid-motion.
    hands.Wait(0.2f);
    hands.Lift();
}

Errand PurchaseInMenu(Handle<meta::UpgradeUI> menu, Handle<meta::UpgradeItemUI> row) {
    Errand errand = Purchase(row->Progress());
    errand.act = [=](Hands& hands) {
        if (!hands.Tap(menu->OpenButton(), kWaitForButton)) return;
        hands.Wait(1);
        // An inactive row means that another tab is showing, so its own tab is opened first.
        if (!row->Object().IsActive()) hands.Tap(menu->TabButtonOf(*row), kWaitForButton);
        Button& buy = row->Buttons().BuyButton();
        // The button gets a moment to become reachable before the list is dragged.
        if (!hands.WaitUntil([&] { return buy.IsReachable(); }, 1)) ScrollTo(buy, hands);
        hands.Tap(buy, kWaitForButton);
    };
    return errand;
}

void AddMenuOffers(const Survey& ranch, std::vector<Offer>& offers) {
    const Handle<meta::UpgradeUI> menu = Shared<meta::UpgradeUIRefSO>().Instance();
    if (!menu || !menu->IsUnlocked()) return;
    for (meta::UpgradeItemUI* row : menu->Object().FindAllInChildren<meta::UpgradeItemUI>()) {
        const std::vector<int>& costs = RanchTuning().Get<PriceListSO>().GetItem(row->Progress())->Costs;
        const int level = Progress(row->Progress());
        const bool isAsked = row->Progress() == ranch.guidance.key;
        // The progress is the index of the next price: with costs of 50, 120 and 300, level 1
        // costs 120 and level 3 has nothing left to buy. The upgrade that the quest asks for is
        // listed even when he cannot afford it, because ShoppingList needs its price as the goal.
        if (level < Count(costs) && (isAsked || row->CanAffordByMoney())) {
            offers.push_back({costs[level], PurchaseInMenu(menu, row)});
        }
    }
}

bool IsForLaterQuest(const std::string& key, const Survey& ranch) {
    if (key == ranch.guidance.key || ranch.guidance.step.empty()) return false;
    // Matches a key that any quest step has as its condition; the current step's key was ruled out
    // above.
    return Shared<progression::QuestListSO>().FindQuestAndQuestDataByCondition(key).step != nullptr;
}

/// All that is on sale and not ruled out by what he saves up for, cheapest first.
std::vector<Offer> ShoppingList(const Survey& ranch, int funds) {
    std::vector<Offer> offers;
    for (const level::UpgradePlate* plate : ranch.All<level::UpgradePlate>()) {
        // Offers that he cannot afford are still collected, since one of them may set the goal.
        // HaveUpgrades is asked before NextPrice is dereferenced.
        if (!plate->HasCondition() || !plate->HaveUpgrades() || plate->IsUpgrading()) continue;
        offers.push_back({*plate->NextPrice(), PurchaseAt(plate->Object(), plate->Progress())});
    }
    for (const level::Trolley* trolley : ranch.All<level::Trolley>()) {
        const level::UpgradeModule& module = *trolley->Object().FindInParents<level::UpgradeModule>();
        const bool isTime = ranch.guidance.key.empty() || ranch.guidance.key == module.Progress();
        if (isTime && module.HasCondition() && !trolley->IsBoarded()) {
            offers.push_back({trolley->GetCost(), PurchaseAt(trolley->Object(), module.Progress())});
        }
    }
    AddMenuOffers(ranch, offers);

    // Stays 0 when the quest's key is not on sale, and then nothing affordable is held back for
    // it.
    int goal = 0;
    for (const Offer& offer : offers) {
        if (offer.errand.key == ranch.guidance.key) goal = offer.price;
    }
    std::erase_if(offers, [&](const Offer& offer) {
        const bool isPetty = float(offer.price) <= kPettyShare * float(goal);
        // With a goal of 1000 and funds of 1050, an offer at 40 leaves enough, one at 80 leaves
        // too little but is petty, and one at 120 is dropped.
        const bool delaysGoal = offer.errand.key != ranch.guidance.key && funds - offer.price < goal && !isPetty;
        return offer.price > funds || delaysGoal || (!ranch.buysAhead && IsForLaterQuest(offer.errand.key, ranch));
    });
    // Offers of equal price keep their order: plates, then trolleys, then the menu.
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
    return offers;
}

}  // namespace

void CollectTakings(const Survey& ranch, Errands& errands) {
    for (const Handle<economy::MoneyStack> takings : ranch.All<economy::MoneyStack>()) {
        const int amount = takings->SavedStack();
        const bool isAsked = ranch.guidance.PointsAt(takings->Object());
        // Tries the shopping list as if this stack were already in hand: with 40 held and 30 lying
        // here, an offer at 60 makes the walk worthwhile. Each stack is judged on its own, and one
        // that the step points at is collected regardless.
        if (amount == 0 || (!isAsked && ShoppingList(ranch, Money() + amount).empty())) continue;
        errands.push_back({.name = "collect takings", .place = takings->Object(), .isDone = [had = Money()] {
                               return Money() > had;
                           }});
    }
}

void Buy(const Survey& ranch, Errands& errands) {
    // The list is a temporary of this loop, so the errands are moved out of it, cheapest first.
    for (Offer& offer : ShoppingList(ranch, Money())) errands.push_back(std::move(offer.errand));
}

}  // namespace tools
