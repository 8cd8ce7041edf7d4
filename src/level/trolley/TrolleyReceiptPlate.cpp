/*
 * Takes goods from the backpack one for each call, counts them in the save, and sends the trolley
 * off when goods, money and population suffice. Activating the plate opens the delivery and
 * leaving it closes it. An item is counted as it leaves the backpack; its OnRemoved event then
 * refreshes the texts and may complete the receipt. Each way to departure goes through
 * CheckForCompletion.
 */
#include "level/trolley/TrolleyReceiptPlate.h"

#include "core/common/NumberText.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/tuning/TownSettings.h"
#include "engine/ui/Text.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/ActivationPlate.h"
#include "level/trolley/Trolley.h"

namespace level {
namespace {

// Needs the record that OnCreated puts into the save. It returns the saved list itself, so changes
// to it are changes to the save.
std::vector<TrolleyReceiptItem>& Deliveries() {
    return SaveFile::Instance().trolleyReceipt()->ItemsDropped;
}

TrolleyReceiptItem* FindDelivery(ResourceType type) {
    for (TrolleyReceiptItem& delivery : Deliveries()) {
        if (delivery.Type == type) return &delivery;
    }
    return nullptr;
}

int Delivered(ResourceType type) {
    const TrolleyReceiptItem* delivery = FindDelivery(type);
    return delivery ? delivery->Amount : 0;
}

void CountDelivery(ResourceType type) {
    // Adding may move the list's items in memory, so the entry is looked up again rather than held
    // by pointer.
    if (!FindDelivery(type)) Deliveries().push_back({.Type = type});
    ++FindDelivery(type)->Amount;
}

std::string OutOf(int have, int need) {
    return PrettifyNumber(have) + "/" + PrettifyNumber(need);
}

}  // namespace

bool TrolleyReceiptPlate::MoveToWarehouse(IConsumer& consumer) {
    if (CheckForCompletion()) return false;
    BackpackController& stack = consumer.Backpack();
    // Searches from the back of the stack and skips what the receipt does not need. With A, B, C
    // in the stack and only A and B wanted, B goes first.
    const auto needed = std::find_if(stack.Items().rbegin(), stack.Items().rend(),
                                     [this](const Handle<BackpackItem>& item) { return IsNeeded(item->Type()); });
    if (needed == stack.Items().rend()) return false;

    BackpackItem& item = **needed;
    // Counted before it lands, so that the next call sees it. If 3 are wanted and the third is
    // still in flight, no fourth is taken.
    CountDelivery(item.Type());
    item.OnRemoved.Subscribe(this, &TrolleyReceiptPlate::OnDelivered);
    item.Remove(stack, {.position = _setup.itemDropTr->Position(),
                        .rotation = _setup.itemDropTr->Rotation(),
                        .destroyAtFinish = true});
    item.RemoveData();
    stack.RemoveSpaces();
    OnItemAdded.Invoke();
    return true;
}

void TrolleyReceiptPlate::OnCreated() {
    // An existing record is kept, so earlier deliveries still count. This must come before
    // Refresh, which reads it.
    if (auto& saved = SaveFile::Instance().trolleyReceipt(); !saved) saved = std::make_shared<TrolleyReceiptSaveData>();
    _setup.activationPlate->OnActivated.Subscribe(this, &TrolleyReceiptPlate::OnActivated);
    _setup.activationPlate->OnLeaved.Subscribe(this, [this] { _canDropItems = false; });
    Shared<MoneySO>().OnValueChanged.Subscribe(this, &TrolleyReceiptPlate::Refresh);
    Shared<OnBuildingReceiptUpdatedEvent>().Subscribe(this, &TrolleyReceiptPlate::Refresh);
    Refresh();
}

void TrolleyReceiptPlate::OnActivated() {
    _canDropItems = true;
    // The shake answers a player who still lacks something; the delivery is open all the same.
    if (!CheckForCompletion()) _shake.Play(*_setup.canvas);
}

void TrolleyReceiptPlate::OnDelivered() {
    Refresh();
    // The player who stands on the plate with all that it asks for is not made to step off and on again.
    if (_canDropItems) CheckForCompletion();
}

// True means that the trolley is leaving, whether set off now or before, so a repeated call does
// not pay twice.
bool TrolleyReceiptPlate::CheckForCompletion() {
    Trolley& trolley = *_setup.trolley;
    if (trolley.IsBoarded()) return true;
    if (Shared<MoneySO>().Value() < trolley.GetCost() || Population() < RequiredPopulation()) return false;
    for (const ReceiptItems& goods : _setup.trolleyReceipt->Items) {
        // Every line must be full: with 5 of 5 and 2 of 3 delivered, the trolley stays.
        if (Delivered(goods.Type) < goods.Amount) return false;
    }
    _setup.activationPlate->CanActivate = false;
    trolley.PayAndSeat();
    return true;
}

bool TrolleyReceiptPlate::IsNeeded(ResourceType type) const {
    for (const ReceiptItems& goods : _setup.trolleyReceipt->Items) {
        if (goods.Type == type) return Delivered(type) < goods.Amount;
    }
    return false;
}

int TrolleyReceiptPlate::Population() const {
    return _setup.buildingReceipts ? _setup.buildingReceipts->GetCurrentPopulation() : 0;
}

int TrolleyReceiptPlate::RequiredPopulation() const {
    // Without a town both population figures are 0, so that condition is met.
    if (!_setup.buildingReceipts) return 0;
    const TrolleyReceiptSO& receipt = *_setup.trolleyReceipt;
    return receipt.MaxPopulation ? _setup.buildingReceipts->GetMaxPopulation() : receipt.Population;
}

void TrolleyReceiptPlate::Refresh() {
    _setup.moneyText->SetText(OutOf(Shared<MoneySO>().Value(), _setup.trolley->GetCost()));
    if (_setup.populationText) _setup.populationText->SetText(OutOf(Population(), RequiredPopulation()));
    for (int i = 0; i < Count(_setup.lines); ++i) {
        // Lines and receipt items are paired by index, so the receipt needs at least as many items
        // as there are lines.
        const ReceiptItems& goods = _setup.trolleyReceipt->Items.at(i);
        _setup.lines[i]->SetText(OutOf(Delivered(goods.Type), goods.Amount));
    }
}

}  // namespace level
