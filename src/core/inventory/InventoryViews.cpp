/*
 * Draws the owned tools as a bar button that opens a timed grid. InventoryView drives both: at
 * creation it builds the grid's views, initialises the two children and then subscribes to clicks,
 * tool use and painting. The children listen for picked tools themselves. That event fires before
 * the one for use, so a new tool's view is already active when it is moved to the bottom.
 */
#include "core/inventory/InventoryViews.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace core {
namespace {

/// Columns and rows. Four tools look better as a block than as a column with a straggler.
glm::ivec2 GridFor(int count, int maxRows) {
    if (count == 4) return {2, 2};
    // The division rounds up: 5 tools with at most 3 rows give (5 - 1) / 3 + 1 = 2 columns and 3
    // rows.
    return {(count - 1) / maxRows + 1, std::min(count, maxRows)};
}

}  // namespace

void InventoryItemView::Construct(InventoryItemsFlags item, const Sprite& icon) {
    _item = item;
    _setup.icon->SetSprite(icon);
}

void AllItemsView::Construct(const InventoryItemsDataHolderSO& tools) {
    for (const auto& [item, data] : tools.Data) {
        auto& view = Instantiate(_setup.itemViewTemplate, &_setup.background->Object()).Get<InventoryItemView>();
        view.Construct(item, data.Icon);
        _items.emplace_back(view);
    }
}

void AllItemsView::Init(InventoryItemsFlags lastUsedItem) {
    Hide();
    // Each view is switched by its own flag, so LayOut can pick out the owned ones even while the
    // grid itself is hidden.
    for (const auto& view : _items) view->Object().SetActive(InventoryHelper::HasItem(view->Item()));
    MoveItemToBottom(lastUsedItem);
    InventoryHelper::ItemPicked().Subscribe(this, &AllItemsView::OnItemPicked);
}

void AllItemsView::Show() {
    Object().SetActive(true);
    LayOut();
}

void AllItemsView::MoveItemToBottom(InventoryItemsFlags item) {
    // The match moves to index 0, which LayOut places at firstPos, and the others keep their
    // order. An item without a view moves nothing.
    std::stable_partition(_items.begin(), _items.end(), [item](const auto& view) { return view->Item() == item; });
    LayOut();
}

Event<>& AllItemsView::OnClick() const {
    return _setup.button->OnClick;
}

void AllItemsView::OnItemPicked(InventoryItemsFlags item) {
    for (const auto& view : _items) {
        if (view->Item() == item) view->Activate();
    }
    LayOut();
}

void AllItemsView::LayOut() {
    std::vector<UiRect*> shown;
    for (const auto& view : _items) {
        if (view->Active()) shown.push_back(&view->Object().Get<UiRect>());
    }
    const glm::ivec2 grid = GridFor(Count(shown), _setup.maxRows);

    const Vec2 single = Object().Get<UiRect>().Size();
    const Vec2 size = single + _setup.step * Vec2(grid - 1) + Vec2(0, _setup.backgroundExtraHeight);
    _setup.background->SetSize(size);
    // Growth goes right and up from the single cell. With two columns and a step of 130 the
    // background is 130 wider, so its middle shifts right by 65 and the left edge stays put.
    _setup.background->SetAnchoredPosition({(size.x - single.x) / 2, size.y / 2});

    for (int k = 0; k < Count(shown); ++k) {
        // Index 4 in a grid of 3 rows is column 1, row 1, so by default it lands at (200, 210).
        // With no tools grid.y is 0, but then the loop does not run and nothing is divided by it.
        shown[k]->SetAnchoredPosition(_setup.firstPos + _setup.step * Vec2(k / grid.y, k % grid.y));
    }
}

void LastUsedItemView::Init(const Sprite& icon) {
    SetIcon(icon);
    Show();
    RefreshArrow();
    InventoryHelper::ItemPicked().Subscribe(this, &LastUsedItemView::OnItemPicked);
}

void LastUsedItemView::SetIcon(const Sprite& icon) {
    _setup.icon->SetSprite(icon);
}

Event<>& LastUsedItemView::OnClick() const {
    return _setup.button->OnClick;
}

void LastUsedItemView::OnItemPicked() {
    RefreshArrow();
    if (_setup.arrow->IsActiveSelf()) DoPopUp(*_setup.arrow);
}

void LastUsedItemView::RefreshArrow() {
    // The picked event fires after the save is updated, so this count includes the new tool.
    const bool hasChoice = InventoryHelper::ItemsAmount() >= kItemsToShowArrow;
    _setup.arrow->SetActive(hasChoice);
    _setup.button->SetInteractable(hasChoice);
}

void InventoryView::OnCreated() {
    _lastUsedItem = InventoryHelper::LastUsedItem();
    _setup.allItemsView->Construct(_setup.dataHolder);
    _setup.allItemsView->Init(_lastUsedItem);
    _setup.lastUsedItemView->Init(IconOf(_lastUsedItem));
    _visible = !InventoryHelper::Empty();
    if (!_visible) _setup.lastUsedItemView->Hide();

    _setup.lastUsedItemView->OnClick().Subscribe(this, &InventoryView::OpenGrid);
    _setup.allItemsView->OnClick().Subscribe(this, &InventoryView::CloseGrid);
    InventoryHelper::ItemUsed().Subscribe(this, &InventoryView::OnItemUsed);
    Shared<OnPaintingChangedEvent>().Subscribe(this, &InventoryView::OnPaintingChanged);
}

void InventoryView::OnItemUsed(InventoryItemsFlags item) {
    if (item == _lastUsedItem) return;

    if (!_visible) {
        _visible = true;
        _setup.lastUsedItemView->Show();
        DoPopUp(_setup.lastUsedItemView->Object());
    }
    _lastUsedItem = item;
    _setup.lastUsedItemView->SetIcon(IconOf(item));
    _setup.allItemsView->MoveItemToBottom(item);
}

void InventoryView::OnPaintingChanged(bool isPainting) {
    _setup.canvasGroup->SetAlpha(isPainting ? 0 : 1);
    _setup.canvasGroup->SetBlocksInput(!isPainting);
}

void InventoryView::OpenGrid() {
    _setup.lastUsedItemView->Hide();
    _setup.allItemsView->Show();
    _pendingClose = Tween::DelayedCall(*this, _setup.allItemsShowDuration, [this] { CloseGrid(); });
}

void InventoryView::CloseGrid() {
    // Needed when a click closes the grid before the timer does. With a duration of 5, a grid
    // opened at 0, clicked shut at 2 and reopened at 4 would otherwise close at 5 instead of 9.
    _pendingClose.Kill();
    _setup.lastUsedItemView->Show();
    _setup.allItemsView->Hide();
}

Sprite InventoryView::IconOf(InventoryItemsFlags item) const {
    // A tool that the data does not list gets a default sprite.
    return _setup.dataHolder.Data.ValueOr(item, {}).Icon;
}

}  // namespace core
