#pragma once

#include "ads/offers/RewardedSettings.h"
#include "ads/offers/RewardedView.h"
#include "core/kinds/AnimalType.h"
#include "engine/render/Material.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Button;
class ModelRenderer;
class ParticleEffect;
class Text;
}  // namespace engine

namespace core {
class MiniMoneyReward;
}

namespace level {
class FillBarInteractable;
}

namespace animals {
class BaseAnimal;
}

namespace rewarded {

/// How a newborn of one kind turns golden, and what it fetches.
struct GoldenBabySettings {
    AnimalType Type{};
    engine::Material Material;  ///< Put on its figure while it is golden.
    float BirthChance = 0.1f;
    int Reward = 150;
    float MinimumPlaytimeForSpawn = 120;  ///< Seconds of the ranch's advert clock before any newborn turns golden.
    ads::ProgressWithLevel ProgressToActivate;
    int RewardAddition = 300;                 ///< Added for each whole period of play on the ranch.
    float TimeBetweenRewardIncreasing = 600;  ///< The period, in seconds of the advert clock.

    int GetReward(float playTime) const;
};

/// The golden newborns' settings, one for each kind, which the publisher retunes from afar: each kind's chance,
/// reward, time before the first and period of growth, read in the order of the list up to the first kind that the
/// remote text lacks.
class AllGoldenBabiesLoadable final : public ads::LoadableConfig {
public:
    explicit AllGoldenBabiesLoadable(std::vector<GoldenBabySettings> data) : _data(std::move(data)) {}

    /// None for a kind that has no golden newborns.
    const GoldenBabySettings* For(AnimalType type) const;
    const std::vector<GoldenBabySettings>& Data() const { return _data; }

    void Load(const std::string& json) override;

private:
    std::vector<GoldenBabySettings> _data;
};

/// On the HUD while the player carries a golden newborn: a button that sells it for a video, or for a ticket while he
/// has one, each with what it fetches.
class GoldenBabyView final : public ads::RewardedView {
public:
    struct Setup {
        Handle<Button> goldenBabyButton;
        Handle<Button> rvTicketsButton;
        std::vector<Handle<Text>> rewardTexts;
    };

    explicit GoldenBabyView(Setup setup) : RewardedView(RewardedType::GoldenBaby), _setup(std::move(setup)) {}

    void SetReward(int reward);
    Button& WatchButton() const { return *_setup.goldenBabyButton; }
    Button& TicketButton() const { return *_setup.rvTicketsButton; }

    Event<> GoldenBabyButtonClicked;
    Event<> GoldenBabyTicketsButtonClicked;

private:
    void OnCreated() override;
    void BeforeShow() override;
    void BeforeHide() override;

    Setup _setup;
};

/// Sits on every farm animal: a newborn may turn golden as it is born, and then only the player may pick it up. Once
/// he has it in his arms, the HUD offers money for it; sold, it leaves the farm for good. Put down, or with the video
/// failed, it is an ordinary newborn again, and so it is when nobody has picked it up for `kUnclaimedSeconds`, so
/// that the hired hands and the births go on. Only one is golden at a time, and nothing of it is saved but that one
/// was.
class GoldenBaby final : public Component {
public:
    /// Of the advert clock.
    static constexpr float kUnclaimedSeconds = 120;

    struct Setup {
        const GoldenBabySettings* settings = nullptr;
        const GoldenBabySettings* firstBabyOverrideSettings = nullptr;  ///< Optional, for the very first one.
        Handle<animals::BaseAnimal> animal;
        Handle<level::FillBarInteractable> fillBarInteractable;
        std::vector<Handle<ModelRenderer>> renderers;
        Handle<ParticleEffect> shineEffect;
        Handle<core::MiniMoneyReward> money;
    };

    explicit GoldenBaby(Setup setup) : _setup(std::move(setup)) {}

    bool IsGolden() const { return _isGolden; }
    /// Whether some newborn is golden just now.
    static bool HasAnyGoldenBaby();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    bool CanBecomeGolden() const;
    void BecomeGolden();
    void OnFillBarFilled();
    void Watch();
    void UseTicket();
    void TradeForReward();
    void OnRemovedFromPlayer();
    void OnTakingFromHolder();
    void RevertGolden();
    void Unsubscribe();

    Setup _setup;
    std::vector<Material> _cachedMaterials;  ///< In the order of the renderers.
    platform::EventParameters _parameters;
    Handle<GoldenBabyView> _view;
    const GoldenBabySettings* _activeSettings = nullptr;
    int _cachedReward = 0;
    float _goldenSince = 0;
    bool _isGolden = false;
    bool _isOffered = false;
};

}  // namespace rewarded
