/*
 * Draws the question afresh on each late frame, so the cover comes and goes with what the store is
 * asking, and both buttons hand the answer straight back to that store.
 */
#include "ads/shop/DesktopStoreView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopStore.h"

namespace ads {

void DesktopStoreView::OnCreated() {
    _setup.confirmButton->OnClick.Subscribe(_setup.store, &platform::DesktopStore::Confirm);
    _setup.declineButton->OnClick.Subscribe(_setup.store, &platform::DesktopStore::Decline);
    Render();
}

void DesktopStoreView::Render() {
    const platform::StoreProduct* asking = _setup.store->Asking();
    _setup.cover->SetActive(asking != nullptr);
    if (asking) _setup.price->SetText(asking->priceText);
}

}  // namespace ads
