#pragma once

#include "ads/offers/RewardedSettings.h"
#include "ads/offers/RewardedView.h"
#include "ads/offers/UiRvManager.h"
#include "core/json/JsonBinding.h"
#include "core/save/OfferRecords.h"

namespace engine {
class Button;
}

namespace ads {

class RewardedOfferView;

/// One appearance of an offer that comes and goes, in seconds of the advert clock.
struct DefaultRvAppearanceSettings {
    float ShowDelay = 60;     ///< From the end of the appearance before it.
    float ShowDuration = 60;  ///< How long it stays on offer when nobody takes it.
};

/// An appearance as the remote texts give it: only its delay, since how long it stays is ours.
struct AppearanceDto {
    float ShowDelay = 0;
    JSON_MEMBERS(ShowDelay);
};

/// An offer on the HUD that comes and goes by its list of appearances, of which the last repeats for ever.
struct DefaultRvSettings {
    RewardedOfferSettings offer;
    std::vector<DefaultRvAppearanceSettings> appearances{{}};  ///< At least one.

    int MaxIndex() const { return Count(appearances) - 1; }
    /// The last one for an index past the end.
    const DefaultRvAppearanceSettings& GetSettingsByIndex(int index) const;
    /// The remote values retune the delays of the steps that both have; how long each stays is ours. False when the
    /// remote list is shorter than ours, after taking what it has.
    bool LoadFromDto(const std::vector<AppearanceDto>& steps);
};

/// Whether a due offer may show now. One clock on both sides, the session's play, so that offers come as the advert
/// clock says once a video has been watched.
bool RewardedSuccessGatePasses();

/// What a timed HUD offer gives while it runs.
class IRvReward {
public:
    virtual ~IRvReward() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// The HUD's card of a timed offer: a button that opens it, and a countdown of how long it stays on offer.
class DefaultRvView final : public RewardedView {
public:
    struct Setup {
        RewardedType rewardedType = RewardedType::None;
        Handle<Button> rvButton;
        Handle<Text> timerText;
        Handle<GameObject> timerParent;  ///< Pops in and out with the countdown.
    };

    explicit DefaultRvView(Setup setup) : RewardedView(setup.rewardedType), _setup(std::move(setup)) {}

    /// Hides the countdown at 0.
    void SetTimer(int seconds);
    void DisableInteractions();
    Button& RvButton() const { return *_setup.rvButton; }

    Event<> RvButtonClicked;

private:
    void OnCreated() override;
    void BeforeShow() override;
    void BeforeHide() override;

    Setup _setup;
    bool _timerVisible = true;
};

/// Drives a timed HUD offer: it waits for its step's delay, stays on offer for its time, and once taken runs its
/// reward for the offer's `Duration`, all on the advert clock; then the next step begins. Its state is kept in the
/// ranch's record, so it carries on after a restart, though a reward that ran is not resumed. The object carries the
/// `IRvReward`, and the panel holds a `DefaultRvView` for its type, and an `ActiveRvView` when the reward lasts.
class DefaultRvController final : public UiRv, public IFreezable {
public:
    struct Setup {
        RewardedType rewardedType = RewardedType::None;
        const DefaultRvSettings* settings = nullptr;  ///< Outlives the ranch.
        IRvReward* reward = nullptr;                  ///< On the same object.
    };

    explicit DefaultRvController(Setup setup) : _setup(setup) {}

    RewardedType Type() const override { return _setup.rewardedType; }
    const DefaultRvSettings& Settings() const { return *_setup.settings; }
    float ActiveTimeLeft() const override;
    void ShowSuggestedView() override;
    void HideSuggestedView() override;
    void ShowActiveView() override;
    void HideActiveView() override;
    void Freeze() override { _frozen = true; }
    void Unfreeze() override { _frozen = false; }

    bool IsVisible() const { return _saveData && _saveData->IsVisible; }
    bool IsActive() const { return _saveData && _saveData->IsActive; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool Lasts() const { return _setup.settings->offer.Duration > 0; }
    void NextStep();
    void OnRvButtonClicked();
    void ActivateRv();

    Setup _setup;
    std::shared_ptr<core::DefaultRvSaveData> _saveData;
    Handle<DefaultRvView> _view;
    Handle<ActiveRvView> _activeView;
    Handle<RewardedOfferView> _offerView;
    bool _frozen = false;
    float _lastClock = 0;  ///< The advert clock at the last frame.
};

}  // namespace ads
