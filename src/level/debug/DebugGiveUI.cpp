/*
 * Runs two pick lists, of which _openList remembers the one that is open. Picking a kind or an
 * amount stores it, and ShowChoice then redraws the choice and closes the list. Giving uses
 * whatever was stored last.
 */
#include "level/debug/DebugGiveUI.h"

#include "core/pops/Pops.h"
#include "core/resources/AllResourcesData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/carrying/BackpackController.h"
#include "level/player/PlayerRefSO.h"

namespace level {

void DebugGiveUI::OnItemClick() {
    Open(_openList == _setup.itemsHolder ? nullptr : _setup.itemsHolder);
}

void DebugGiveUI::OnAmountClick() {
    Open(_openList == _setup.amountsHolder ? nullptr : _setup.amountsHolder);
}

void DebugGiveUI::SelectType(ResourceType type) {
    _type = type;
    ShowChoice();
}

void DebugGiveUI::SelectAmount(int amount) {
    _amount = amount;
    ShowChoice();
}

void DebugGiveUI::OnGiveClick() const {
    Shared<PlayerRefSO>().Object()->Get<IConsumer>().Backpack().AddItem(_type, _amount);
}

void DebugGiveUI::OnCreated() {
    _setup.itemsHolder->SetActive(false);
    _setup.amountsHolder->SetActive(false);
    ShowChoice();
}

void DebugGiveUI::ShowChoice() {
    _setup.itemImage->SetSprite(Shared<AllResourcesData>().IconOf(_type));
    _setup.amountText->SetText(std::to_string(_amount));
    Open(nullptr);
}

void DebugGiveUI::Open(Handle<GameObject> list) {
    // The new list is recorded before the old one starts to close, and the old one is switched off
    // only when its pop-down ends. Null just closes what is open.
    if (const Handle<GameObject> closing = std::exchange(_openList, list)) {
        DoPopDown(*closing).OnComplete([closing] { closing->SetActive(false); });
    }
    if (!list) return;
    list->SetActive(true);
    DoPopUp(*list);
}

}  // namespace level
