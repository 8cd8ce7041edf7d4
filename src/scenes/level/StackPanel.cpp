/*
 * Hangs a one-column panel of goods rows on a sign two units above the hero. `GoodsRow` is handed
 * to the backpack view as its row template, and the panel itself as its background.
 */
#include "scenes/level/StackPanel.h"

#include "level/carrying/BackpackView.h"
#include "scenes/ui/Widgets.h"
#include "units/trader/ResourceInfoView.h"

namespace scenes {
namespace {

constexpr Vec2 kRowSize{140, 56};
// From the top of his hat.
constexpr Vec2 kOnFoot{160, 0};
constexpr Vec2 kOnHorseback{230, 40};

void GoodsRow(GameObject& self) {
    self.Add<UiRect>().SetPlace(UiPlace::Centered(kRowSize));
    const ui::IconAndText amount = ui::Amount(self, {}, "", ui::kHeading.Sized(40));
    self.Add<units::ResourceInfoView>({.icon = amount.icon, .amount = amount.text});
}

}  // namespace

void AddStackPanel(GameObject& hero, level::BackpackController& stack) {
    // 172 wide: the row's 140 plus 16 of padding on each side. The height of 0 is left to the
    // layout, which fits its content.
    GameObject& panel = ui::Panel(ui::Sign(hero, kUp * 2.f), UiPlace::Centered({kRowSize.x + 32, 0}, kOnFoot)).Object();
    panel.Add<Layout>({.columns = Layout::kColumn, .padding = {16, 16, 16, 16}, .fitsContent = true});
    panel.Add<level::BackpackView>({.backpack = stack,
                                    .itemViewTemplate = GoodsRow,
                                    .background = panel,
                                    .onMountPosition = Vec3(kOnHorseback, 0)});
}

}  // namespace scenes
