#pragma once

#include "core/references/BaseRefSO.h"

namespace ads {

/// The advert that greets a player who returns to the game or leaves a ranch, and that stands in for an interstitial
/// when there is none. There is one manager, and it outlives the scenes. Its unit id and key are values of the app's
/// manifest.
class AppOpenManager final : public Component {
public:
    bool IsAvailable() const;
    /// Answers whether an advert is on its way; when none is loaded, it asks for one for next time.
    bool ShowAdIfReady();
    /// While set, the next return to the game is spared its advert.
    static void SetDefaultInterShown(bool shown);

    Event<> OnSucceed;  ///< It is on the screen.
    Event<> OnFailed;
    Event<> OnClosed;

private:
    void OnCreated() override;
    void OnFirstFrame() override { StartRoutine(StartMediation()); }
    void OnPauseChanged(bool paused) override;

    Routine StartMediation();
    void OnMediationReady();
    void OnDismissed();

    std::string _unitId;
    bool _defaultInterShown = false;
};

using AppOpenManagerRefSO = BaseRefSO<AppOpenManager>;

}  // namespace ads
