/*
 * Builds a debug picker for handing out goods: one button shows the chosen kind, one the chosen
 * amount, and a third gives them. Both lists lie on a screen of their own, and each button passes
 * its click to the one DebugGiveUI on that screen. The kind and amount buttons must exist first,
 * since its setup takes their image and text.
 */
#include "scenes/level/DebugGive.h"

#include "core/resources/AllResourcesData.h"
#include "level/debug/DebugGiveUI.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"

namespace scenes {
namespace {

using level::DebugGiveUI;

constexpr int kAmounts[] = {1, 10, 50};

void ListGoods(Layout& list, DebugGiveUI& give) {
    for (const ResourceData& resource : Shared<AllResourcesData>().AllResources) {
        // A resource without a template gets no button, so it cannot be chosen here.
        if (!resource.Template) continue;
        ui::RoundButton(list, resource.Icon, UiPlace::Centered({76, 76}))
            .OnClick.Subscribe(&give, [&give, type = resource.ResourceType] { give.SelectType(type); });
    }
}

void ListAmounts(Layout& list, DebugGiveUI& give) {
    for (const int amount : kAmounts) {
        ui::TextButton(list, std::to_string(amount), ui::Hue::Blue, UiPlace::Centered({120, 64}))
            .button.OnClick.Subscribe(&give, [&give, amount] { give.SelectAmount(amount); });
    }
}

}  // namespace

void AddDebugGive(Hud& hud) {
    // Its click does nothing yet, as the picker it opens is made further down and subscribed
    // there.
    Button* kind = hud.AddDebugButton(
        "Kind", [] {}, ResourceIcon(ResourceType::Milk));
    // Null means there is no debug panel. Past this check the panel exists, so the next button is
    // dereferenced at once.
    if (!kind) return;
    Button& amount = *hud.AddDebugButton("1", [] {});

    Canvas& screen = ui::Screen(hud, "Goods to give", ui::order::kCurtain);
    Layout& goods = ui::Grid(screen, 8, {4, 4}, UiPlace::Centered({640, 480}, {0, 220}));
    Layout& amounts = ui::Row(screen, 8, UiPlace::Centered({400, 64}, {0, 220}));
    // Index 1 is the second image found under the button, so the order of the button's images
    // matters here.
    DebugGiveUI& give = screen.Object().Add<DebugGiveUI>({.itemImage = kind->Object().FindAllInChildren<Image>().at(1),
                                                          .amountText = amount.Object().FindInChildren<Text>(),
                                                          .itemsHolder = goods.Object(),
                                                          .amountsHolder = amounts.Object()});
    ListGoods(goods, give);
    ListAmounts(amounts, give);
    kind->OnClick.Subscribe(&give, &DebugGiveUI::OnItemClick);
    amount.OnClick.Subscribe(&give, &DebugGiveUI::OnAmountClick);
    hud.AddDebugButton("Give", [&give] { give.OnGiveClick(); });
}

}  // namespace scenes
