#pragma once

#include "ads/offers/DefaultRv.h"
#include "ads/offers/WorkerOffer.h"

namespace engine {
class Animator;
class Collider;
class ParticleEffect;
}  // namespace engine

namespace ads {

class PlayerStayingTrigger;
class RvInteractionView;

/// A hand hired for a while at a spot on the ranch.
class IRvWorker {
public:
    virtual ~IRvWorker() = default;

    /// Once, as the ranch starts.
    virtual void Init() = 0;
    /// Hired: he sets to work.
    virtual void Enable() = 0;
    /// Back to his place under `parent`, shrinking away over `duration` seconds.
    virtual void Disable(GameObject& parent, float duration) = 0;
    /// On offer: he stands at his spot.
    virtual void Show() = 0;
};

/// A hand waiting at his spot beckons the player; at work he moves freely.
void Beckon(engine::Animator& figure, bool beckons);

/// Where a hand can be hired for a video or a ticket. Like a timed HUD offer it waits for its step's delay on the
/// advert clock, stays on offer for the step's time, and once taken lasts for the offer's `Duration`; then the next
/// step begins, and the last repeats. Standing still on the spot opens the offer. A hand who is still busy when his
/// time is up stays until his own condition holds, so that he never vanishes with goods on him. A hire that ran when
/// the game was left is not resumed: the spot comes back hidden, at its next step.
class DefaultRvWorkerSpot : public UiRv, public IRvWorkerOffer {
public:
    struct Setup {
        Handle<Collider> collider;             ///< The spot; on only while the offer can be taken.
        Handle<PlayerStayingTrigger> staying;  ///< On the collider's object.
        Handle<GameObject> light;              ///< Optional; shows while on offer.
        Handle<ParticleEffect> effect;         ///< Optional; plays while on offer.
        Handle<GameObject> workerObject;       ///< The one that carries the `IRvWorker`; optional.
        Handle<RvInteractionView> banner;      ///< Optional; up while on offer.
        Handle<GameObject> camera;             ///< Optional; a close-up that takes the view while active.
    };

    explicit DefaultRvWorkerSpot(Setup setup) : _setup(std::move(setup)) {}

    float ActiveTimeLeft() const override;
    void ShowActiveView() override;
    void HideActiveView() override;

    RewardedType OfferType() const override { return Type(); }
    bool IsVisible() const override { return Record().IsVisible; }
    bool IsActive() const override { return Record().IsActive; }
    void ShowWorkerUsingCameraFor(float seconds) override { ShowUsingCameraFor(seconds); }
    /// Opens the offer from elsewhere, such as a HUD gauge: nobody owns the popup, and the spot does not close it
    /// when the player walks off. `onSuccess` runs once the hand is hired.
    void ShowOffer(Action onSuccess, Action onClose) override;
    /// The close-up for so many seconds. A hold on the popup queue that is handed in lasts as long, and goes with the
    /// spot if it goes first.
    void ShowUsingCameraFor(float seconds, Hold hold = {});

protected:
    virtual const DefaultRvSettings& Settings() const = 0;
    /// The record in the save, which the spot changes in place.
    virtual core::DefaultRvSaveData& GetSaveData() const = 0;
    /// Once, as the spot wakes; none when it has no hand.
    virtual void ConstructWorker(IRvWorker* worker) = 0;
    /// Besides the time, for coming on offer.
    virtual bool GetShowExtraConditions() const { return true; }
    /// Besides the time, for a hire to end.
    virtual bool GetHideFromActiveExtraCondition() const { return true; }
    /// As he is hired, before he sets to work.
    virtual void OnWorkerEnabled() {}
    /// At the end of the first frame.
    virtual void AfterStart() {}

    ActiveRvView* ActiveView() const { return _activeView.Get(); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    const core::DefaultRvSaveData& Record() const { return GetSaveData(); }
    const DefaultRvAppearanceSettings& Step() const;
    bool CanHide() const;
    void Show(bool fromTimer);
    void Hide(bool updateSaveData, float duration);
    void NextStep();
    void SwitchSpot(bool on);
    void OpenOffer(bool fromInside, Action onSuccess, Action onClose);
    void EnableWorker(float duration);
    Routine CameraShow(float seconds, Hold hold);

    Setup _setup;
    IRvWorker* _worker = nullptr;
    Handle<ActiveRvView> _activeView;
    bool _openedOffer = false;  ///< It opened the popup itself, and closes it.
    bool _started = false;
};

}  // namespace ads
