#pragma once

#include "core/inventory/InventoryHelper.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class UiRect;
}  // namespace engine

namespace core {

struct InventoryItemData {
    Sprite Icon;
};

/// The tools that the HUD can show, in the order of its grid.
struct InventoryItemsDataHolderSO {
    OrderedMap<InventoryItemsFlags, InventoryItemData> Data;
};

/// One tool's icon in the grid. It is on show exactly while the tool is owned.
class InventoryItemView final : public Component {
public:
    struct Setup {
        Handle<Image> icon;
    };

    explicit InventoryItemView(Setup setup) : _setup(std::move(setup)) {}

    void Construct(InventoryItemsFlags item, const Sprite& icon);
    InventoryItemsFlags Item() const { return _item; }
    bool Active() const { return Object().IsActiveSelf(); }
    void Activate() { Object().SetActive(true); }

private:
    Setup _setup;
    InventoryItemsFlags _item{};
};

/// The grid of every owned tool. It fills column by column from the bottom left, where the last-used tool stands, and
/// grows from its own rectangle, which is the size of a grid of one.
class AllItemsView final : public Component {
public:
    struct Setup {
        Prefab itemViewTemplate;
        Handle<Button> button;
        Handle<UiRect> background;  ///< Anchored at the middle of the bottom edge.
        int maxRows = 3;
        Vec2 firstPos{70, 80};
        Vec2 step{130, 130};
        float backgroundExtraHeight = 3;
    };

    explicit AllItemsView(Setup setup) : _setup(std::move(setup)) {}

    void Construct(const InventoryItemsDataHolderSO& tools);
    void Init(InventoryItemsFlags lastUsedItem);
    void Show();
    void Hide() { Object().SetActive(false); }
    void MoveItemToBottom(InventoryItemsFlags item);
    Event<>& OnClick() const;

private:
    void OnItemPicked(InventoryItemsFlags item);
    void LayOut();

    Setup _setup;
    std::vector<Handle<InventoryItemView>> _items;
};

/// The tool bar's button. It shows the last-used tool, and opens the grid once there is a second tool to see.
class LastUsedItemView final : public Component {
public:
    static constexpr int kItemsToShowArrow = 2;

    struct Setup {
        Handle<Image> icon;
        Handle<Button> button;
        Handle<GameObject> arrow;
    };

    explicit LastUsedItemView(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Sprite& icon);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void SetIcon(const Sprite& icon);
    Event<>& OnClick() const;

private:
    void OnItemPicked();
    void RefreshArrow();

    Setup _setup;
};

/// The HUD's tool bar. It appears with the first tool, and keeps out of the way while the player paints.
class InventoryView final : public Component {
public:
    struct Setup {
        Handle<LastUsedItemView> lastUsedItemView;
        Handle<AllItemsView> allItemsView;
        InventoryItemsDataHolderSO dataHolder;
        Handle<CanvasGroup> canvasGroup;
        float allItemsShowDuration = 5;
    };

    explicit InventoryView(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnItemUsed(InventoryItemsFlags item);
    void OnPaintingChanged(bool isPainting);
    void OpenGrid();
    void CloseGrid();
    Sprite IconOf(InventoryItemsFlags item) const;

    Setup _setup;
    InventoryItemsFlags _lastUsedItem{};
    Tween _pendingClose;
    bool _visible = true;
};

}  // namespace core
