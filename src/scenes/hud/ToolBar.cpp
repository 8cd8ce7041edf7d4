/*
 * Builds the tool bar: a button for the last-used tool and a grid of all tools, both handed to one
 * `InventoryView` with the list of tools and their icons. The builders only lay out empty icons
 * and wire the views together.
 */
#include "scenes/hud/ToolBar.h"

#include "core/inventory/InventoryViews.h"
#include "engine/ui/UiSystem.h"
#include "level/visuals/PlainSight.h"
#include "scenes/hud/Icons.h"

namespace scenes {
namespace {

InventoryItemsDataHolderSO AllTools() {
    InventoryItemsDataHolderSO tools;
    for (const InventoryItemsFlags tool : AllValues<InventoryItemsFlags>()) {
        // `None` is an enumerator but not a tool, and `ToolIcon` throws for a kind that has no
        // matching good.
        if (tool != InventoryItemsFlags::None) tools.Data[tool] = {ToolIcon(tool)};
    }
    return tools;
}

// A template that `AllItemsView` receives as a function. The card is added before the icon, so
// that the icon lies on top of it.
void ToolCell(GameObject& self) {
    self.Add<UiRect>().SetPlace(UiPlace::At(anchor::kBottomLeft, {0, 0}, {108, 116}));
    ui::Card(self, UiPlace::Fill());
    self.Add<InventoryItemView>({.icon = ui::Icon(self, {}, 98)});
}

LastUsedItemView& AddLastUsedButton(ui::Parent bar) {
    Image& panel = ui::Panel(bar, UiPlace::Centered({100, 104}));
    Image& icon = ui::Icon(panel, {}, 68, {0, 2});
    Image& arrow = ui::Icon(panel, art::sprites::Chevron(), UiPlace::At(anchor::kTop, {0, 8}, {40, 40}));
    Button& button = panel.Object().Add<Button>({.greysOut = false});
    return panel.Object().Add<LastUsedItemView>({.icon = icon, .button = button, .arrow = arrow.Object()});
}

AllItemsView& AddGrid(ui::Parent bar) {
    GameObject& grid = ui::Group(bar, UiPlace::Centered({140, 153})).Object();
    // Shrinks cells and background together: a cell of 108 by 116 shows at about 78 by 84.
    grid.SetLocalScale(0.72f);
    // Has no size of its own yet; its frame is passed to `AllItemsView` along with the button on
    // it.
    Image& background = ui::Panel(grid, UiPlace::At(anchor::kBottom, {0, 0}, {0, 0}));
    return grid.Add<AllItemsView>({.itemViewTemplate = ToolCell,
                                   .button = background.Object().Add<Button>({.pressedScale = 1}),
                                   .background = background.Frame()});
}

}  // namespace

void BuildToolBar(ui::Parent screen) {
    // The outer group lets a plate show through, the inner one shows the bar once the player has a tool.
    CanvasGroup& place = ui::FadingGroup(screen, UiPlace::At(anchor::kBottomLeft, {66, 330}, {100, 104}));
    CanvasGroup& bar = ui::FadingGroup(place, UiPlace::Fill());
    place.Object().Add<level::GiveWayToGround>({.piece = bar.Object().Get<UiRect>(), .group = place});
    Shared<UiSystem>().KeepSignsOff(bar.Object().Get<UiRect>());
    // Initialisers in braces run in the order written, so the button joins the bar before the
    // grid, and the grid lies over it where they meet.
    bar.Object().Add<InventoryView>({.lastUsedItemView = AddLastUsedButton(bar),
                                     .allItemsView = AddGrid(bar),
                                     .dataHolder = AllTools(),
                                     .canvasGroup = bar});
}

}  // namespace scenes
