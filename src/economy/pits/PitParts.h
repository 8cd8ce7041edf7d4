#pragma once

#include "core/Game.h"
#include "engine/render/Material.h"

namespace engine {
class Animator;
class ModelRenderer;
}  // namespace engine

namespace core {
struct PitSettingsSO;
}

namespace level {
class GoldenNugget;
}

namespace economy {

/// Plays a pit's model: untouched, being dug, or dug up.
class PitAnimator {
public:
    explicit PitAnimator(Handle<Animator> animator) : _animator(std::move(animator)) {}

    void StartDigging() { Trigger("StartDripping"); }
    void CompleteDigging() { Trigger("CompleteDripping"); }
    void CancelDigging() { Trigger("CancelDripping"); }
    /// Raised at the moment of the dig when the ground turns dark.
    Event<>& MaterialMustBeChanged();

private:
    void Trigger(std::string_view only);

    Handle<Animator> _animator;
};

/// Gives a pit's ground one of its two looks.
class PitRenderer {
public:
    PitRenderer(Handle<ModelRenderer> renderer, Material pitStartMaterial, Material pitEndMaterial)
        : _renderer(std::move(renderer)), _pitStartMaterial(pitStartMaterial), _pitEndMaterial(pitEndMaterial) {}

    void UseActiveMaterial() { Use(_pitStartMaterial); }
    void UseDugUpMaterial() { Use(_pitEndMaterial); }

private:
    void Use(const Material& material);

    Handle<ModelRenderer> _renderer;
    Material _pitStartMaterial;
    Material _pitEndMaterial;
};

/// Throws nuggets out of a pit; they can be picked up once they have had time to land. It is a member of `runner`, at
/// whose object they appear.
class PitRewardSpawner {
public:
    static constexpr int kDefaultReward = -1;

    PitRewardSpawner(const PitSettingsSO& settings, Prefab goldenNuggetTemplate, Component& runner)
        : _settings(settings), _goldenNuggetTemplate(std::move(goldenNuggetTemplate)), _routineRunner(runner) {}

    /// The number of nuggets, or `kDefaultReward` to draw it from the settings.
    int Reward() const { return _reward; }
    void ChangeReward(int newReward) { _reward = newReward; }
    void ChangeRewardToDefault() { _reward = kDefaultReward; }
    void SpawnReward();

private:
    Routine SpawnNuggets(int reward);
    void SpawnNugget();

    const PitSettingsSO& _settings;
    Prefab _goldenNuggetTemplate;
    Component& _routineRunner;
    std::vector<Handle<level::GoldenNugget>> _nuggets;  ///< Thrown, and not yet to be picked up.
    int _reward = kDefaultReward;
};

}  // namespace economy
