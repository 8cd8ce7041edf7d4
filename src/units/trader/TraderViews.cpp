/*
 * Draws the trader's order bubble, reward board and speech bubble. The order view rebuilds its
 * rows on each Show and then changes amounts in place. The dialogue types a random phrase in a
 * routine and raises Finished at its end; Hide stops that routine, so a phrase cut short doesn't
 * report itself finished.
 */
#include "units/trader/TraderViews.h"

#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/resources/AllResourcesData.h"
#include "engine/ui/Text.h"
#include "units/trader/ResourceInfoView.h"

namespace units {
namespace {

/// Where each character of a UTF-8 text begins.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx. "é!" is the bytes C3 A9 21, so the
        // starts are 0 and 2.
        const bool continuesCharacter = (text[i] & 0xC0) == 0x80;
        if (!continuesCharacter) starts.push_back(i);
    }
    return starts;
}

}  // namespace

void TraderOrderView::Show(const TradeResourceDataByType& needs) {
    RemoveRows();
    for (const auto& [type, need] : needs) {
        GameObject& row = Instantiate(_setup.resourceInfoViewTemplate, _setup.resourceInfoViewParent.Get());
        _views.emplace_back(row.FindInChildren<ResourceInfoView>());
        _views.back()->Init(type, Shared<AllResourcesData>().IconOf(type), need.Amount);
    }
    DoPulse(Object());
}

void TraderOrderView::UpdateViewAmount(ResourceType resourceType, int amount) {
    for (const Handle<ResourceInfoView>& view : _views) {
        if (view->ResourceType() == resourceType) return view->SetAmount(amount);
    }
    throw std::invalid_argument("The trader's order has no such goods");
}

void TraderOrderView::Hide() {
    DoPopDown(Object()).OnComplete([this] { RemoveRows(); });
}

void TraderOrderView::OnCreated() {
    PopDownAtOnce(Object());
}

void TraderOrderView::RemoveRows() {
    // The exchange empties _views before the first row is destroyed, so no handle to a dead row
    // stays behind.
    for (const Handle<ResourceInfoView>& view : std::exchange(_views, {})) view->Object().Destroy();
}

void TraderOrderRewardView::Init() {
    _setup.moneyReward->Object().SetActive(false);
    _setup.nuggetsReward->Object().SetActive(false);
}

void TraderOrderRewardView::ShowReward(int money, int nuggets) {
    RenderResourceInfoView(*_setup.moneyReward, money);
    RenderResourceInfoView(*_setup.nuggetsReward, nuggets);
}

void TraderOrderRewardView::RenderResourceInfoView(ResourceInfoView& view, int amount) {
    if (amount <= 0) return view.Hide();
    view.SetAmount(amount);
    PopDownAtOnce(view.Object());
    view.Show();
}

void TraderDialogue::Show() {
    _isShowing = true;
    Object().SetActive(true);
    DoPopUp(Object());
    AppearText(Shared<LocalizerSyncer>().GetLocalizationByValue(Rng().Pick(_phrases)));
}

void TraderDialogue::Hide() {
    // Changes at once and not when the bubble has shrunk, as HandleDialogue compares it in each
    // frame.
    _isShowing = false;
    _appearRoutine.Stop();
    DoPopDown(Object()).OnComplete([this] { Object().SetActive(false); });
}

void TraderDialogue::AppearText(std::string text) {
    _setup.text->SetText("");
    // Two routines typing at once would overwrite each other's text.
    _appearRoutine.Stop();
    _appearRoutine = StartRoutine(Type(std::move(text)));
}

void TraderDialogue::OnCreated() {
    Object().SetActive(false);
}

Routine TraderDialogue::Type(std::string phrase) {
    const std::vector<std::size_t> starts = CharacterStarts(phrase);
    float rate = _setup.charAppearRateStart;
    // For "Hi!" the steps show "!", "H!" and "Hi!"; at the last start both parts join into the
    // whole phrase.
    for (const std::size_t typed : starts) {
        // The closing mark stands from the start, and the words push it along.
        _setup.text->SetText(phrase.substr(0, typed) + phrase.substr(starts.back()));
        co_await Seconds(rate);
        // The step follows the frame time, not the wait: from 0.1 to 0.05 at speed 1 with
        // 0.02-second frames, the waits are 0.1, 0.08, 0.06 and then 0.05.
        rate = MoveTowards(rate, _setup.charAppearRateEnd, Time::Delta() * _setup.charAppearSpeed);
    }
    Finished.Invoke();
}

}  // namespace units
