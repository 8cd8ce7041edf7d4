/*
 * Builds the house part by part and keeps two tallies. The list of disabled parts loses one as
 * soon as a plank sets off for it, while the save gains it only when the plank's OnRemoved
 * arrives. A part whose plank was still flying when the game closed is therefore missing again on
 * loading.
 */
#include "economy/house/House.h"

#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/widgets/FeedbackBanner.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/piles/Warehouse.h"
#include "level/plates/UpgradeModule.h"
#include "level/player/Player.h"

namespace economy {
namespace {

constexpr float kBannerDelay = 3;
constexpr float kPlankHop = 0.01f;

level::BackpackController& PlayerStack() {
    return Shared<level::PlayerRefSO>().Instance()->Backpack();
}

std::vector<int>& BuiltParts() {
    return SaveFile::Instance()._houseParts();
}

void OfferFeedback() {
    if (const Handle<FeedbackBanner> banner = Shared<FeedbackBannerRefSO>().Instance()) banner->Show();
}

}  // namespace

// Counts from the save, so planks in flight are still included: with 10 parts, 6 built and 1 on
// its way, this gives 4 while the disabled list holds 3.
int House::GetPlanksAmount() const {
    int missing = 0;
    for (int i = 0; i < Count(_setup.parts); ++i) missing += !Contains(BuiltParts(), i);
    return missing;
}

GameObject* House::GetClosestPart(Vec3 position) const {
    const auto distance = [position](const Handle<GameObject>& part) { return DistanceXZ(part->Position(), position); };
    // An empty list yields end(), which is checked before it is used. Height is ignored, so high
    // parts are within reach from below.
    const auto closest = std::min_element(_disabledParts.begin(), _disabledParts.end(),
                                          [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    return closest != _disabledParts.end() && distance(*closest) <= _setup.partFindRadius ? closest->Get() : nullptr;
}

bool House::MoveTo(GameObject& part, level::IConsumer& consumer) {
    level::BackpackController& stack = consumer.Backpack();
    level::BackpackItem* plank = stack.FindTopmost(Type());
    if (!plank) return false;

    // Taken off the list at once, so that the next plank picks another part.
    RemoveFirst(_disabledParts, &part);
    plank->OnRemoved.Subscribe(this, [this, &part] { EnablePart(part); });
    plank->Remove(stack, {.position = part.Position(), .rotation = part.Rotation(), .destroyAtFinish = true});
    stack.RemoveSpaces();
    return true;
}

void House::OnCreated() {
    for (int i = 0; i < Count(_setup.parts); ++i) {
        if (Contains(BuiltParts(), i)) continue;
        _setup.parts[i]->SetActive(false);
        _disabledParts.push_back(_setup.parts[i]);
    }
    // A house finished earlier only hides its objects; Finish and its rewards do not run again.
    if (CanAdd()) return;
    for (const Handle<GameObject>& object : _setup.hideOnBuilt) object->SetActive(false);
}

void House::OnFrame() {
    if (CanAdd()) PlayerStack().SetBaseCapacity(_setup.tempPlayerCapacity);
}

void House::EnablePart(GameObject& part) {
    part.SetActive(true);
    DoPopUp(part);
    BuiltParts().push_back(IndexOf(_setup.parts, &part));
    // CanAdd would not do here, as it turns false when the last plank takes off. The part must be
    // in the save before this count.
    if (GetPlanksAmount() == 0) Finish();
}

void House::Finish() {
    for (const Handle<GameObject>& object : _setup.hideOnBuilt) {
        DoPopDown(*object).OnComplete([object] { object->SetActive(false); });
    }
    PlayerStack().OnHeroUpgrade();
    Shared<TutorialProgressEvent>().Invoke(_setup.houseBuiltTutorial);
    _setup.upgradeModule->Unlock();
    Analytics::Design("House_build", "Level", SaveFile::Instance().GetLevelIndexAnalytics(), false);
    Tween::DelayedCall(*this, kBannerDelay, OfferFeedback).SetUnscaled();
}

void HousePlankSpawner::OnFirstFrame() {
    level::Warehouse& pile = *_setup.warehouse;
    // Needing 10 with 4 in the pile adds 6; a fuller pile is left alone.
    while (pile.ItemAmount() < _setup.house->GetPlanksAmount()) {
        pile.AddItemManual({.from = Object(), .jumpTime = kPlankHop});
    }
}

}  // namespace economy
