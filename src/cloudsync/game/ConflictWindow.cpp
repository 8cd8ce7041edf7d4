/*
 * Presents a local and a cloud save side by side and reports which one the player picks. `Open`
 * stores the callback, fills both panels and then shows the view. A panel's button leads to
 * `Choose`, which hides the view and passes on the strategy. Texts are built from the save and its
 * metadata at the time of opening, so they do not follow later changes.
 */
#include "cloudsync/game/ConflictWindow.h"

#include "core/common/NumberText.h"
#include "core/localisation/TextLocalizer.h"
#include "core/save/SavedState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/WallClock.h"
#include "social/common/Text.h"

namespace cloudsync {
namespace {

/// Enough of the hash to tell two devices apart.
constexpr int kShownDeviceIdLength = 12;

std::string Localized(const std::string& id, const TextArguments& args) {
    std::string text;
    Shared<LocalizerSyncer>().GetLocalizationById(id, text, args);
    return text;
}

/// None when the save has not reached the ranch that it stands on.
const LevelData* CurrentRanch(const SavedState& state) {
    // The grind level is kept apart from `levelData`, so it is tested before the index is used.
    // With three entries, level 2 is the last that can be looked up, and level 3 gives null.
    if (state.isGrindLevel) return &state.grindLevel;
    return state.level < Count(state.levelData) ? state.levelData[state.level].get() : nullptr;
}

std::string Describe(const SavedState& state, const GameStateMetadata& metadata) {
    const MetadataDetail& detail = metadata.m_metadataDetail;
    const platform::DateTime savedAt = metadata.SavedAtDateTimeUtc() + Shared<platform::WallClock>().UtcOffset();
    const bool isKnown = !metadata.NeverUploaded();
    const LevelData* ranch = CurrentRanch(state);
    // The arguments have no names, so their order must match the localized text. Levels count from
    // 0 and are shown from 1. A save that was never uploaded gets "-" for both date and
    // environment, and a device ID shorter than the limit is shown whole.
    return Localized("cloud.description",
                     {std::to_string(metadata.m_version), isKnown ? social::MonthFirstText(savedAt) : "-",
                      isKnown ? metadata.m_environmentKey : "-", detail.m_deviceInfo,
                      detail.m_deviceId.substr(0, kShownDeviceIdLength), detail.m_gameVersion,
                      std::to_string(state.level + 1), std::to_string(ranch ? Count(ranch->Animals) : 0)});
}

}  // namespace

void ConflictWindowMetadataInfo::Show(const SavedState& state, const GameStateMetadata& metadata, Action onSelected) {
    const LevelData* ranch = CurrentRanch(state);
    // A hero level below 1 is shown as 1.
    _setup.heroLevel->SetText(std::to_string(std::max(state.xpData.Level, 1)));
    _setup.money->SetText(PrettifyNumber(ranch ? ranch->Money : 0));
    _setup.playTime->SetText(Localized("cloud.minutes", {std::to_string(state.playMinutes)}));
    _setup.description->SetText(Describe(state, metadata));
    // The same panel is filled again at each opening. Without the clearing, one click would also
    // run the handlers of earlier conflicts.
    _setup.selectButton->OnClick.Clear();
    _setup.selectButton->OnClick.Subscribe(this, std::move(onSelected));
}

void DebugConflictWindow::Open(const SavedState& clientGameState, const GameStateMetadata& clientMetadata,
                               const SavedState& serverGameState, const GameStateMetadata& serverMetadata,
                               std::function<void(ResolutionStrategy)> onUserResolution) {
    using enum ResolutionStrategy;
    _onUserResolution = std::move(onUserResolution);
    _setup.client->Show(clientGameState, clientMetadata, [this] { Choose(ChooseLocalAndOverrideServer); });
    _setup.server->Show(serverGameState, serverMetadata, [this] { Choose(ChooseServerAndOverrideLocal); });
    _setup.view->SetActive(true);
    // An earlier choice may have brought a save in another language.
    for (TextLocalizer* label : _setup.view->FindAllInChildren<TextLocalizer>()) label->UpdateText();
}

void DebugConflictWindow::Choose(ResolutionStrategy strategy) {
    _setup.view->SetActive(false);
    // The callback is taken out before it is called, so a second click finds none and one conflict
    // gets one answer. It also lets the callback open the window again without its new callback
    // being wiped.
    if (const auto answer = std::exchange(_onUserResolution, nullptr)) answer(strategy);
}

}  // namespace cloudsync
