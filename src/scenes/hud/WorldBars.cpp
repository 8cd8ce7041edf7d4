/*
 * Builds progress displays in the world: a bar, a dial, and a zone on the ground that fills. Each
 * wraps a fillable image in a `FillBar`, which callers drive without knowing its shape.
 */
#include "scenes/hud/WorldBars.h"

#include "core/Layers.h"
#include "scenes/level/GroundCards.h"
#include "scenes/ui/Widgets.h"

namespace scenes {

FillBar& AddFillBar(GameObject& parent, Vec3 position, Sprite icon, ui::Hue hue) {
    Canvas& sign = ui::Sign(parent, position, {140, 30});
    Image& fill = ui::Bar(sign, hue, UiPlace::Fill()).fill;
    // An empty sprite leaves a plain bar. The icon comes after the bar, so it covers the bar's
    // left end.
    if (icon) ui::Icon(sign, std::move(icon), UiPlace::At(anchor::kLeft, {-14, 4}, {60, 60}));
    return sign.Object().Add<FillBar>({.bar = fill});
}

FillBar& AddFillDial(GameObject& parent, Vec3 position, Sprite icon) {
    Canvas& sign = ui::Sign(parent, position);
    return sign.Object().Add<FillBar>({.bar = ui::Dial(sign, std::move(icon), 100).fill});
}

TriggerFillBar& AddStandStillZone(GameObject& parent, Vec3 position, Sprite icon, float size) {
    GameObject& zone = parent.AddChild("Stand-still zone", position);
    const ui::ZoneParts marker = ui::ZoneMarker(zone, std::move(icon), size);
    // Starts empty and fills vertically over the marker's ground.
    Image& fill = ui::Group(marker.ground)
                      .Object()
                      .Add<Image>({.sprite = art::sprites::RoundedBox(),
                                   .tint = ui::kZoneActive,
                                   .fillMode = FillMode::Vertical,
                                   .fillAmount = 0});
    FillBar& bar = marker.canvas.Object().Add<FillBar>({.bar = fill});

    // Takes the same `size` as the marker, so the area that counts matches the one drawn, and the
    // mask lets only the player's layer set it off.
    AddCardTrigger(zone, size, MaskOf(layer::kPlayer));
    return zone.Add<TriggerFillBar>({.fillBar = bar});
}

}  // namespace scenes
