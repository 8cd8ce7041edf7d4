/*
 * Keeps one row per kind of goods in step with the stack, and shows the panel only while the stack
 * holds more items than its capacity. The stack's events drive both: an added or removed item
 * first refreshes the row of its kind, then the panel's visibility. Mounting only slides the panel
 * between two places.
 */
#include "level/carrying/BackpackView.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/resources/AllResourcesData.h"
#include "core/save/SaveFile.h"
#include "level/carrying/BackpackController.h"
#include "units/trader/ResourceInfoView.h"

namespace level {

void BackpackView::OnCreated() {
    _setup.backpack->OnItemAdded.Subscribe(this, &BackpackView::OnItemAdded);
    _setup.backpack->OnItemRemoved.Subscribe(this, &BackpackView::OnItemRemoved);
    Shared<PlayerMountEvent>().Subscribe(this, &BackpackView::OnMount);
    for (const auto& [type, count] : SaveFile::Instance().playerBackpack()) UpdateRow(type, count);
    _defaultPosition = Object().LocalPosition();
    Object().SetActive(false);
}

void BackpackView::OnItemAdded() {
    // Relies on the stack having put the new item last before it raises the event.
    const ResourceType type = _setup.backpack->Items().back()->Type();
    UpdateRow(type, _setup.backpack->GetAmount(type));
    UpdateVisibility();
}

void BackpackView::OnItemRemoved(ResourceType type) {
    // Looks the kind up first, because `UpdateRow` would create a row for a kind that has none.
    if (_views.Find(type)) UpdateRow(type, _setup.backpack->GetAmount(type));
    UpdateVisibility();
}

void BackpackView::OnMount(bool mounted) {
    _move.Kill();
    _move = Object().LocalMoveTo(mounted ? _setup.onMountPosition : _defaultPosition, _setup.moveDuration);
}

void BackpackView::UpdateRow(ResourceType type, int amount) {
    Handle<units::ResourceInfoView>& row = _views[type];
    if (!row)
        row = Instantiate(_setup.itemViewTemplate, _setup.background.Get()).FindInChildren<units::ResourceInfoView>();
    row->Init(type, Shared<AllResourcesData>().IconOf(type), amount);
    // An emptied row is hidden but stays in `_views`, so the next item of its kind shows it again.
    if (amount == 0) return row->Hide();
    if (!row->Visible()) row->Show();
}

void BackpackView::UpdateVisibility() {
    const bool overflows = Count(_setup.backpack->Items()) > _setup.backpack->Capacity();
    // Stores the new state and compares it with the old, so the pops run only on a change: with a
    // capacity of 10, the 11th item opens the panel and the 12th does nothing.
    if (overflows == std::exchange(_visible, overflows)) return;
    if (overflows) {
        Object().SetActive(true);
        DoPopUp(Object());
    } else {
        DoPopDown(Object()).OnComplete([this] { Object().SetActive(false); });
    }
}

}  // namespace level
