/*
 * Holds a pit's animation triggers, its ground material and the throwing of its nuggets.
 * SpawnReward starts a routine on the pit, which throws the nuggets at once and lets them be
 * picked up after a delay.
 */
#include "economy/pits/PitParts.h"

#include "core/common/Extensions.h"
#include "core/tuning/DiggingSettings.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "level/nuggets/GoldenNugget.h"

namespace economy {
namespace {

constexpr float kSpawnHeight = 0.5f;

}  // namespace

Event<>& PitAnimator::MaterialMustBeChanged() {
    return _animator->On("OnMaterialMustBeChanged");
}

void PitAnimator::Trigger(std::string_view only) {
    // All three are cleared first, so a trigger set earlier and not yet used can't fire after the
    // new one.
    for (const char* trigger : {"StartDripping", "CompleteDripping", "CancelDripping"})
        _animator->ResetTrigger(trigger);
    _animator->SetTrigger(only);
}

void PitRenderer::Use(const Material& material) {
    if (_renderer->Material() != material) _renderer->SetMaterial(material);
}

void PitRewardSpawner::SpawnReward() {
    _routineRunner.StartRoutine(SpawnNuggets(_reward == kDefaultReward ? _settings.Reward.GetRandom() : _reward));
}

Routine PitRewardSpawner::SpawnNuggets(int reward) {
    for (int i = 0; i < reward; ++i) SpawnNugget();
    co_await Seconds(_settings.PickUpDelay);
    while (!_nuggets.empty()) {
        // A handle may be empty by now if its nugget is gone.
        if (_nuggets.back()) _nuggets.back()->EnablePickUp();
        _nuggets.pop_back();
    }
}

void PitRewardSpawner::SpawnNugget() {
    const Vec3 start = _routineRunner.Position() + kUp * kSpawnHeight;
    auto& nugget = Instantiate(_goldenNuggetTemplate, nullptr, start, RandomRotation()).Get<level::GoldenNugget>();
    nugget.DisablePickUp();
    // Both corners have y = 1, so every throw goes upwards: (1, 1, 0) becomes about (0.71, 0.71,
    // 0).
    const Vec3 direction = Normalized(Rng().Inside({{-1, 1, -1}, kOne}));
    nugget.Item().AddForce(direction * _settings.Force.GetRandom(), ForceMode::Impulse);
    _nuggets.emplace_back(nugget);
}

}  // namespace economy
