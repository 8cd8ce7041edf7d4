/*
 * Runs the golden pits: the manager waits on the advert clock, picks an ordinary pit and lays a
 * golden cover over it, which switches that pit off. The cover opens the offer when the hero steps
 * in, and a successful one starts the dig, after which the ordinary pit returns already dug up. A
 * cover that was dug or has outstayed its time leaves through Remove, whose event moves the
 * manager on to the next appearance. Index, state and time of the next change are kept in the
 * save, so an interrupted appearance can go on after a restart.
 */
#include "rewarded/golden/GoldenPit.h"

#include "ads/offers/DefaultRv.h"
#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "economy/pits/Digger.h"
#include "economy/pits/Pit.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "level/player/Player.h"

namespace rewarded {
namespace {

constexpr float kBannerDuration = 0.25f;

GoldenPitSaveData& Saved() {
    return SaveFile::Instance().goldenPitSaveData();
}

ads::RewardedOfferView* OfferView() {
    const Handle<ads::RewardedPanel> panel = Shared<ads::RewardedPanelRefSO>().Instance();
    return panel ? &panel->RewardedOfferView() : nullptr;
}

}  // namespace

const GoldenPitInstanceSettings& GoldenPitSettings::GetSettingsByIndex(int index) const {
    // With three entries, index 5 gives the one at 2 and index -1 the one at 0. The list must not
    // be empty.
    return InstancesSettings.at(std::clamp(index, 0, MaxIndex()));
}

// The animator and the renderer are built from _setup and not from the parameter, which has been
// moved from by then. This relies on _setup being declared before them.
GoldenPit::GoldenPit(Setup setup)
    : _setup(std::move(setup)),
      _pitAnimator(_setup.animator),
      _pitRenderer(_setup.renderer, _setup.pitStartMaterial, _setup.pitEndMaterial) {}

// Must come before Init, which uses the pit and the kind of offer.
void GoldenPit::Construct(economy::Pit& pit, RewardedType rewardedType,
                          const ads::RewardedOfferSettings& offerSettings) {
    _pit = pit;
    _rewardedType = rewardedType;
    _offerSettings = &offerSettings;
}

void GoldenPit::Init(int reward) {
    economy::Pit& pit = *_pit;
    _parameters["Gold_pit_number"] = std::to_string(pit.Object().SiblingIndex());
    ads::AdsService::OnRewardedSuggested(_rewardedType, _parameters);
    // The ordinary pit is out of the scene while the cover stands, so both ways of leaving must
    // switch it on again.
    pit.Object().SetActive(false);
    // The golden sum is lent to the pit's own spawner, which pays it out after the dig. It has to
    // be set back to the default before the cover goes.
    pit.RewardSpawner().ChangeReward(reward);
    _setup.view->Show(kBannerDuration);
    _setup.view->SetReward(reward);
    _setup.collider->SetEnabled(true);
    Sounds::Play(SoundType::Gold);
}

void GoldenPit::RequestDestroy() {
    // Only the first request starts the routine; a second one would lead to a second Remove.
    if (std::exchange(_isDestroyRequested, true)) return;
    StartRoutine(DestroyWhenLeft());
}

void GoldenPit::OnCreated() {
    // Nobody can step in until Init has given the cover its pit and its reward.
    _setup.collider->SetEnabled(false);
    _pitAnimator.MaterialMustBeChanged().Subscribe(this, [this] { _pitRenderer.UseDugUpMaterial(); });
}

void GoldenPit::OnTriggerEnter(Collider& other) {
    auto* digger = other.Object().Find<economy::PlayerDigger>();
    if (!digger || !digger->CanDigGolden() || _isDigging) return;
    // Remembered even when another offer is open, because DestroyWhenLeft waits for the hero to
    // step out.
    _playerDigger = digger;
    if (const ads::RewardedOfferView* offer = OfferView(); offer && !offer->IsOpened()) OpenOffer();
}

void GoldenPit::OnTriggerExit(Collider& other) {
    // During a dig the digger must be kept until OnDiggingCompleted has stopped him, so leaving
    // the zone counts for nothing then.
    if (_isDigging || !other.Object().Find<economy::PlayerDigger>()) return;
    _playerDigger = {};
    if (ads::RewardedOfferView* offer = OfferView()) offer->TryClose(this);
}

void GoldenPit::OpenOffer() {
    // The caller has already made sure that the view exists.
    ads::RewardedOfferView& offer = *OfferView();
    const Handle<GoldenPit> self = this;
    offer.Show(this, *_offerSettings,
               {.type = _rewardedType,
                .parameters = _parameters,
                .onSuccess =
                    [self] {
                        if (self) self->DigUp();
                    }},
               true);
    offer.SetReward(_pit->RewardSpawner().Reward());
}

void GoldenPit::DigUp() {
    // He may have stepped out while the video played: he is brought back to dig.
    if (!_playerDigger) _playerDigger = Shared<level::PlayerRefSO>().Instance()->Object().Find<economy::PlayerDigger>();
    if (!_playerDigger) return;
    // Set before the collider is switched off, so that an exit raised by that can't clear the
    // digger.
    _isDigging = true;
    // The player can't steer until OnDiggingCompleted releases this hold.
    _steering = Joystick::HoldSteering();
    _setup.collider->SetEnabled(false);
    _setup.view->Hide(kBannerDuration);
    _pitAnimator.StartDigging();
    economy::PlayerDigger& digger = *_playerDigger;
    digger.StartDig();
    digger.DiggingCompleted().Subscribe(this, &GoldenPit::OnDiggingCompleted);
    _pit->AlignDiggerToDigPosition(digger);
}

void GoldenPit::OnDiggingCompleted() {
    _steering.Release();
    // The member is emptied first and the digger is stopped through the local handle.
    if (const Handle<economy::PlayerDigger> digger = std::exchange(_playerDigger, {})) {
        digger->DiggingCompleted().Unsubscribe(this, &GoldenPit::OnDiggingCompleted);
        digger->StopDig();
    }
    _pitAnimator.CompleteDigging();
    economy::Pit& pit = *_pit;
    // The pit has to be in the scene again before it is dug and pays. The nuggets are spawned
    // before the default returns, or the golden sum would be lost.
    pit.Object().SetActive(true);
    pit.ImitateDigging();
    pit.RewardSpawner().SpawnReward();
    pit.RewardSpawner().ChangeRewardToDefault();
    // A DestroyWhenLeft may still be waiting, and this removal takes its place.
    StopAllRoutines();
    Remove();
}

void GoldenPit::Remove() {
    if (ads::RewardedOfferView* offer = OfferView()) offer->TryClose(this);
    // The manager is told while the cover still exists, since it unsubscribes through the
    // reference that it is given.
    Destroyed.Invoke(*this);
    Object().Destroy();
}

Routine GoldenPit::DestroyWhenLeft() {
    while (_playerDigger || _isDigging) co_await NextFrame();
    // Nobody dug, so the pit comes back as it was, without ImitateDigging and with its own reward.
    if (_pit) {
        _pit->Object().SetActive(true);
        _pit->RewardSpawner().ChangeRewardToDefault();
    }
    Remove();
}

// Takes the pits in view first and turns to the others only if none is in view. An active pit on
// screen ten units away thus wins over one off screen at three.
economy::Pit* GoldenPitManager::SearchPit() const {
    const Camera* camera = Camera::FindMain();
    const auto active = [](const Handle<economy::Pit>& pit) {
        return pit && pit->Object().IsActive() && pit->IsActive();
    };
    std::vector<economy::Pit*> candidates;
    for (const Handle<economy::Pit>& pit : _setup.pits) {
        if (active(pit) && camera && camera->IsInView(pit->Bounds())) candidates.push_back(pit.Get());
    }
    if (candidates.empty()) {
        for (const Handle<economy::Pit>& pit : _setup.pits) {
            if (active(pit)) candidates.push_back(pit.Get());
        }
    }
    const Vec3 hero = Shared<level::PlayerRefSO>().Instance()->Position();
    economy::Pit* nearest = nullptr;
    float nearestDistance = 0;
    for (economy::Pit* pit : candidates) {
        const Vec3 offset = pit->Position() - hero;
        // The squared distance is enough to compare: an offset of (3, 0, 4) counts as 25. Of two
        // equally near pits the earlier in the list stays.
        const float distance = glm::dot(offset, offset);
        if (!nearest || distance < nearestDistance) {
            nearest = pit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void GoldenPitManager::OnCreated() {
    if (!Shared<ads::RewardedConfig>().IsEnabled(kRewardedType)) return Object().Destroy();
    GoldenPitSaveData& saved = Saved();
    _instanceSettings = &_setup.settings.GetSettingsByIndex(saved.CurrentIndex);
    // A negative time marks a save in which no appearance was scheduled yet. The first delay is
    // then a time on the clock itself: 60 means at 60 seconds.
    if (saved.ChangeStateTime < 0) saved.ChangeStateTime = _instanceSettings->ShowDelay;
}

void GoldenPitManager::OnFrame() {
    GoldenPitSaveData& saved = Saved();
    if (saved.IsShowing && !_goldenPit) {
        // One that stood when the game was left comes back on the pit that the search finds now, for the rest of its
        // window; while no pit is active it waits for one.
        if (ads::AdvertClock() >= saved.ChangeStateTime) return NextStep();
        if (economy::Pit* pit = SearchPit()) Place(*pit);
        return;
    }
    if (SaveFile::Instance().pitsData().DugUpCount < _setup.settings.PitsToDigBeforeFirstGolden ||
        ads::AdvertClock() < saved.ChangeStateTime) {
        return;
    }
    if (saved.IsShowing) {
        // The window is over, but the cover decides when to go. IsShowing stays true until its
        // event arrives in NextStep.
        if (!_goldenPit->IsDestroyRequested()) _goldenPit->RequestDestroy();
        return;
    }
    // A closed gate uses up this appearance, and the next one's delay starts now.
    if (Shared<ads::RewardedConfig>().UseRemoteSettings() && !ads::RewardedSuccessGatePasses()) return NextStep();
    economy::Pit* pit = SearchPit();
    // Nothing in the save has changed, so the search is simply repeated in the next frame.
    if (!pit) return;
    saved.IsShowing = true;
    // From here on the same field holds the end of the window: shown at 300 for 60 seconds, it
    // ends at 360.
    saved.ChangeStateTime = ads::AdvertClock() + _instanceSettings->ShowDuration;
    Place(*pit);
}

void GoldenPitManager::Place(economy::Pit& pit) {
    GameObject& overlay = Instantiate(_setup.goldenPitTemplate, &Object(), pit.Position(), pit.Object().Rotation());
    auto& golden = overlay.Get<GoldenPit>();
    golden.Construct(pit, kRewardedType, _setup.settings.OfferSettings);
    // The sum is not saved, so a cover put back after a restart draws a new one.
    golden.Init(_instanceSettings->RandomReward());
    golden.Destroyed.Subscribe(this, &GoldenPitManager::OnGoldenPitDestroyed);
    _goldenPit = golden;
}

void GoldenPitManager::OnGoldenPitDestroyed(GoldenPit& pit) {
    pit.Destroyed.UnsubscribeAll(this);
    NextStep();
}

void GoldenPitManager::NextStep() {
    GoldenPitSaveData& saved = Saved();
    saved.IsShowing = false;
    // The index stops at the last entry. With three entries, 2 + 1 is cut back to 2, so the last
    // appearance repeats.
    saved.CurrentIndex = std::min(saved.CurrentIndex + 1, _setup.settings.MaxIndex());
    _instanceSettings = &_setup.settings.GetSettingsByIndex(saved.CurrentIndex);
    saved.ChangeStateTime = ads::AdvertClock() + _instanceSettings->ShowDelay;
}

}  // namespace rewarded
