/*
 * Fills one shared banner with the figures of whichever ranch's plate calls Show, and keeps that
 * plate and its Go callback until the banner closes. Show, the claim and the figures each build a
 * fresh OfflineIncomeCalculator from the level index, so no amounts are cached here. The plate
 * handle doubles as the sign that the banner is up: OnFrame measures the rider's distance from it,
 * and OnCloseClick clears it.
 */
#include "meta/map/MapLevelBanner.h"

#include <fmt/format.h>

#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "meta/map/PassiveIncome.h"

namespace meta {

void MapLevelBanner::Show(int levelIndex, const std::string& levelName, GameObject& plate, Action onGoClick,
                          View view) {
    // Up already, as when the rider has ridden back onto its plate, it only pulses with its new figures.
    const bool wasUp = bool(_plate);
    // Replaced only after wasUp has been read, since the old value tells whether to pulse or to
    // pop up.
    _plate = plate;
    _setup.view->SetFollow(plate);
    _levelIndex = levelIndex;
    _onGoClick = std::move(onGoClick);

    const OfflineIncomeCalculator income(levelIndex);
    // Cut down, not rounded: 99.6 shows as 99% and fills 0.99 of the bar, so 100% appears only for
    // a finished ranch.
    const int percent = int(income.GetCompletedPercent());
    const LocalizerSyncer& texts = Shared<LocalizerSyncer>();
    std::string completed;
    // Without a translation the English word stands in, and below it the region's raw name.
    if (!texts.GetLocalizationById(_setup.completedLocId, completed)) completed = "Completed";
    std::string title;
    if (!texts.GetLocalizationById(RegionTextId(levelName), title)) title = levelName;
    _setup.levelName->SetText(std::move(title));
    _setup.completedPercent->SetText(fmt::format("{}% {}", percent, completed));
    _setup.progressBar->SetFillAmount(float(percent) / 100);
    _setup.incomePerHour->SetText(std::to_string(income.GetHourAmount()));
    _setup.claim->SetInteractable(income.GetStoredAmount() > 0);
    ShowStoredIncome();
    const bool hasEarnings = view == View::Ranch && income.CanEarn();
    ShowEarnings(hasEarnings);
    // The reset's note stands where the cards would, above its Go, and needs the room that they leave.
    FitHeight(hasEarnings || view == View::Reset);
    _setup.bar->SetActive(view == View::Ranch);
    _setup.note->Object().SetActive(view != View::Ranch);
    if (view != View::Ranch) {
        std::string note;
        if (texts.GetLocalizationById(view == View::Reset ? "map.reset" : "map.reset_not_ready", note)) {
            _setup.note->SetText(std::move(note));
        }
    }
    _setup.go->Object().SetActive(view != View::ResetNotReady);

    _setup.mapButtons->SetActive(false);
    if (wasUp) {
        DoPulse(Object());
    } else {
        DoPopUp(Object());
    }
}

void MapLevelBanner::OnCreated() {
    // Has to be read before FitHeight first changes the window, as both heights are worked out
    // from it.
    _fullHeight = _setup.window->Size().y;
    PopDownAtOnce(Object());
    _setup.go->OnClick.Subscribe(this, &MapLevelBanner::OnClickGo);
    _setup.claim->OnClick.Subscribe(this, &MapLevelBanner::OnClickClaimOfflineIncome);
    _setup.close->OnClick.Subscribe(this, &MapLevelBanner::OnCloseClick);
}

void MapLevelBanner::OnFrame() {
    if (_plate && DistanceXZ(_plate->Position(), _setup.rider->Position()) > _setup.reach) OnCloseClick();
}

void MapLevelBanner::OnClickGo() {
    // The callback is taken out before it runs, so a second click on Go finds nothing to call.
    if (const Action go = std::exchange(_onGoClick, nullptr)) go();
}

void MapLevelBanner::OnClickClaimOfflineIncome() {
    const OfflineIncomeCalculator income(_levelIndex);
    // The amount has to be added before ResetIncome clears it.
    Shared<GoldNuggetsSO>().Add(income.GetStoredAmount());
    income.ResetIncome();
    // Switched off at once, so that the same income cannot be claimed again during the pulse. The
    // figure itself changes when the pulse peaks, read anew after the reset.
    _setup.claim->SetInteractable(false);
    DoPulse(_setup.currentMaxIncome->Object(), {.onPopped = [this] { ShowStoredIncome(); }});

    const std::string count = SaveFile::Instance().UpdateAnalyticsCounterAndReturnValue("Claimed_gold");
    Analytics::Design("Map", {{"Claimed_gold", count}, {"Claimed_gold_index", std::to_string(_levelIndex)}});
}

void MapLevelBanner::OnCloseClick() {
    // Stops the distance check in OnFrame, and makes the next Show pop up instead of pulsing.
    _plate = nullptr;
    _setup.view->SetFollow(_setup.rider);
    _onGoClick = nullptr;
    _setup.mapButtons->SetActive(true);
    DoPopDown(Object());
}

void MapLevelBanner::ShowStoredIncome() {
    const OfflineIncomeCalculator income(_levelIndex);
    _setup.currentMaxIncome->SetText(fmt::format("{}/{}", income.GetStoredAmount(), income.GetMaxAmount()));
}

void MapLevelBanner::ShowEarnings(bool shown) {
    _setup.earnings->SetActive(shown);
    _setup.claim->Object().SetActive(shown);
}

void MapLevelBanner::FitHeight(bool isFull) {
    // Set from the stored full height and not from the current one, so repeated calls do not
    // shrink the window further. With 600 and an earningsHeight of 150, it is either 600 or 450.
    _setup.window->SetSize({_setup.window->Size().x, isFull ? _fullHeight : _fullHeight - _setup.earningsHeight});
}

}  // namespace meta
