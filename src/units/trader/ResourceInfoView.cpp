/*
 * Fills a row with its icon and number and animates it in and out. The visible flag changes at the
 * call, not when the animation ends.
 */
#include "units/trader/ResourceInfoView.h"

#include "core/pops/Pops.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace units {

void ResourceInfoView::Init(core::ResourceType resourceType, Sprite icon, int amount) {
    _resourceType = resourceType;
    SetIcon(std::move(icon));
    SetAmount(amount);
}

void ResourceInfoView::SetIcon(Sprite icon) {
    _setup.icon->SetSprite(std::move(icon));
}

void ResourceInfoView::SetAmount(int amount) {
    _setup.amount->SetText(std::to_string(amount));
}

void ResourceInfoView::Show() {
    _visible = true;
    Object().SetActive(true);
    // A pop down still running would otherwise switch the row off again at its end.
    Object().KillTweens();
    DoPulse(Object(), {.target = kOne});
}

void ResourceInfoView::Hide() {
    _visible = false;
    Object().KillTweens();
    DoPopDown(Object()).OnComplete([this] { Object().SetActive(false); });
}

}  // namespace units
