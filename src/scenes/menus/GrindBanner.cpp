/*
 * Builds the popup that invites the player to the grind level: an icon, a localized title and
 * text, and one green button. Only the layout is done here; the finished group and button go to
 * GrindLevelBanner at the end.
 */
#include "core/localisation/TextLocalizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "meta/map/GrindLevelBanner.h"
#include "scenes/menus/Menus.h"
#include "scenes/ui/Widgets.h"

namespace scenes {

void BuildGrindBanner(GameObject& root) {
    Canvas& screen = ui::Screen(root, "Grind banner", ui::order::kPopup);
    GameObject& banner = ui::Group(screen).Object();
    banner.SetName("Grind banner");
    // Sits above the window in the tree, so whatever is done to this group covers title, text and
    // button together.
    CanvasGroup& group = banner.Add<CanvasGroup>();

    const ui::WindowParts window = ui::Window(banner, "", {600, 520});
    Localize(window.title, "grind.title");
    ui::Icon(window.body, art::sprites::Map(), UiPlace::At(anchor::kTop, {0, -95}, {130, 130}));
    Localize(ui::Label(window.body, "", ui::kParagraph.Sized(30), UiPlace::At(anchor::kTop, {0, -232}, {520, 120})),
             "grind.invitation");
    const ui::ButtonParts go =
        ui::TextButton(window.body, "", ui::Hue::Green, UiPlace::At(anchor::kBottom, {0, 60}, ui::kButtonSize));
    Localize(go.text, "grind.to_the_map");
    banner.Add<meta::GrindLevelBanner>({.canvasGroup = group, .button = go.button});
}

}  // namespace scenes
